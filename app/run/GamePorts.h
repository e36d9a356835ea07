#pragma once
// The small interfaces a game folder owns so it needs nothing of a folder beside or above it,
// filled in once at start-up by the folders that answer them: the economy's rewarded offer (the
// ads policy) and its module levels (the merge desk). Game::Setup installs them before any scene
// is built; test fixtures install them the same way after every reset.

namespace app {

void InstallGamePorts();

}  // namespace app
