// An object's active and on-its-way-out state follows every change above it at once, even
// though it is worked out once and kept between changes; the UI's view of an object's parts
// follows its components the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/UiTestKit.h"
#include "engine/World.h"

namespace {

struct Chain {
  engine::GameObject* top;
  engine::GameObject* middle;
  engine::GameObject* leaf;
  engine::GameObject* aside;  // a root of its own to move things under
};

TEST(HierarchyStateTest, AnObjectsStateFollowsEachChangeAboveItRightAfterItWasRead) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, Chain&)> change;
    bool active;
    bool queued;
  };
  const Case cases[] = {
      {"nothing changes", [](engine::World&, Chain&) {}, true, false},
      {"the top goes inactive", [](engine::World&, Chain& c) { c.top->SetActive(false); }, false, false},
      {"the middle goes inactive", [](engine::World&, Chain& c) { c.middle->SetActive(false); }, false, false},
      {"moved under an inactive root",
       [](engine::World&, Chain& c) {
         c.aside->SetActive(false);
         c.middle->transform().SetParent(&c.aside->transform());
       },
       false, false},
      {"moved out from under an inactive top",
       [](engine::World&, Chain& c) {
         c.top->SetActive(false);
         (void)c.leaf->activeInHierarchy();
         c.leaf->transform().SetParent(&c.aside->transform());
       },
       true, false},
      {"the top is destroyed", [](engine::World& w, Chain& c) { w.Destroy(c.top); }, true, true},
      {"moved out from under a destroyed top",
       [](engine::World& w, Chain& c) {
         w.Destroy(c.top);
         (void)c.leaf->destroyQueued();
         c.leaf->transform().SetParent(&c.aside->transform());
       },
       true, false},
      {"moved under a destroyed root",
       [](engine::World& w, Chain& c) {
         w.Destroy(c.aside);
         c.middle->transform().SetParent(&c.aside->transform());
       },
       true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::World world;
    Chain c;
    c.top = world.CreateObject("top");
    c.middle = world.CreateObject("middle", &c.top->transform());
    c.leaf = world.CreateObject("leaf", &c.middle->transform());
    c.aside = world.CreateObject("aside");
    ASSERT_TRUE(c.leaf->LiveAndActive());  // read once before the change, so a kept answer would show
    k.change(world, c);
    EXPECT_EQ(c.leaf->activeInHierarchy(), k.active);
    EXPECT_EQ(c.leaf->destroyQueued(), k.queued);
    EXPECT_EQ(c.leaf->LiveAndActive(), k.active && !k.queued);
  }
}

// Reads its object's state from the callbacks of the end-of-frame flush.
class StateProbe : public engine::Component {
 public:
  StateProbe(bool* live, bool* queued) : live_(live), queued_(queued) {}
  void OnDisable() override { *live_ = gameObject()->LiveAndActive(); }
  void OnDestroy() override { *queued_ = gameObject()->destroyQueued(); }

 private:
  bool* live_;
  bool* queued_;
};

TEST(HierarchyStateTest, AChildTakenWithItsParentReadsAsOnItsWayOutInItsOwnCallbacks) {
  engine::World world;
  engine::GameObject* parent = world.CreateObject("parent");
  engine::GameObject* child = world.CreateObject("child", &parent->transform());
  bool live = true, queued = false;
  child->AddComponent<StateProbe>(&live, &queued);
  world.Tick(1.0 / 30.0);
  EXPECT_TRUE(child->LiveAndActive());
  world.Destroy(parent);
  world.Tick(1.0 / 30.0);
  EXPECT_FALSE(live);
  EXPECT_TRUE(queued);
}

TEST(HierarchyStateTest, TheUiDrawsWhatAnObjectHoldsNowAfterItsComponentsChange) {
  uitest::UiWorld u;
  engine::GameObject* canvas = u.MakeCanvas("Canvas");
  engine::GameObject* element = u.Element("Badge", canvas);
  auto frame = [&] {
    u.world.Tick(1.0 / 30.0);
    return u.ui.drawList().items.size();
  };
  EXPECT_EQ(frame(), 0u);
  auto* image = element->AddComponent<engine::Image>();
  EXPECT_EQ(frame(), 1u) << "an image added after a pass";
  image->SetEnabled(false);
  EXPECT_EQ(frame(), 0u) << "switched off";
  image->SetEnabled(true);
  EXPECT_EQ(frame(), 1u) << "switched back on";
  u.world.Destroy(image);
  EXPECT_EQ(frame(), 0u) << "removed";
  engine::GameObject* other = u.Element("Other", canvas);
  other->AddComponent<engine::Image>();
  u.world.Destroy(element);
  EXPECT_EQ(frame(), 1u) << "the destroyed one gone, the other drawn";
  // Objects made after others were destroyed take over what the UI kept for those, and must
  // read as what they hold themselves: three labels where images had been.
  for (int i = 0; i < 3; ++i) u.Element("Label" + std::to_string(i), canvas)->AddComponent<engine::Label>()->text = "x";
  u.world.Destroy(other);
  frame();  // goes at the end of this frame
  frame();
  size_t labels = 0;
  for (const auto& item : u.ui.drawList().items) labels += item.kind == engine::UIDrawItem::Kind::Text ? 1 : 0;
  EXPECT_EQ(labels, 3u);
  EXPECT_EQ(u.ui.drawList().items.size(), 3u);
}

}  // namespace
