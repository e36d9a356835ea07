// Particles drawn as camera-facing spots where the simulation put them: additive ones add their
// colour to what is behind, alpha-blended ones cover it.
#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Looks.h"

namespace {

// Places particle systems in the fixture's world, ticks it so that particles are born, and judges
// single pixels of the frame read back. SetUp gives the tests a camera ten units from the origin
// and a blue background without red, so red in a pixel comes from a particle. RenderFrames draws
// but does not tick, so a test has to tick before it renders; PixelOf then finds the pixel of a
// world point.
class ParticleRenderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so this one must
    // stop by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    auto* cam = world.CreateObject("Main Camera");
    cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera = cam->AddComponent<engine::Camera>();
    camera->clearColor = {0.0f, 0.0f, 0.5f, 1.0f};
  }

  // One still spot of `size` at `at`, born on the next frame.
  engine::ParticleSystem* Spot(glm::vec3 at, glm::vec4 color, engine::ParticleBlend blend, float size = 2.0f) {
    auto* go = world.CreateObject("Spot");
    // Inactive until the fields are set, so the system does not start with its default settings.
    go->SetActive(false);
    go->transform().localPosition = at;
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->shape.kind = engine::ParticleShapeKind::Point;
    ps->startSpeed = {0.0f, 0.0f};
    ps->startSize = {size, size};
    ps->startLifetime = {10.0f, 10.0f};
    ps->startColor = color;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{.time = 0.0f, .count = 1}};
    ps->blend = blend;
    go->SetActive(true);
    return ps;
  }

  glm::ivec2 PixelOf(glm::vec3 p) const {
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    // Screen y counts up from the bottom, image rows down from the top: of 1000 rows, y = 0 is row
    // 999.
    return {static_cast<int>(s.x), world.screenSize.y - 1 - static_cast<int>(s.y)};
  }

  engine::Camera* camera = nullptr;
};

TEST_F(ParticleRenderTest, AdditiveSpotsAddAndAlphaSpotsCover) {
  const glm::vec3 left{-2.0f, 1.0f, 0.0f}, right{2.0f, -1.0f, 0.0f};
  Spot(left, {0.6f, 0.0f, 0.0f, 1.0f}, engine::ParticleBlend::Additive);
  Spot(right, {0.6f, 0.0f, 0.0f, 1.0f}, engine::ParticleBlend::Alpha);
  world.Tick(1.0 / 30.0);
  const app::Image img = RenderFrames(nullptr, 1);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/particles.png"));

  const glm::ivec2 a = PixelOf(left), b = PixelOf(right);
  const glm::ivec4 added(img.At(a.x, a.y)), covered(img.At(b.x, b.y));
  // 0.6 * 255 = 153. The additive spot has no blue of its own, so the background's 0.5 * 255,
  // about 128, remains.
  EXPECT_NEAR(added.r, 153, 6);
  EXPECT_NEAR(added.b, 128, 6);  // the blue behind shows through
  EXPECT_NEAR(covered.r, 153, 6);
  EXPECT_LT(covered.b, 6);  // the blue behind is covered

  // Between the spots: only the background.
  const glm::ivec4 between(img.At(img.width / 2, img.height / 2));
  EXPECT_LT(between.r, 6);
}

TEST_F(ParticleRenderTest, AWorldSpaceTrailStaysWhereTheEmitterPassed) {
  auto* go = world.CreateObject("Rocket");
  go->SetActive(false);
  auto* trail = go->AddComponent<engine::ParticleSystem>();
  trail->simulationSpace = engine::ParticleSpace::World;
  trail->shape.kind = engine::ParticleShapeKind::Point;
  trail->startSpeed = {0.0f, 0.0f};
  trail->startSize = {0.6f, 0.6f};
  trail->startLifetime = {10.0f, 10.0f};
  trail->startColor = {1.0f, 0.9f, 0.2f, 1.0f};
  trail->rateOverTime = 0.0f;
  trail->rateOverDistance = 4.0f;
  go->SetActive(true);
  world.Tick(1.0 / 30.0);
  for (int i = 0; i <= 6; ++i) {
    // One unit per tick at four particles per unit puts spots 0.25 apart; at 0.6 wide they overlap
    // into an unbroken line. The emitter ends at x = 3, beyond the points checked below.
    go->transform().localPosition = {-3.0f + static_cast<float>(i), 0.0f, 0.0f};
    world.Tick(1.0 / 30.0);
  }
  const app::Image img = RenderFrames(nullptr, 1);
  auto yellow = [&](glm::vec3 p) {
    const glm::ivec2 px = PixelOf(p);
    const glm::u8vec4 c = img.At(px.x, px.y);
    return c.r > 200 && c.g > 170;
  };
  for (float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) EXPECT_TRUE(yellow({x, 0.0f, 0.0f})) << x;
  EXPECT_FALSE(yellow({0.0f, 1.5f, 0.0f}));
}

TEST_F(ParticleRenderTest, HiddenOrMaskedSystemsAreNotDrawn) {
  auto* ps = Spot({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, engine::ParticleBlend::Alpha);
  world.Tick(1.0 / 30.0);
  const glm::ivec2 c = PixelOf({0.0f, 0.0f, 0.0f});
  EXPECT_GT(RenderFrames(nullptr, 1).At(c.x, c.y).r, 200);
  // No tick from here on: the same living particle is drawn or left out by the flags alone.
  ps->visible = false;
  EXPECT_LT(RenderFrames(nullptr, 1).At(c.x, c.y).r, 6);
  ps->visible = true;
  ps->gameObject()->layer = 4;
  camera->cullingMask = ~(1u << 4);
  EXPECT_LT(RenderFrames(nullptr, 1).At(c.x, c.y).r, 6);
}

}  // namespace
