// Cost of a module's icon on a button: the first time an image shows an icon id the renderer
// draws the module's meshes into a texture (an offscreen target at twice the size, filtered
// down); after that the same id is a look-up in the icon cache. Needs a GL context: run under
// xvfb-run (or with SDL_VIDEODRIVER=offscreen); without one the benchmarks report an error.
// The icon is the one the cockpit registers for a level-5 booster, built the same way.
#include <memory>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "DeskScene.h"
#include "app/render/IconCache.h"
#include "app/render/ScenePass.h"
#include "app/window/Window.h"
#include "desk/ModuleDataSO.h"
#include "desk/RocketPartType.h"
#include "engine/World.h"
#include "engine/render/IconLibrary.h"
#include "engine/render/Looks.h"

namespace {

using Quillmark::RocketPartType;

engine::IconPart PartOf(const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& material) {
  return {mesh, material ? material->color : glm::vec4(1.0f), material ? material->emission : glm::vec3(0.0f), {},
          glm::mat4(1.0f)};
}

// The booster's body and accent, as the cockpit puts them in its offer's icon. `freshMeshes`
// copies the meshes, so the renderer has to upload them too (an icon of a look never drawn yet).
engine::IconSource BoosterIcon(bool freshMeshes) {
  const Quillmark::ModuleLook& look = bench::DeskAssets().modules->LookOf(RocketPartType::Booster, 5);
  auto copy = [&](const std::shared_ptr<engine::Mesh>& m) {
    return freshMeshes && m ? std::make_shared<engine::Mesh>(*m) : m;
  };
  engine::IconSource source;
  if (look.mesh) source.parts.push_back(PartOf(copy(look.mesh), look.material));
  if (look.accentMesh) source.parts.push_back(PartOf(copy(look.accentMesh), look.accentMaterial));
  return source;
}

// A hidden window for its GL context, the scene pass that draws icons and the cache in front of it.
struct IconRig {
  app::Window window;  // declared first: the GL objects go before their context
  app::ScenePass scene;
  std::unique_ptr<app::IconCache> cache;
  engine::World world;
  engine::IconLibrary* icons = nullptr;
  std::string error;

  bool Open() {
    // SDL's video stays up for the whole run: closing the last window otherwise unloads the
    // driver, and the next benchmark's window would find only the offscreen one.
    static const bool videoKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)videoKept;
    app::WindowSettings settings;
    settings.title = "rocket icon bench";
    settings.hidden = true;
    settings.width = settings.height = 64;
    if (!window.Open(settings)) {
      error = window.error();
      return false;
    }
    if (!scene.Init(error)) return false;
    cache = std::make_unique<app::IconCache>(scene);
    icons = &engine::IconLibrary::Of(world);
    return true;
  }
  GLuint Prepare(const std::string& id) {
    cache->BeginFrame();
    const GLuint texture = cache->Prepare(*icons, id);
    glFinish();  // the GPU's share (software GL here) belongs to the figure
    return texture;
  }
};

// Registering the id anew before each iteration makes every Prepare a first render.
// Argument 0: the meshes are already on the GPU (the module sits on the desk); 1: they are not.
void BM_IconFirstRender(benchmark::State& state) {
  IconRig rig;
  if (!rig.Open()) {
    state.SkipWithError(("no GL context: " + rig.error).c_str());
    return;
  }
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  const bool fresh = state.range(0) != 0;
  rig.icons->Register("booster-5", BoosterIcon(false));
  if (!rig.Prepare("booster-5")) {
    state.SkipWithError("the icon drew nothing");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    rig.icons->Register("booster-5", BoosterIcon(fresh));
    state.ResumeTiming();
    benchmark::DoNotOptimize(rig.Prepare("booster-5"));
    state.PauseTiming();
    rig.scene.meshes().Sweep();  // the copied meshes of the last source are gone
    state.ResumeTiming();
  }
}
// Wall time: with software GL most of the work runs on the driver's own threads.
BENCHMARK(BM_IconFirstRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same id shown again: the cache's look-up, no drawing.
void BM_IconCachedLookup(benchmark::State& state) {
  IconRig rig;
  if (!rig.Open()) {
    state.SkipWithError(("no GL context: " + rig.error).c_str());
    return;
  }
  rig.icons->Register("booster-5", BoosterIcon(false));
  if (!rig.Prepare("booster-5")) {
    state.SkipWithError("the icon drew nothing");
    return;
  }
  for (auto _ : state) {
    rig.cache->BeginFrame();
    benchmark::DoNotOptimize(rig.cache->Prepare(*rig.icons, "booster-5"));
  }
}
BENCHMARK(BM_IconCachedLookup);

}  // namespace
