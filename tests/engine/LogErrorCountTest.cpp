// Counting logged errors: only lines at error level or above count, the first is kept, and
// nothing is counted once the counter is gone.
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

TEST(LogErrorCount, CountsErrorsAndKeepsTheFirst) {
  engine::LogErrorCount count;
  engine::Log().info("fine");
  engine::Log().warn("odd but fine");
  EXPECT_EQ(count.errors(), 0);
  EXPECT_EQ(count.first(), "");
  engine::Log().error("broken {}", 1);
  engine::Log().critical("broken {}", 2);
  EXPECT_EQ(count.errors(), 2);
  EXPECT_EQ(count.first(), "broken 1");
}

TEST(LogErrorCount, StopsCountingWhenGone) {
  engine::LogErrorCount outer;
  { engine::LogErrorCount inner; }
  engine::Log().error("after the inner one");
  EXPECT_EQ(outer.errors(), 1);
}

}  // namespace
