// The analytics stand-ins: each event is one JSON line of the event log with its service, name,
// level field and parameters, a debug log line, and a captured record; the second service's
// dependency check answers on its worker.
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "../engine/TempDir.h"
#include "core/ProcessReset.h"
#include "engine/Log.h"
#include "platform/EventLog.h"
#include "platform/analytics/AnalyticsCapture.h"
#include "platform/analytics/MetricsService.h"
#include "platform/analytics/PublisherEvents.h"

namespace {

using nlohmann::json;
using platform::AnalyticsParams;

// The event log and both services are reached through static calls, so what one test leaves in
// them would be seen by the next. Resetting in constructor and destructor means a test starts
// fresh whatever ran before it.
class AnalyticsStandInTest : public ::testing::Test {
 protected:
  AnalyticsStandInTest() { testing_support::ResetProcessState(); }
  ~AnalyticsStandInTest() override { testing_support::ResetProcessState(); }

  // Parses the file line by line, so a blank line or an event spread over two lines makes
  // json::parse throw and the test fail. A file that cannot be opened gives an empty list.
  std::vector<json> FileLines() {
    std::vector<json> lines;
    std::ifstream in(platform::EventLog::file());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
};

// Starts from an object, so an empty list gives {} and not null; a key given twice keeps its last
// value.
AnalyticsParams Params(std::initializer_list<std::pair<const char*, AnalyticsParams>> entries) {
  AnalyticsParams p = AnalyticsParams::object();
  for (auto& [k, v] : entries) p[k] = v;
  return p;
}

TEST_F(AnalyticsStandInTest, EveryEventIsOneLineWithItsFields) {
  testing_support::TempDir dir;
  // Set before the first event, since the file is expected to hold all five.
  platform::EventLog::SetFolder(dir.path());
  engine::LogCapture log;

  platform::PublisherEvents::CustomEvent("rw_tapped", 4, Params({{"source", "FreeSkill"}}));
  platform::PublisherEvents::CustomEvent("idle_panel_visit", 1);
  platform::PublisherEvents::CustomEvent("int_tapped", 2, AnalyticsParams::object());  // empty set: none
  platform::MetricsService::LogEvent("levelcompleted30");
  platform::MetricsService::LogEvent("ad_impression", Params({{"value", 0.0125}, {"currency", "USD"}}));

  // Compared as parsed JSON: the order of events counts, the order of keys within one does not. A
  // field that does not apply must be absent, not null or empty, as with level for the metrics
  // service and params for int_tapped.
  const std::vector<json> expected = {
      {{"service", "publisher"}, {"event", "rw_tapped"}, {"level", 4}, {"params", {{"source", "FreeSkill"}}}},
      {{"service", "publisher"}, {"event", "idle_panel_visit"}, {"level", 1}},
      {{"service", "publisher"}, {"event", "int_tapped"}, {"level", 2}},
      {{"service", "metrics"}, {"event", "levelcompleted30"}},
      {{"service", "metrics"}, {"event", "ad_impression"}, {"params", {{"value", 0.0125}, {"currency", "USD"}}}},
  };
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(platform::EventLog::Recent(), expected);
  EXPECT_TRUE(log.Contains("analytics [publisher] rw_tapped level=4 {\"source\":\"FreeSkill\"}"));
  EXPECT_TRUE(log.Contains("analytics [metrics] levelcompleted30"));
}

TEST_F(AnalyticsStandInTest, ACaptureKeepsTheParametersInTheOrderSent) {
  platform::AnalyticsCapture capture;
  AnalyticsParams p = AnalyticsParams::object();
  p["ad_platform"] = "x";
  p["ad_source"] = "y";
  p["currency"] = "USD";
  platform::MetricsService::LogEvent("ad_impression", p);
  const auto records = capture.Records();
  // Stops here on a wrong count, because records[0] is read next.
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> keys;
  for (auto it = records[0].params.begin(); it != records[0].params.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "currency"}));
}

TEST_F(AnalyticsStandInTest, EventsWithoutANameAreDropped) {
  platform::AnalyticsCapture capture;
  engine::LogCapture log;
  platform::PublisherEvents::CustomEvent("", 3);
  platform::MetricsService::LogEvent("");
  EXPECT_TRUE(capture.Records().empty());
  EXPECT_TRUE(log.Contains("without a name"));
}

TEST_F(AnalyticsStandInTest, TheDependencyCheckAnswersOnItsWorker) {
  for (auto status : {platform::DependencyStatus::Available, platform::DependencyStatus::UnavailableMissing}) {
    SCOPED_TRACE(platform::MetricsService::StatusName(status));
    platform::MetricsService::Reset();
    platform::MetricsService::SetSimulatedStatus(status);
    std::thread::id answeredOn;
    // Starts as a status neither pass simulates, so a callback that never ran fails the
    // comparison; the thread check alone would pass on a default thread id.
    platform::DependencyStatus answered = platform::DependencyStatus::UnavailableOther;
    platform::MetricsService::CheckDependencies([&](platform::DependencyStatus s) {
      answeredOn = std::this_thread::get_id();
      answered = s;
    });
    // The callback writes to this pass's locals by reference from another thread, so the wait must
    // come before they are read and before they go out of scope.
    platform::MetricsService::WaitForDependencyCheck();
    EXPECT_EQ(answered, status);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
  }
}

}  // namespace
