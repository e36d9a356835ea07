// Submeshes are drawn with their slot's material, and one renderer's slot override shows on that
// renderer only.
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/render/Looks.h"

namespace {

// Renders meshes made of several submeshes and reads pixels back to see which material drew each
// part. The first test shares one mesh and two materials between two renderers and recolours one
// slot on one of them; the second gives a mesh a bad submesh range and expects a log line while
// the good range still shows.
enum class Hue { Red, Green, Blue, Other };

// Asks which channel leads both others by more than 60, not for exact values, so shading need not
// be predicted. The black background comes out as Other, so a part that was not drawn fails the
// test.
Hue HueOf(glm::u8vec4 p) {
  const int r = p.r, g = p.g, b = p.b;
  if (r > g + 60 && r > b + 60) return Hue::Red;
  if (g > r + 60 && g > b + 60) return Hue::Green;
  if (b > r + 60 && b > g + 60) return Hue::Blue;
  return Hue::Other;
}

class SubMeshRenderTest : public rendertest::RenderFixture {};

TEST_F(SubMeshRenderTest, SlotsDrawTheirMaterialsAndOverridesStayOnTheirRenderer) {
  auto* cam = world.CreateObject("Main Camera");
  cam->transform().localPosition = {0.0f, 0.0f, -12.0f};
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};

  auto mesh = std::make_shared<engine::Mesh>();
  // The order of these calls sets the slots: the left box is slot 0 and takes red, the right box
  // is slot 1 and takes green.
  mesh->AddSubMesh(*engine::meshes::Box(glm::vec3(1.5f)), glm::translate(glm::mat4(1.0f), {-1.0f, 0.0f, 0.0f}));
  mesh->AddSubMesh(*engine::meshes::Box(glm::vec3(1.5f)), glm::translate(glm::mat4(1.0f), {1.0f, 0.0f, 0.0f}));
  auto red = std::make_shared<engine::Material>();
  red->color = {0.9f, 0.1f, 0.1f, 1.0f};
  auto green = std::make_shared<engine::Material>();
  green->color = {0.1f, 0.8f, 0.1f, 1.0f};

  // Both renderers hold the same mesh and material pointers, so a colour written into the material
  // itself would show on both.
  auto make = [&](const char* name, float y) {
    auto* go = world.CreateObject(name);
    go->transform().localPosition = {0.0f, y, 0.0f};
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterials = {red, green};
    return r;
  };
  make("Upper", 1.5f);
  make("Lower", -1.5f)->SetSlotColor(1, {0.1f, 0.2f, 0.95f, 1.0f});

  const app::Image img = RenderFrames(nullptr, 1);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/submeshes.png"));
  auto hueAt = [&](glm::vec3 p) {
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    // Screen y counts up from the bottom and image rows count down from the top; y 0 becomes the
    // last row, height - 1.
    return HueOf(img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y)));
  };
  EXPECT_EQ(hueAt({-1.0f, 1.5f, 0.0f}), Hue::Red);
  EXPECT_EQ(hueAt({1.0f, 1.5f, 0.0f}), Hue::Green);
  EXPECT_EQ(hueAt({-1.0f, -1.5f, 0.0f}), Hue::Red);
  EXPECT_EQ(hueAt({1.0f, -1.5f, 0.0f}), Hue::Blue);
  EXPECT_EQ(green->color, glm::vec4(0.1f, 0.8f, 0.1f, 1.0f));
}

TEST_F(SubMeshRenderTest, ASubMeshRunningPastTheMeshIsSkippedWithALogLine) {
  auto* cam = world.CreateObject("Main Camera");
  cam->transform().localPosition = {0.0f, 0.0f, -12.0f};
  cam->AddComponent<engine::Camera>()->clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  auto* go = world.CreateObject("Broken");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->mesh = engine::meshes::Box(glm::vec3(3.0f));
  r->mesh->subMeshes = {{0, 12}, {30, 100}};
  r->colorOverride = glm::vec4(1.0f);
  // Has to exist before the frame is rendered to catch what is logged during it.
  engine::LogCapture logs;
  const app::Image img = RenderFrames(nullptr, 1);
  EXPECT_TRUE(logs.Contains("not drawn"));
  EXPECT_GT(img.At(img.width / 2, img.height / 2).r, 100);  // the good slot is still drawn
}

}  // namespace
