// Mesh renderers: submeshes with a material each, per-slot overrides that belong to one renderer
// (the shared materials and every other renderer stay as they were), and world bounds.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"

using engine::MeshRenderer;

namespace {

// Each call makes a separate material, so renderers share one only when they are handed the same
// pointer.
std::shared_ptr<engine::Material> MaterialOf(glm::vec4 color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  return m;
}

// A fuel tank: shell (slot 0), liquid (slot 1), stripe (slot 2).
std::shared_ptr<engine::Mesh> TankMesh() {
  // The order of the AddSubMesh calls decides the slot numbers the tests use. The stripe spans 0.4
  // to 0.6 in height, inside the shell's -1 to 1, so it widens the bounds but does not raise them.
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->AddSubMesh(*engine::meshes::Cylinder(0.5f, 2.0f, 12));
  mesh->AddSubMesh(*engine::meshes::Cylinder(0.45f, 1.8f, 12));
  mesh->AddSubMesh(*engine::meshes::Box({1.1f, 0.2f, 1.1f}), glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}));
  return mesh;
}

// googletest builds a new fixture for each test, so a change made to the materials or the world in
// one test does not reach the next.
struct MeshRendererTest : ::testing::Test {
  engine::World world{5};
  std::shared_ptr<engine::Mesh> mesh = TankMesh();
  std::vector<std::shared_ptr<engine::Material>> materials = {
      MaterialOf({0.9f, 0.9f, 0.9f, 1.0f}), MaterialOf({0.1f, 0.8f, 0.2f, 1.0f}), MaterialOf({0.2f, 0.2f, 0.9f, 1.0f})};

  // Tanks made here share one mesh and the same three materials, so a colour written to a material
  // instead of to a renderer would show on the others.
  MeshRenderer* Tank(const char* name) {
    auto* r = world.CreateObject(name)->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterials = materials;
    return r;
  }
};

TEST_F(MeshRendererTest, SubMeshesAreIndexRangesOfOneMesh) {
  ASSERT_EQ(mesh->subMeshCount(), 3);
  // Adding up the counts proves the ranges follow on from each other with no gap or overlap, and
  // the total must then use up the whole index list.
  uint32_t next = 0;
  for (int i = 0; i < 3; ++i) {
    const engine::SubMesh sub = mesh->SubMeshAt(i);
    EXPECT_EQ(sub.indexStart, next) << i;
    EXPECT_GT(sub.indexCount, 0u) << i;
    next += sub.indexCount;
  }
  EXPECT_EQ(next, mesh->indices.size());
  // Indices refer to the merged vertex list, so each part's own numbering has to be shifted when
  // it is added. ASSERT stops at the first bad index instead of reporting each one.
  for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
  // Asking for the slot one past the end gives an empty range, not an error.
  EXPECT_EQ(mesh->SubMeshAt(3).indexCount, 0u);
  EXPECT_EQ(mesh->boundsMin.x, -0.55f);  // the stripe sticks out
  EXPECT_EQ(mesh->boundsMax.y, 1.0f);

  // A plain mesh is one submesh over everything.
  auto box = engine::meshes::Box();
  EXPECT_EQ(box->subMeshCount(), 1);
  EXPECT_EQ(box->SubMeshAt(0).indexCount, box->indices.size());
}

TEST_F(MeshRendererTest, EachSlotDrawsItsOwnMaterialFallingBackToTheSharedOne) {
  MeshRenderer* r = Tank("tank");
  EXPECT_EQ(r->slotCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r->color(i), materials[static_cast<size_t>(i)]->color) << i;
  // Two entries for three slots cover both ways of falling back: slot 0 has a null entry and slot
  // 2 has none, so both take sharedMaterial, while slot 1 keeps its own.
  r->sharedMaterials = {nullptr, materials[1]};
  r->sharedMaterial = materials[2];
  EXPECT_EQ(r->color(0), materials[2]->color);
  EXPECT_EQ(r->color(1), materials[1]->color);
  EXPECT_EQ(r->color(2), materials[2]->color);
  r->sharedMaterial.reset();
  // With neither a slot material nor a shared one left, the colour is plain white.
  EXPECT_EQ(r->color(2), glm::vec4(1.0f));
}

