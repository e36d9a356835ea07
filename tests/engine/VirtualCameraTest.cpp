// Virtual cameras and the brain, on a hand-driven clock: the highest priority drives the real
// camera (ties: the latest enabled), changes blend over the set time, follow and look-at targets
// with offsets and damping, a field of view, and seeded handheld noise scaled by its gains.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/render/VirtualCamera.h"

using engine::CameraBrain;
using engine::VirtualCamera;

namespace {

constexpr double kDt = 0.25;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const std::string& what = "") {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], eps) << what << " axis " << i;
}

struct VirtualCameraTest : ::testing::Test {
  engine::World world{9};
  engine::Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  void SetUp() override {
    auto* go = world.CreateObject("Main Camera");
    camera = go->AddComponent<engine::Camera>();
    brain = go->AddComponent<CameraBrain>();
    brain->blendEase = engine::Ease::Linear;  // halfway in time is halfway in space
  }
  // A still shot from `at`, looking along +z.
  VirtualCamera* Shot(const char* name, glm::vec3 at, int priority, float fov = 60.0f) {
    auto* go = world.CreateObject(name);
    go->transform().localPosition = at;
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->fieldOfView = fov;
    return v;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  glm::vec3 CameraAt() const { return camera->transform().position(); }
};

TEST_F(VirtualCameraTest, TheHighestPriorityDrivesTheCamera) {
  Shot("Pad", {0, 1, -10}, 10, 55.0f);
  VirtualCamera* arc = Shot("Arc", {0, 4, -6}, 40, 40.0f);
  Run(1);
  EXPECT_EQ(brain->activeCamera(), arc);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 4, -6));  // the first shot is a cut
  EXPECT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_FALSE(brain->isBlending());
}

TEST_F(VirtualCameraTest, EqualPrioritiesGoToTheLatestEnabled) {
  VirtualCamera* a = Shot("A", {1, 0, 0}, 10);
  VirtualCamera* b = Shot("B", {2, 0, 0}, 10);
  Run(1);
  EXPECT_EQ(brain->activeCamera(), b);
  a->SetEnabled(false);
  a->SetEnabled(true);
  Run(1);
  EXPECT_EQ(brain->activeCamera(), a);
}

TEST_F(VirtualCameraTest, AChangeBlendsOverTheSetTime) {
  struct Case {
    const char* what;
    std::optional<float> blendIn;
    float brainDefault;
    std::vector<float> xs;  // camera x on the frames after the change
  };
  const std::vector<Case> cases = {
      {"the brain's default of one second", std::nullopt, 1.0f, {1, 2, 3, 4, 4}},
      {"the camera's own half second", 0.5f, 1.0f, {2, 4, 4}},
      {"a cut", 0.0f, 1.0f, {4, 4}},
      {"a brain that cuts", std::nullopt, 0.0f, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World w{1};
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* b = cam->AddComponent<CameraBrain>();
    b->blendEase = engine::Ease::Linear;
    b->defaultBlend = c.brainDefault;
    auto* from = w.CreateObject("From")->AddComponent<VirtualCamera>();
    from->fieldOfView = 60.0f;
    auto* toGo = w.CreateObject("To");
    toGo->transform().localPosition = {4, 0, 0};
    auto* to = toGo->AddComponent<VirtualCamera>();
    to->priority = 0;
    to->fieldOfView = 80.0f;
    to->blendIn = c.blendIn;
    w.Tick(kDt);
    to->priority = 20;
    std::vector<float> xs;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      w.Tick(kDt);
      xs.push_back(cam->transform().position().x);
    }
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-5f) << "frame " << i;
    EXPECT_EQ(cam->GetComponent<engine::Camera>()->fieldOfView, 80.0f);
  }
}

TEST_F(VirtualCameraTest, TheFieldOfViewBlendsWithThePose) {
  Shot("Wide", {0, 0, 0}, 10, 75.0f);
  VirtualCamera* close = Shot("Close", {0, 0, 2}, 0, 45.0f);
  Run(1);
  close->priority = 50;
  Run(2);  // half of the default second
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-6f);
}

TEST_F(VirtualCameraTest, LosingTheLiveCameraBlendsBackFromWhereTheCameraIs) {
  Shot("Follow", {0, 0, 0}, 10);
  VirtualCamera* arc = Shot("Arc", {8, 0, 0}, 40);
  Run(1);
  arc->gameObject()->SetActive(false);  // the arc closes
  Run(2);
  EXPECT_NEAR(CameraAt().x, 4.0f, 1e-5f);
  Run(2);
  EXPECT_NEAR(CameraAt().x, 0.0f, 1e-5f);
  EXPECT_FALSE(brain->isBlending());
}

TEST_F(VirtualCameraTest, FollowKeepsTheOffsetWithDamping) {
  auto* rocket = world.CreateObject("Rocket");
  VirtualCamera* v = Shot("Flight", {0, 0, 0}, 10);
  v->follow = rocket;
  v->followOffset = {0, 2, -12};
  v->damping = {0, 1, 0};  // the climb lags a second behind, sideways stays rigid
  Run(1);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 2, -12));  // the first frame lands on the target
  rocket->transform().localPosition = {3, 10, 0};
  Run(4);  // one second: 99 % of the climb closed
  EXPECT_NEAR(CameraAt().x, 3.0f, 1e-5f);
  EXPECT_NEAR(CameraAt().y, 12.0f - 0.1f, 1e-3f);
  EXPECT_EQ(v->transform().position(), CameraAt());  // the virtual camera's object moves too

  // In the target's space the offset turns with it.
  v->offsetInTargetSpace = true;
  v->damping = glm::vec3(0.0f);
  rocket->transform().SetEulerAngles({0, 90, 0});
  Run(1);
  ExpectNear(CameraAt(), glm::vec3(3, 10, 0) + glm::vec3(-12, 2, 0), 1e-4f, "turned offset");
}

