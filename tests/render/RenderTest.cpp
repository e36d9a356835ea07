// The whole frame: sky, lit meshes through the main camera, UI on top, read back right way up.
#include <set>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/Looks.h"

namespace {

using rendertest::CountPixels;

// Builds a small launch scene, renders it through the fixture's window and checks the pixels read
// back. BuildLaunchScene fills a world and hands back its objects, so that a test can hide, edit
// or destroy one of them and render again; TitleAndButton supplies the UI for the full frame. The
// colour predicates tell rocket, pad and text apart, which ties them to the colours set in the
// builders. The sample positions likewise depend on the camera and the sizes chosen there.
const glm::vec4 kRocketOrange{1.0f, 0.45f, 0.1f, 1.0f};

// Compares channels with each other so that shading may vary: the full colour is 255, 115, 26, and
// a shaded 150, 68, 15 still passes. Below about 55 percent light, red falls to 140 and the test
// fails.
bool IsOrange(glm::u8vec4 p) { return p.r > 140 && p.r > p.g + 50 && p.g > p.b; }
bool IsWhite(glm::u8vec4 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
// The pad's 0.55, 0.55, 0.58 is about 140, 140, 148, so its channels differ by at most 8. The
// range for red keeps out white text and near-black pixels.
bool IsGrey(glm::u8vec4 p) {
  return std::abs(p.r - p.g) < 14 && std::abs(p.g - p.b) < 14 && p.r > 50 && p.r < 215;
}

// The world owns these objects; a pointer must not be used once its object has been destroyed.
struct LaunchScene {
  engine::GameObject* camera;
  engine::GameObject* body;
  engine::GameObject* nose;
  engine::GameObject* pad;
};

// A rocket standing on its pad, seen from the front and a little above the pad.
LaunchScene BuildLaunchScene(engine::World& world) {
  LaunchScene s{};
  s.camera = world.CreateObject("Main Camera");
  // The camera looks level along +Z, so the middle of the screen shows y = 2, which is on the
  // body. Tests that sample the centre pixel rely on this.
  s.camera->transform().localPosition = {0.0f, 2.0f, -10.0f};
  s.camera->AddComponent<engine::Camera>();
  s.camera->AddComponent<engine::Sky>();

  auto* sun = world.CreateObject("Sun");
  sun->transform().SetEulerAngles({40.0f, 30.0f, 0.0f});
  sun->AddComponent<engine::Light>();

  s.pad = world.CreateObject("Pad");
  s.pad->transform().localPosition = {0.0f, 0.2f, 0.0f};
  auto* padLook = s.pad->AddComponent<engine::MeshRenderer>();
  padLook->mesh = engine::meshes::Box({4.0f, 0.4f, 4.0f});
  padLook->colorOverride = glm::vec4(0.55f, 0.55f, 0.58f, 1.0f);

  s.body = world.CreateObject("Rocket Body");
  // The parts touch without gaps: the pad's top is at 0.2 + 0.2 = 0.4, the body spans 0.4 to 3.9
  // and the nose 3.9 to 5.4. Changing one height means moving the parts above it.
  s.body->transform().localPosition = {0.0f, 2.15f, 0.0f};
  auto* bodyLook = s.body->AddComponent<engine::MeshRenderer>();
  bodyLook->mesh = engine::meshes::Cylinder(0.7f, 3.5f, 32);
  bodyLook->colorOverride = kRocketOrange;

  s.nose = world.CreateObject("Rocket Nose");
  s.nose->transform().localPosition = {0.0f, 4.65f, 0.0f};
  auto* noseLook = s.nose->AddComponent<engine::MeshRenderer>();
  noseLook->mesh = engine::meshes::Cone(0.7f, 1.5f, 32);
  noseLook->colorOverride = kRocketOrange;
  return s;
}

// Positions are in pixels with y counted down from the top. Items are drawn in list order, so the
// label has to follow the button it lies on.
engine::UIDrawList TitleAndButton(glm::ivec2 screen) {
  engine::UIDrawList ui;
  engine::UIDrawItem title;
  title.kind = engine::UIDrawItem::Kind::Text;
  title.text.min = {0.0f, 30.0f};
  title.text.max = {static_cast<float>(screen.x), 150.0f};
  title.text.runs.push_back({"ROCKET", 84.0f, glm::vec4(1.0f), true, ""});
  title.text.outlinePx = 5.0f;
  title.text.outlineColor = {0.1f, 0.1f, 0.25f, 1.0f};
  ui.items.push_back(title);

  engine::UIDrawItem button;
  button.quad.min = {150.0f, static_cast<float>(screen.y) - 150.0f};
  button.quad.max = {390.0f, static_cast<float>(screen.y) - 60.0f};
  button.quad.color = {0.2f, 0.75f, 0.3f, 1.0f};
  button.quad.cornerRadius = 24.0f;
  ui.items.push_back(button);

  engine::UIDrawItem label;
  label.kind = engine::UIDrawItem::Kind::Text;
  label.text.min = button.quad.min;
  label.text.max = button.quad.max;
  label.text.runs.push_back({"LAUNCH ", 40.0f, glm::vec4(1.0f), true, ""});
  label.text.runs.push_back({"", 40.0f, {1.0f, 0.9f, 0.2f, 1.0f}, false, "star"});
  label.text.outlinePx = 2.0f;
  ui.items.push_back(label);
  return ui;
}

class FrameTest : public rendertest::RenderFixture {};

TEST_F(FrameTest, LaunchSceneShowsSkyRocketPadAndTitle) {
  BuildLaunchScene(world);
  const engine::UIDrawList ui = TitleAndButton(world.screenSize);
  const app::Image img = RenderFrames(&ui);
  ASSERT_EQ(img.width, world.screenSize.x);
  ASSERT_EQ(img.height, world.screenSize.y);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/launch-scene.png"));
  const int w = img.width, h = img.height;

  std::set<uint32_t> colours;
  // Packs red, green and blue into one key and leaves alpha out, so the set counts distinct
  // visible colours.
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
    colours.insert(img.rgba[i] | img.rgba[i + 1] << 8 | img.rgba[i + 2] << 16);
  EXPECT_GT(colours.size(), 300u) << "the frame looks blank";

  // The rocket stands in the middle of the screen.
  const int x0 = w / 2 - 20, x1 = w / 2 + 20, y0 = h * 30 / 100, y1 = h * 60 / 100;
  const int orange = CountPixels(img, x0, y0, x1, y1, IsOrange);
  // In a frame 1000 rows high the box is 40 by 300 pixels, and 10200 of its 12000 must be orange.
  EXPECT_GT(orange, (x1 - x0) * (y1 - y0) * 85 / 100);

  // Right way up: the pad is below the rocket, the rocket's nose above its body.
  auto meanRow = [&](const std::function<bool(glm::u8vec4)>& pred, int xa, int xb) {
    // Averages the rows of the matching pixels; a larger result is lower on the screen. No match
    // gives -1, which is why the pad's row is asserted positive before it is compared.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = xa; x < xb; ++x)
        if (pred(img.At(x, y))) sum += y, ++n;
    return n ? sum / n : -1.0;
  };
  const double padRow = meanRow(IsGrey, w / 2 - 120, w / 2 + 120);
  const double rocketRow = meanRow(IsOrange, w / 2 - 60, w / 2 + 60);
  ASSERT_GT(padRow, 0.0);
  EXPECT_GT(padRow, rocketRow + 100.0);
  // Each strip is one row high, so the count is the rocket's width in pixels at that height.
  const int noseWidth = CountPixels(img, 0, h * 24 / 100, w, h * 24 / 100 + 1, IsOrange);
  const int bodyWidth = CountPixels(img, 0, h * 50 / 100, w, h * 50 / 100 + 1, IsOrange);
  EXPECT_LT(noseWidth, bodyWidth);

  // The white title sits in the top band.
  EXPECT_GT(CountPixels(img, 0, 0, w, h / 6, IsWhite), 1500);
  // The title's box ends at row 150 and the button starts 150 rows above the bottom, so in a frame
  // of 900 rows or more both stay out of this band.
  EXPECT_EQ(CountPixels(img, 0, h / 6, w, h * 5 / 6, IsWhite), 0);

  // The sky is a gradient: deep blue overhead, pale toward the ground.
  const glm::ivec4 top(img.At(10, h / 5)), bottom(img.At(10, h - 10));
  EXPECT_GT(bottom.r + bottom.g - top.r - top.g, 120);
  EXPECT_GT(top.b, top.r);
}

TEST_F(FrameTest, HorizonFollowsCameraPitch) {
  auto s = BuildLaunchScene(world);
  world.Destroy(s.body);
  world.Destroy(s.nose);
  world.Destroy(s.pad);
  // Lets the destruction take effect before rendering, so that the middle column shows nothing but
  // sky.
  world.Tick(1.0 / 30.0);
  auto horizonRow = [&] {
    const app::Image img = RenderFrames(nullptr, 1);
    // The horizon colour is the palest green channel above the ground haze.
    int best = 0, bestDiff = 1 << 30;
    // The row whose red and green come nearest to 165 and 216 wins; blue is not compared. On a tie
    // the upper row stays, because only a smaller difference replaces it.
    const glm::ivec4 horizon(glm::vec4(0.65f, 0.85f, 1.0f, 1.0f) * 255.0f);
    for (int y = 0; y < img.height; ++y) {
      const glm::ivec4 p(img.At(img.width / 2, y));
      const int diff = std::abs(p.r - horizon.r) + std::abs(p.g - horizon.g);
      if (diff < bestDiff) bestDiff = diff, best = y;
    }
    return best;
  };
  const int level = horizonRow();
  EXPECT_NEAR(level, world.screenSize.y / 2, world.screenSize.y / 20);
  s.camera->transform().SetEulerAngles({-20.0f, 0.0f, 0.0f});  // looking up: the horizon drops
  EXPECT_GT(horizonRow(), level + world.screenSize.y / 8);
}

TEST_F(FrameTest, FillHidesTheMeshAboveItsFillHeight) {
  auto s = BuildLaunchScene(world);
  const int h = world.screenSize.y, cx = world.screenSize.x / 2;
  const int upperBody = h * 37 / 100, lowerBody = h * 58 / 100;
  app::Image img = RenderFrames(nullptr, 1);
  // Proves that both sample points are on the body at first, so losing the upper one afterwards is
  // the work of the fill.
  ASSERT_TRUE(IsOrange(img.At(cx, upperBody)));
  ASSERT_TRUE(IsOrange(img.At(cx, lowerBody)));

  s.body->GetComponent<engine::MeshRenderer>()->fill = 0.4f;
  img = RenderFrames(nullptr, 1);
  EXPECT_FALSE(IsOrange(img.At(cx, upperBody)));
  EXPECT_TRUE(IsOrange(img.At(cx, lowerBody)));
}

TEST_F(FrameTest, InactiveHiddenAndDisabledRenderersAreNotDrawn) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&)> hide;
  };
  const std::vector<Case> cases = {
      {"inactive object", [](engine::GameObject& go) { go.SetActive(false); }},
      {"invisible renderer", [](engine::GameObject& go) { go.GetComponent<engine::MeshRenderer>()->visible = false; }},
      {"disabled renderer", [](engine::GameObject& go) { go.GetComponent<engine::MeshRenderer>()->SetEnabled(false); }},
      {"layer outside the camera's mask", [](engine::GameObject& go) { go.layer = 5; }},
  };
  for (const Case& c : cases) {
    // A fresh world per case keeps one way of hiding from carrying over into the next. The fixture
    // sized only its own world, so the screen size is copied.
    engine::World local;
    local.screenSize = world.screenSize;
    auto s = BuildLaunchScene(local);
    // The mask is in force for all cases but only matters to the last, the one that moves the body
    // to layer 5.
    s.camera->GetComponent<engine::Camera>()->cullingMask = ~(1u << 5);
    c.hide(*s.body);
    renderer.Render(local, nullptr);
    const app::Image img = renderer.ReadPixels();
    window.Swap();
    EXPECT_FALSE(IsOrange(img.At(img.width / 2, img.height / 2))) << c.name;
  }
}

