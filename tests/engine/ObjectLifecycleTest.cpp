#include <gtest/gtest.h>

#include "engine/World.h"

TEST(ObjectLifecycle, Placeholder) {
  engine::World w;
  auto* go = w.CreateObject("a");
  EXPECT_EQ(go->name(), "a");
}
