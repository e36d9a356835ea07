// Post-processing drawn over the scene and under the UI: exposure scales the colours by powers of
// two, chromatic aberration splits red outward and blue inward toward the screen's edges.
#include "RenderFixture.h"
#include "engine/render/Looks.h"
#include "engine/render/PostProcessVolume.h"

namespace {

// Sets one effect at a time on a volume beside a plain camera and compares pixels with values
// worked out by hand. SetUp creates both objects, and the tests change the volume's fields between
// frames without ticking the world, so each rendered frame has to pick up the current settings.
// Flat colours, with no sky or lights in the scene, keep the expected values exact.
class PostProcessRenderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto* cam = world.CreateObject("Main Camera");
    cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera = cam->AddComponent<engine::Camera>();
    volume = world.CreateObject("Volume")->AddComponent<engine::PostProcessVolume>();
  }
  engine::Camera* camera = nullptr;
  engine::PostProcessVolume* volume = nullptr;
};

TEST_F(PostProcessRenderTest, ExposureScalesTheSceneButNotTheUI) {
  camera->clearColor = {0.4f, 0.2f, 0.1f, 1.0f};
  engine::UIDrawList ui;
  engine::UIDrawItem badge;
  badge.quad.min = {10, 10};
  badge.quad.max = {60, 60};
  badge.quad.color = {0.4f, 0.4f, 0.4f, 1.0f};
  ui.items.push_back(badge);
  struct Case {
    const char* what;
    engine::PostEffect exposure;
    glm::ivec3 expected;
  };
  // The scene starts at 0.4, 0.2, 0.1, which is 102, 51, 26 in bytes. One stop up doubles it, one
  // down halves it, and two stops make red 408, clipped to 255. The "off" case carries a value of
  // 1 as well, so it shows that the flag decides.
  const Case cases[] = {
      {"off", {false, 1.0f}, {102, 51, 26}},
      {"one stop up", {true, 1.0f}, {204, 102, 51}},
      {"one stop down", {true, -1.0f}, {51, 26, 13}},
      {"clipped at white", {true, 2.0f}, {255, 204, 102}},
  };
  for (const Case& c : cases) {
    volume->exposure = c.exposure;
    const app::Image img = RenderFrames(&ui, 1);
    const glm::ivec4 scene(img.At(img.width / 2, img.height / 2));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(scene[i], c.expected[i], 3) << c.what << " channel " << i;
    EXPECT_NEAR(img.At(30, 30).r, 102, 3) << c.what << ": the UI is drawn after the effects";
  }
}

TEST_F(PostProcessRenderTest, ChromaticAberrationFringesEdgesAwayFromTheMiddle) {
  camera->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  auto* box = world.CreateObject("Box");
  box->transform().localPosition = {1.95f, 0.0f, 0.0f};  // right of the middle, inside the frame
  auto* look = box->AddComponent<engine::MeshRenderer>();
  look->mesh = engine::meshes::Box({1.5f, 1.5f, 0.1f});
  look->colorOverride = glm::vec4(1.0f);
  look->emissionOverride = glm::vec3(1.0f);  // flat white whatever the light
  // The box is 1.5 wide around x = 1.95, so its edges are at 1.2 and 2.7; z = -0.05 is the face
  // toward the camera.
  const glm::vec3 left = camera->WorldToScreenPoint({1.2f, 0.0f, -0.05f});
  const glm::vec3 right = camera->WorldToScreenPoint({2.7f, 0.0f, -0.05f});
  ASSERT_LT(right.x, static_cast<float>(world.screenSize.x) - 10.0f);
  const int row = world.screenSize.y / 2;
  const int leftX = static_cast<int>(left.x), rightX = static_cast<int>(right.x);

  app::Image img = RenderFrames(nullptr, 1);
  EXPECT_LT(img.At(rightX + 2, row).r, 10) << "without the effect the edge is clean";
  EXPECT_GT(img.At(rightX - 3, row).b, 240);

  volume->chromaticAberration = {true, 1.0f};
  img = RenderFrames(nullptr, 1);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/chromatic-aberration.png"));
  // Both samples lie two pixels outside the white box on black, so any colour there was shifted in
  // from the box.
  const glm::u8vec4 outside = img.At(rightX + 2, row), inside = img.At(leftX - 2, row);
  EXPECT_GT(outside.r, 200) << "red pushed out past the outer edge";
  EXPECT_LT(outside.b, 20);
  EXPECT_GT(inside.b, 200) << "blue pulled in past the inner edge";
  EXPECT_LT(inside.r, 20);

  // Off again: the plain frame comes back.
  volume->SetEnabled(false);
  // The aberration setting is still on, so only the disabled component can have removed the
  // fringe.
  img = RenderFrames(nullptr, 1);
  EXPECT_LT(img.At(rightX + 2, row).r, 10);
}

}  // namespace
