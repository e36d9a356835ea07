// The six-face sky: the camera sees the face it looks at, the rotation turns the faces round it,
// and tint and exposure scale the colour.
#include "RenderFixture.h"
#include "engine/render/Looks.h"

namespace {

// Puts a camera at the origin looking along +z into a sky of six distinct flat colours, so the
// middle pixel tells which face is in front. Each test changes the sky that the fixture built,
// renders a fresh frame and compares that pixel, or three in one column, with byte values.
const glm::vec4 kFaceColors[6] = {
    {1.0f, 0.0f, 0.0f, 1.0f},  // +x red
    {0.0f, 1.0f, 0.0f, 1.0f},  // -x green
    {1.0f, 1.0f, 1.0f, 1.0f},  // +y white
    {0.2f, 0.2f, 0.2f, 1.0f},  // -y grey
    {0.0f, 0.0f, 1.0f, 1.0f},  // +z blue
    {1.0f, 1.0f, 0.0f, 1.0f},  // -z yellow
};

class SkyRenderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip or fatal failure in the base set-up only returns from that function, so without this
    // check the lines below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();  // at the origin, along +z
    sky = world.CreateObject("Sky")->AddComponent<engine::Sky>();
    sky->mode = engine::SkyMode::Faces;
    for (size_t i = 0; i < 6; ++i) sky->faces[i] = engine::SkyFace::Flat(kFaceColors[i]);
  }
  glm::ivec4 Centre() {
    const app::Image img = RenderFrames(nullptr, 1);
    return glm::ivec4(img.At(img.width / 2, img.height / 2));
  }
  engine::Sky* sky = nullptr;
};

TEST_F(SkyRenderTest, RotationTurnsTheFacesRoundTheCamera) {
  struct Case {
    const char* what;
    glm::vec3 rotation;
    glm::ivec4 seen;
  };
  // Expected bytes are the face colour times 255, so the grey floor's 0.2 gives 51.
  const Case cases[] = {
      {"unturned: the front face", {0, 0, 0}, {0, 0, 255, 255}},
      {"a quarter turn about up brings the left face round", {0, 90, 0}, {0, 255, 0, 255}},
      {"the other way, the right face", {0, -90, 0}, {255, 0, 0, 255}},
      {"half a turn: the back face", {0, 180, 0}, {255, 255, 0, 255}},
      {"tipped forward about x: the top face comes down in front", {90, 0, 0}, {255, 255, 255, 255}},
      {"tipped back: the floor comes up in front", {-90, 0, 0}, {51, 51, 51, 255}},
  };
  for (const Case& c : cases) {
    sky->rotation = c.rotation;
    const glm::ivec4 got = Centre();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.seen[i], 3) << c.what << " channel " << i;
  }
  // Named properties turn it the same way.
  sky->rotation = glm::vec3(0.0f);
  // The last row left a tilt of -90 about x, hence the reset; green can now come only from this
  // property.
  sky->SetFloat("_RotationY", 90.0f);
  EXPECT_NEAR(Centre().g, 255, 3);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/sky-faces.png"));
}

TEST_F(SkyRenderTest, TintAndExposureScaleTheFaces) {
  sky->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1.0f});
  EXPECT_NEAR(Centre().b, 128, 3);
  // The tint still applies, so blue is 255 * 0.5 * 0.5, about 64.
  sky->SetFloat("_Exposure", 0.5f);
  EXPECT_NEAR(Centre().b, 64, 3);
}

TEST_F(SkyRenderTest, AFaceIsAGradientFromItsBottomEdgeToItsTop) {
  // The first colour is the top edge, the second the bottom.
  sky->face(engine::SkyFaceId::Front) = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
  const app::Image img = RenderFrames(nullptr, 1);
  const int x = img.width / 2;
  // Image rows count downwards, so subtracting 300 looks higher up the face.
  const int upper = img.At(x, img.height / 2 - 300).r, middle = img.At(x, img.height / 2).r,
            lower = img.At(x, img.height / 2 + 300).r;
  EXPECT_GT(upper, middle + 30);
  EXPECT_GT(middle, lower + 30);
  EXPECT_NEAR(middle, 128, 4);
}

}  // namespace