TEST_F(FrameTest, MeshCacheFollowsMeshVersionsAndDropsDeadMeshes) {
  auto s = BuildLaunchScene(world);
  RenderFrames(nullptr, 1);
  // One mesh each for the pad, the body and the nose.
  EXPECT_EQ(renderer.cachedMeshCount(), 3u);

  // An edited mesh is uploaded again once its version moves: shrink the pad under the rocket.
  auto padMesh = s.pad->GetComponent<engine::MeshRenderer>()->mesh;
  for (auto& v : padMesh->vertices) v.position *= glm::vec3(0.2f, 1.0f, 0.2f);
  app::Image img = RenderFrames(nullptr, 1);
  const int h = img.height, w = img.width;
  // Counted after the vertices changed but before the version did, so this is still the pad as
  // first uploaded.
  const int padBefore = CountPixels(img, 0, h * 60 / 100, w, h * 70 / 100, IsGrey);
  padMesh->version++;
  img = RenderFrames(nullptr, 1);
  EXPECT_LT(CountPixels(img, 0, h * 60 / 100, w, h * 70 / 100, IsGrey), padBefore / 2);
  // This local pointer shares ownership of the mesh; while it is held, destroying the pad would
  // not free the mesh and the cache could not drop it.
  padMesh.reset();

  world.Destroy(s.pad);
  world.Tick(1.0 / 30.0);
  RenderFrames(nullptr, 1);
  EXPECT_EQ(renderer.cachedMeshCount(), 2u);
}

