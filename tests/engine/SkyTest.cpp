// The sky as a skybox material: its named properties reach its fields, other names are kept as
// values, and a clone copies every property, so a planet's sky can be swapped in and faded.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Looks.h"

namespace {

engine::Sky* MakeSky(engine::World& w, const char* name) { return w.CreateObject(name)->AddComponent<engine::Sky>(); }

TEST(Sky, NamedPropertiesReadAndWriteTheLook) {
  engine::World world;
  engine::Sky* sky = MakeSky(world, "Sky");
  sky->SetFloat("_Exposure", 0.4f);
  sky->SetFloat("_RotationX", 10.0f);
  sky->SetFloat("_RotationY", 120.0f);
  sky->SetFloat("_RotationZ", -5.0f);
  sky->SetColor("_Tint", {0.15f, 0.15f, 0.15f, 1.0f});
  sky->SetColor("_TopColor", {0, 0, 1, 1});
  sky->SetColor("_HorizonColor", {0, 1, 0, 1});
  sky->SetColor("_BottomColor", {1, 0, 0, 1});
  EXPECT_EQ(sky->exposure, 0.4f);
  EXPECT_EQ(sky->rotation, glm::vec3(10.0f, 120.0f, -5.0f));
  EXPECT_EQ(sky->tint, glm::vec4(0.15f, 0.15f, 0.15f, 1.0f));
  EXPECT_EQ(sky->top, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(sky->horizon, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(sky->bottom, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(sky->GetFloat("_Rotation"), 120.0f);  // the usual name for the turn about up
  EXPECT_EQ(sky->GetFloat("_RotationY"), 120.0f);
  EXPECT_EQ(sky->GetColor("_Tint"), sky->tint);
  EXPECT_TRUE(sky->HasFloat("_Exposure"));
  EXPECT_TRUE(sky->HasColor("_Tint"));

  EXPECT_FALSE(sky->HasFloat("_Haze"));
  EXPECT_EQ(sky->GetFloat("_Haze"), 0.0f);
  sky->SetFloat("_Haze", 0.3f);
  sky->SetColor("_GroundColor", {0.2f, 0.1f, 0.0f, 1.0f});
  EXPECT_TRUE(sky->HasFloat("_Haze"));
  EXPECT_EQ(sky->GetFloat("_Haze"), 0.3f);
  EXPECT_EQ(sky->GetColor("_GroundColor"), glm::vec4(0.2f, 0.1f, 0.0f, 1.0f));
  EXPECT_EQ(sky->GetColor("_Nothing"), glm::vec4(0.0f));
}

TEST(Sky, ACloneCopiesEveryProperty) {
  engine::World world;
  engine::Sky* planetSky = MakeSky(world, "PlanetSky");
  planetSky->mode = engine::SkyMode::Faces;
  planetSky->top = {0.1f, 0.2f, 0.3f, 1.0f};
  planetSky->horizon = {0.4f, 0.5f, 0.6f, 1.0f};
  planetSky->bottom = {0.7f, 0.8f, 0.9f, 1.0f};
  for (int i = 0; i < 6; ++i)
    planetSky->faces[static_cast<size_t>(i)] = {glm::vec4(0.1f * static_cast<float>(i), 0.0f, 0.5f, 1.0f),
                                                glm::vec4(0.0f, 0.1f * static_cast<float>(i), 0.2f, 1.0f)};
  planetSky->tint = {0.5f, 0.6f, 0.7f, 0.8f};
  planetSky->exposure = 1.3f;
  planetSky->rotation = {5.0f, 200.0f, 1.0f};
  planetSky->SetFloat("_Haze", 0.25f);
  planetSky->SetColor("_GroundColor", {1, 1, 0, 1});

  engine::Sky* scene = MakeSky(world, "SceneSky");
  scene->SetFloat("_Stale", 9.0f);  // what the scene's sky had before is replaced, not merged
  scene->SetEnabled(false);
  scene->CopyFrom(*planetSky);
  EXPECT_EQ(scene->mode, planetSky->mode);
  EXPECT_EQ(scene->top, planetSky->top);
  EXPECT_EQ(scene->horizon, planetSky->horizon);
  EXPECT_EQ(scene->bottom, planetSky->bottom);
  EXPECT_EQ(scene->faces, planetSky->faces);
  EXPECT_EQ(scene->tint, planetSky->tint);
  EXPECT_EQ(scene->exposure, planetSky->exposure);
  EXPECT_EQ(scene->rotation, planetSky->rotation);
  EXPECT_EQ(scene->floats, planetSky->floats);
  EXPECT_EQ(scene->colors, planetSky->colors);
  EXPECT_FALSE(scene->HasFloat("_Stale"));
  EXPECT_FALSE(scene->enabled()) << "the component's own switch is not a look property";

  // The clone is a copy: turning it leaves the planet's sky as it was.
  scene->SetFloat("_RotationY", 0.0f);
  EXPECT_EQ(planetSky->rotation.y, 200.0f);
}

}  // namespace
