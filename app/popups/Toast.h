#pragma once
// The toast that shows OnMessageSent: "MessageCanvas", above everything of the game, with the
// "PopupMessage" label. The label is placed before the toast is added, since the toast takes its
// position as its home once.
namespace engine {
class World;
}

namespace Quillmark {
class PopupMessage;
}

namespace app::popups {

Quillmark::PopupMessage* BuildToast(engine::World& w);

}  // namespace app::popups