TEST_F(FrameTest, TransparentCaptureKeepsTheBackgroundClear) {
  BuildLaunchScene(world);
  const app::Image img = renderer.RenderToImage(world, nullptr, 128, 256, true);
  ASSERT_EQ(img.width, 128);
  ASSERT_EQ(img.height, 256);
  // The scene has a sky, yet the corners must come out with zero alpha, while the rocket in the
  // centre is opaque.
  EXPECT_EQ(img.At(2, 2).a, 0);
  EXPECT_EQ(img.At(125, 253).a, 0);
  const glm::u8vec4 centre = img.At(64, 128);
  EXPECT_EQ(centre.a, 255);
  EXPECT_TRUE(IsOrange(centre));

  const std::string path = rendertest::OutDir() + "/rocket-icon.png";
  // A file left by an earlier run would make the existence check below pass without a capture.
  std::filesystem::remove(path);
  EXPECT_TRUE(renderer.CaptureTransparent(world, 128, 256, path));
  EXPECT_TRUE(std::filesystem::exists(path));
  // The window's own frame is untouched by the capture.
  const app::Image frame = RenderFrames(nullptr, 1);
  EXPECT_EQ(frame.width, world.screenSize.x);
  EXPECT_EQ(frame.At(2, 2).a, 255);
}

TEST_F(FrameTest, BadRequestsFailWithALogLine) {
  BuildLaunchScene(world);
  // Has to exist before the bad calls, since the checks look for the lines they log.
  engine::LogCapture logs;
  EXPECT_TRUE(renderer.RenderToImage(world, nullptr, 0, 100, true).empty());
  EXPECT_FALSE(renderer.CaptureTransparent(world, -5, 5, rendertest::OutDir() + "/never.png"));
  EXPECT_TRUE(logs.Contains("bad size"));
  RenderFrames(nullptr, 1);
  EXPECT_FALSE(renderer.SaveScreenshotPng("/proc/no-such-dir/shot.png"));
  EXPECT_TRUE(logs.Contains("cannot write"));

  // A mesh with an index past its vertices is skipped, not drawn from garbage.
  auto* broken = world.CreateObject("Broken");
  auto* look = broken->AddComponent<engine::MeshRenderer>();
  look->mesh = std::make_shared<engine::Mesh>();
  look->mesh->vertices.resize(3);
  // Three vertices allow indices 0 to 2, so 7 is out of range.
  look->mesh->indices = {0, 1, 7};
  RenderFrames(nullptr, 1);
  EXPECT_TRUE(logs.Contains("not drawn"));
}

}  // namespace