TEST_F(MeshRendererTest, BlinkingOneRendererLeavesAnotherWithTheSameMaterialUnchanged) {
  MeshRenderer* mine = Tank("player tank");
  MeshRenderer* theirs = Tank("rival tank");
  const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  // Copied by value before the blink starts, so it stays a sound reference even if the material
  // itself were changed.
  const glm::vec4 liquid = materials[1]->color;

  // The low-fuel blink: slot 1 of one tank yo-yos to red.
  auto blink =
      engine::Tweens(world)
          .Color([mine] { return mine->color(1); }, [mine](glm::vec4 c) { mine->SetSlotColor(1, c); }, red, 0.5f)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetEase(engine::Ease::InOutSine)
          .SetTarget(mine);
  // Ten ticks of 0.125 s make 1.25 s, or two and a half legs of 0.5 s. That leaves the yo-yo
  // between its ends; after a whole number of back-and-forths the colour would equal the liquid's
  // again and the check after the loop would fail.
  for (int i = 0; i < 10; ++i) {
    world.Tick(0.125);
    ASSERT_EQ(theirs->color(1), liquid) << "frame " << i;
    ASSERT_EQ(mine->color(0), materials[0]->color);
    ASSERT_EQ(mine->color(2), materials[2]->color);
  }
  EXPECT_NE(mine->color(1), liquid);
  EXPECT_EQ(materials[1]->color, liquid);

  // Refuelled: what blinked is reset through the same override.
  blink.Kill();
  // The tween has to be killed first, since a running one would set the override again on its next
  // step.
  mine->ClearSlotColor(1);
  EXPECT_EQ(mine->color(1), liquid);
  EXPECT_FALSE(mine->HasSlotColor(1));
}

TEST_F(MeshRendererTest, OverridesStackSlotThenRendererThenMaterial) {
  MeshRenderer* r = Tank("tank");
  r->colorOverride = glm::vec4(0.5f);
  r->emissionOverride = glm::vec3(0.1f);
  r->SetSlotColor(2, {0, 0, 0, 1});
  r->SetSlotEmission(0, glm::vec3(0.7f));
  // Slot 0 has no colour of its own, so the renderer's 0.5 wins over its material. Slot 2 has one
  // and ignores the 0.5. Emission goes by the same order.
  EXPECT_EQ(r->color(0), glm::vec4(0.5f));
  EXPECT_EQ(r->color(2), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(r->emission(0), glm::vec3(0.7f));
  EXPECT_EQ(r->emission(1), glm::vec3(0.1f));
  r->SetSlotColor(-1, glm::vec4(3.0f));  // ignored
  r->ClearSlotColor(9);                  // nothing there: ignored
  // This drops slot colours and slot emissions together but leaves the renderer-wide overrides,
  // which is why the values below return to 0.5 and 0.1 and not to the materials'.
  r->ClearSlotOverrides();
  EXPECT_EQ(r->color(2), glm::vec4(0.5f));
  EXPECT_EQ(r->emission(0), glm::vec3(0.1f));
  EXPECT_EQ(r->color(), r->color(0));
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
  struct Case {
    const char* what;
    glm::vec3 position, euler, scale;
    glm::vec3 min, max;
  };
  // A 2 x 4 x 2 box.
  const std::vector<Case> cases = {
      {"at rest", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {-1, -2, -1}, {1, 2, 1}},
      {"moved", {3, 1, 0}, {0, 0, 0}, {1, 1, 1}, {2, -1, -1}, {4, 3, 1}},
      {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 0.5f, 1}, {-2, -1, -1}, {2, 1, 1}},
      {"lying on its side", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {-2, -1, -1}, {2, 1, 1}},
  };
  // The box reaches 1, 2 and 1 from its centre. Scaling by (2, 0.5, 1) makes that 2, 1 and 1. A
  // quarter turn about z swaps the x and y reach, which also gives 2, 1 and 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* go = world.CreateObject("box");
    go->transform().localPosition = c.position;
    go->transform().SetLocalEulerAngles(c.euler);
    go->transform().localScale = c.scale;
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = engine::meshes::Box({2, 4, 2});
    const engine::Bounds b = r->bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.min[i], c.min[i], 1e-5f) << i;
      EXPECT_NEAR(b.max[i], c.max[i], 1e-5f) << i;
    }
  }
  // Under a parent, and without a mesh: a point at the object.
  auto* parent = world.CreateObject("parent");
  parent->transform().localPosition = {10, 0, 0};
  auto* child = world.CreateObject("child", &parent->transform());
  child->transform().localPosition = {0, 5, 0};
  auto* empty = child->AddComponent<MeshRenderer>();
  // The parent's (10, 0, 0) and the child's (0, 5, 0) add up to the centre, and the size is zero,
  // so code that reads bounds gets usable numbers without a mesh.
  EXPECT_EQ(empty->bounds().center(), glm::vec3(10, 5, 0));
  EXPECT_EQ(empty->bounds().size(), glm::vec3(0.0f));
}

}  // namespace