// A rocket turned to face the camera carries its offsets round with it; leaning (a turn about
// z, as in steering) moves neither the camera nor the aim.
TEST_F(VirtualCameraTest, HeadingSpaceOffsetsTurnWithTheHeadingOnly) {
  auto* rocket = world.CreateObject("Rocket");
  rocket->transform().SetEulerAngles({0, 180, 0});
  VirtualCamera* v = Shot("Flight", {0, 0, 0}, 10);
  v->follow = rocket;
  v->lookAt = rocket;
  v->offsetInTargetHeading = true;
  v->followOffset = {1, 2, 12};
  v->lookAtOffset = {0, 3, 0};
  struct Case {
    const char* name;
    glm::vec3 euler;
  };
  for (const Case& c : {Case{"upright", {0, 180, 0}}, Case{"leaning left", {0, 180, 30}},
                        Case{"leaning right", {0, 180, -45}}}) {
    rocket->transform().SetEulerAngles(c.euler);
    Run(1);
    ExpectNear(CameraAt(), glm::vec3(-1, 2, -12), 1e-4f, c.name);
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(1, 1, 12)), 1e-4f, c.name);
  }
}

TEST_F(VirtualCameraTest, LookAtAimsAtTheTargetPlusOffsetAndKeepsTheLastAimWhenItGoes) {
  auto* planet = world.CreateObject("Planet");
  planet->transform().localPosition = {0, 20, 30};
  VirtualCamera* v = Shot("Landing", {0, 20, 0}, 10);
  v->lookAt = planet;
  v->lookAtOffset = {10, 0, 0};
  Run(1);
  ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(10, 0, 30)), 1e-5f, "aim");
  world.Destroy(planet);
  Run(2);
  ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(10, 0, 30)), 1e-5f, "kept");
}

TEST_F(VirtualCameraTest, TheBrainRunsAfterLateUpdate) {
  struct Mover : engine::Component {
    void LateUpdate() override { transform().localPosition.y += 1.0f; }
  };
  auto* rocket = world.CreateObject("Rocket");
  rocket->AddComponent<Mover>();
  VirtualCamera* v = Shot("Flight", {0, 0, 0}, 10);
  v->follow = rocket;
  v->followOffset = {0, 0, -5};
  Run(3);  // the mover starts on the first frame
  EXPECT_EQ(CameraAt().y, rocket->transform().position().y);
}

TEST_F(VirtualCameraTest, NoiseIsSeededBoundedAndScaledByItsGains) {
  auto noisy = [&](engine::World& w, std::optional<uint64_t> seed, float amplitude, float frequency) {
    auto* v = w.CreateObject("Shaky")->AddComponent<VirtualCamera>();
    v->noise.positionAmplitude = {0.5f, 0.5f, 0.0f};
    v->noise.rotationAmplitude = {2.0f, 0.0f, 1.0f};
    v->noise.frequency = 1.5f;
    v->amplitudeGain = amplitude;
    v->frequencyGain = frequency;
    v->noiseSeed = seed;
    return v;
  };
  auto track = [](VirtualCamera* v, int steps, float dt) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < steps; ++i) {
      v->Step(dt);
      out.push_back(v->pose().position);
    }
    return out;
  };
  engine::World w{1};
  auto a = track(noisy(w, 7, 1.0f, 1.0f), 40, 0.05f);
  auto b = track(noisy(w, 7, 1.0f, 1.0f), 40, 0.05f);
  auto c = track(noisy(w, 8, 1.0f, 1.0f), 40, 0.05f);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  float biggest = 0.0f;
  for (const glm::vec3& p : a) {
    EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
    biggest = std::max(biggest, std::abs(p.x));
  }
  EXPECT_GT(biggest, 0.1f);  // it does shake

  // Twice the amplitude gain: twice the offsets. Twice the frequency gain: the same path in half the time.
  auto doubled = track(noisy(w, 7, 2.0f, 1.0f), 40, 0.05f);
  auto faster = track(noisy(w, 7, 1.0f, 2.0f), 20, 0.05f);
  for (size_t i = 0; i < a.size(); ++i) ExpectNear(doubled[i], a[i] * 2.0f, 1e-5f, "amplitude");
  for (size_t i = 0; i < faster.size(); ++i) ExpectNear(faster[i], a[2 * i + 1], 1e-4f, "frequency");

  // No gain: no shake at all.
  for (const glm::vec3& p : track(noisy(w, 7, 0.0f, 1.0f), 10, 0.05f)) EXPECT_EQ(p, glm::vec3(0.0f));
}

TEST_F(VirtualCameraTest, WithNoLiveCameraTheCameraStaysPut) {
  camera->transform().localPosition = {1, 2, 3};
  VirtualCamera* v = Shot("Only", {5, 5, 5}, 10);
  v->SetEnabled(false);
  Run(2);
  EXPECT_EQ(CameraAt(), glm::vec3(1, 2, 3));
  EXPECT_EQ(brain->activeCamera(), nullptr);
}

}  // namespace
