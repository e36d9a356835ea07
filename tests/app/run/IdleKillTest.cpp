// The idle economy's actions each commit the store at once: a run killed right after a level's
// first-frame credit keeps every moved date with its credit, and one killed right after a paid
// claim-all keeps the wallet's gain with the emptied boxes; the restart neither pays again nor
// loses anything.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/ScopedTimeZone.h"
#include "world/IdleAllCashBoxesController.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "tests/app/GameRunFixture.h"
#include "world/PlanetsCanvasController.h"

using namespace std::chrono;

namespace {

class IdleKillTest : public GameRunFixture {
 protected:
  static constexpr const char* kStart = "07/14/2026 12:00:00 PM";

  // Runs `play` in a child process that kills itself with SIGKILL when it returns; true when the
  // child died that way.
  bool RunAndKill(const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) {
      play();
      raise(SIGKILL);
      _exit(3);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  std::string Saved(const std::string& key) {
    engine::PrefsStore saved(dir.path() / "prefs.db");
    return saved.GetString(key, "none");
  }

  testing_support::ScopedTimeZone zone;
};

TEST_F(IdleKillTest, AKillAfterTheFirstFrameCreditOrAClaimAllLosesAndDoublesNothing) {
  const auto start = *engine::ParseDate(kStart);
  {
    engine::PrefsStore save(dir.path() / "prefs.db");
    save.SetInt("currentPlanet", 2);
    save.SetInt("targetPlanet", 3);
    save.SetInt("Claim", 1);
    for (int p = 0; p < 3; ++p) save.SetString(std::to_string(p) + "lastLiftOffDate", engine::FormatDate(start - 500s));
    save.Save();
  }
  startClock = kStart;

  // 500 s closed: planets 0, 1 and 2 (cycles of 90, 135 and 180 s) flew 5, 3 and 2 missions.
  ASSERT_TRUE(RunAndKill([&] {
    Start();
    RunFrames(2);
  }));
  EXPECT_EQ(Saved("0Dollar"), "500");
  EXPECT_EQ(Saved("1Dollar"), "540");
  EXPECT_EQ(Saved("2Dollar"), "648");
  EXPECT_EQ(Saved("0lastLiftOffDate"), engine::FormatDate(start - 50s)) << "the date moved with its credit";

  // The restart at the same moment owes nothing more; then a claim-all is paid and the run killed.
  const std::string walletBefore = Saved("totalCurrency");
  ASSERT_TRUE(RunAndKill([&] {
    Start();
    RunFrames(2);
    auto* panel = w().FindObjectOfType<Quillmark::PlanetsCanvasController>(true);
    auto* list = w().FindObjectOfType<Quillmark::Economy::IdleAllCashBoxesController>(true);
    if (!panel || !list) return;
    panel->OpenPopup();
    if (list->claimAllTotalAmount() != 2 * (500 + 540 + 648)) return;  // a doubled credit: the checks below fail
    list->ClaimAllCashBoxes2XRw();
    for (int i = 0; i < 90 && engine::PrefsStore::Instance().GetString("2Dollar") != "0"; ++i) RunFrames(1);
  }));
  const int64_t before = walletBefore == "none" ? 0 : std::stoll(walletBefore);
  EXPECT_EQ(std::stoll(Saved("totalCurrency")), before + 2 * (500 + 540 + 648));
  EXPECT_EQ(Saved("0Dollar"), "0");
  EXPECT_EQ(Saved("1Dollar"), "0");
  EXPECT_EQ(Saved("2Dollar"), "0");

  // And the next start pays nothing twice.
  Start();
  RunFrames(2);
  EXPECT_EQ(engine::PrefsStore::Instance().GetString("0Dollar"), "0");
}

}  // namespace
