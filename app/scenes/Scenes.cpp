#include "app/scenes/Scenes.h"

#include "app/run/ScriptRunner.h"
#include "app/scenes/DemoScene.h"
#include <algorithm>

#include "engine/DataAsset.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace app {

void InstallScenes(engine::World& world, const SceneContext& ctx) {
  world.SetBuildList({[](engine::World& w) { BuildDemoScene(w); }}, {"Demo"});
  if (ctx.probes) {
    ctx.probes->Add("label.", [](engine::World& w, const std::string& name) -> std::string {
      for (auto& go : w.objects())
        if (go->name() == name && !go->IsDestroyed())
          if (auto* l = go->GetComponent<engine::Label>()) return l->text;
      return "missing";
    });
  }
}

std::vector<std::string> CheckAllData(const std::filesystem::path& assets) {
  // Every JSON file must at least parse; the loaders of each subsystem add their own field checks.
  engine::DataCheck check;
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) return {"assets folder not found: " + assets.string()};
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::recursive_directory_iterator(assets, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) check.Add(engine::DataFile(f));
  return check.errors();
}

bool LocateClickable(engine::World& world, const std::string& name, glm::vec2& refPos) {
  engine::Button* b = engine::UiSystem::FindButton(world, name);
  if (!b) return false;
  auto c = engine::UiSystem::ScreenCenterOf(*b->gameObject());
  if (!c) return false;
  const glm::vec2 s(world.screenSize);
  refPos = {c->x / s.x * 1080.0f, (s.y - c->y) / s.y * 1920.0f};
  return true;
}

void PressKey(engine::World& world, const std::string& key) {
  static const std::pair<const char*, engine::Key> keys[] = {
      {"F1", engine::Key::F1},       {"F2", engine::Key::F2},         {"Escape", engine::Key::Escape},
      {"Space", engine::Key::Space}, {"Return", engine::Key::Return}, {"Left", engine::Key::Left},
      {"Right", engine::Key::Right}, {"Up", engine::Key::Up},         {"Down", engine::Key::Down}};
  for (auto& [n, k] : keys)
    if (key == n) world.input.FeedKey(k, true);
}

}  // namespace app
