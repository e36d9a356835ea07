#include "app/run/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/run/AutoplayMoves.h"
#include "app/script/ScriptProbes.h"
#include "engine/World.h"

namespace app {

namespace {

using autoplay::Move;

// How long a press on a result screen is given to show before the driver presses again.
constexpr int64_t kPressPatience = 90;
// How long a landing may take to announce the new planet before the driver goes on anyway.
constexpr int64_t kLandingPatience = 30 * 30;
// The most modules bought a level: the desk has 12 cells, and a shop that never says no must not
// keep the driver buying.
constexpr int kMaxBuys = 12;

// Steering: the lean asked for, in degrees per world unit the rocket is off the target's x, and
// the steepest lean a plain player would hold.
constexpr float kLeanPerUnit = 0.6f;
constexpr float kMaxLean = 20.0f;
constexpr float kSwerveRange = 90.0f;  // the steering angle from one screen edge to the other
// The pointer stays this far from the screen's sides; at a side it lets go and presses again
// in the middle, as a thumb would.
constexpr float kPointerMargin = 80.0f;

// "6:Booster 2,10:Booster 2" -> {{6, "Booster 2"}, {10, "Booster 2"}}; "none" or "missing" -> {}.
std::vector<std::pair<int, std::string>> Cells(const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const auto colon = item.find(':');
    if (colon == std::string::npos) continue;
    int index = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + colon, index);
    if (ec != std::errc() || end != item.data() + colon) continue;
    out.emplace_back(index, item.substr(colon + 1));
  }
  return out;
}

// "Booster 2" -> 2; 0 for a cell without a level (a loot box).
int LevelOf(const std::string& shows) {
  const auto space = shows.rfind(' ');
  if (space == std::string::npos) return 0;
  int level = 0;
  std::from_chars(shows.data() + space + 1, shows.data() + shows.size(), level);
  return level;
}

bool IsBooster(const std::string& shows) { return shows.rfind("Booster ", 0) == 0; }

std::string Cell(int index) { return std::string(autoplay::kDeskCellPrefix) + std::to_string(index); }

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

}  // namespace

std::string FormatAutoplayLevel(const AutoplayLevel& l) {
  std::ostringstream s;
  s << "autoplay: level " << l.number << " planet " << l.planet << " " << l.outcome << " score " << l.score
    << " earnings " << l.earnings << " frames " << l.frames;
  return s.str();
}

Autoplay::Autoplay(AutoplaySettings settings, ScriptRunner::Hooks hooks, const ScriptProbes* probes,
                   std::ostream& out)
    : settings_(settings), hooks_(hooks), probes_(probes), out_(out) {
  hands_ = std::make_unique<ScriptRunner>(std::vector<std::string>{}, "autoplay", std::move(hooks), probes);
}

Autoplay::~Autoplay() = default;

std::string Autoplay::Read(engine::World& w, const std::string& key) const {
  std::string v;
  if (!probes_ || !probes_->Read(w, key, v)) return "missing";
  return v;
}

int64_t Autoplay::ReadNumber(engine::World& w, const std::string& key) const {
  const std::string v = Read(w, key);
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  return ec == std::errc() ? n : 0;
}

void Autoplay::Do(const std::string& command) { hands_->Append(command); }

bool Autoplay::Press(engine::World& w, Move move) {
  const autoplay::Press& p = autoplay::PressFor(move);
  if (!p.button.empty()) {
    const std::string state = Read(w, "button." + std::string(p.button));
    if (state == "on") {
      Do("click " + std::string(p.button));
      return true;
    }
    if (state == "off") return false;  // there, but it would not answer yet
    if (Read(w, "object." + std::string(p.button)) != "missing") return false;  // hidden for now
  }
  if (p.action.empty()) return false;
  Do("call " + std::string(p.action));
  return true;
}

void Autoplay::StartLevel(engine::World& w) {
  phase_ = Phase::Desk;
  phaseFrames_ = levelFrames_ = 0;
  level_ = {};
  // The level as the publisher is told it: one more than the levels completed so far.
  level_.number = static_cast<int>(std::max<int64_t>(1, ReadNumber(w, "store.lift_off_success")));
  landingsAtStart_ = ReadNumber(w, "raised.OnRocketLandedPlanet");
  discoveredAtStart_ = ReadNumber(w, "raised.OnNewPlanetDiscovered");
  buildsAtStart_ = ReadNumber(w, "levelBuilds");
  buys_ = 0;
  refused_.clear();
  lastTry_.clear();
  held_ = false;
  claimed_ = upgraded_ = reported_ = false;
  pressedAt_ = -1000;
  started_ = true;
}

void Autoplay::EndLevel(engine::World& w, const std::string& outcome) {
  if (held_) Do("up");
  held_ = false;
  level_.outcome = outcome;
  level_.score = ReadNumber(w, "flight.score");
  level_.frames = levelFrames_;
  phase_ = Phase::Ended;
  phaseFrames_ = 0;
  ++played_;
  if (outcome == "fail") ++fails_;
  else if (outcome == "landed") ++landings_;
  else ++successes_;
  // A fail has no claim to wait for: its line is complete now.
  if (outcome == "fail") Report(w);
}

void Autoplay::Report(engine::World& w) {
  if (reported_) return;
  reported_ = true;
  level_.earnings = ReadNumber(w, "store.totalCurrency") - moneyAtLaunch_;
  bestPlanet_ = std::max(bestPlanet_, static_cast<int>(ReadNumber(w, "store.currentPlanet")));
  out_ << FormatAutoplayLevel(level_) << "\n";
}

bool Autoplay::BeforeFrame(engine::World& w) {
  if (!stall_.empty()) return false;
  if (errors_.errors() > 0) return false;
  if (hands_->failed()) {
    stall_ = "a gesture failed: " + hands_->error();
    return false;
  }
  if (hands_->Idle()) {
    if (played_ >= settings_.levels && (phase_ != Phase::Ended || reported_)) return false;
    const std::string state = Read(w, "gameState");
    if (!started_ && state == "Ingame") StartLevel(w);
    if (started_) {
      switch (phase_) {
        case Phase::Desk:
          if (state == "Success" || state == "Fail") {
            EndLevel(w, state == "Fail" ? "fail" : "success");
          } else if (!DeskStep(w)) {
            moneyAtLaunch_ = ReadNumber(w, "store.totalCurrency");
            level_.planet = static_cast<int>(ReadNumber(w, "planets.target"));
            if (Press(w, Move::Launch)) {
              Do("frames 2");
              phase_ = Phase::Flight;
            }
          }
          break;
        case Phase::Flight:
          if (state == "Success" || state == "Fail") EndLevel(w, state == "Fail" ? "fail" : "success");
          else if (ReadNumber(w, "raised.OnRocketLandedPlanet") > landingsAtStart_) EndLevel(w, "landed");
          else FlightStep(w);
          break;
        case Phase::Ended:
          EndedStep(w);
          break;
      }
    }
    if (hands_->Idle()) Do("frames 1");
  }
  if (!hands_->BeforeFrame(w)) {
    if (hands_->failed()) stall_ = "a gesture failed: " + hands_->error();
    return stall_.empty() && !hands_->Idle();
  }
  ++phaseFrames_;
  ++levelFrames_;
  ++totalFrames_;
  if (phaseFrames_ > settings_.stallFrames) {
    std::ostringstream why;
    why << (phase_ == Phase::Ended ? "no next level" : "no level end") << " within " << settings_.stallFrames
        << " frames (level " << level_.number << ", gameState " << Read(w, "gameState") << ", flight.state "
        << Read(w, "flight.state") << ", upgradePanel " << Read(w, "upgradePanel") << ")";
    stall_ = why.str();
  }
  return true;
}

// One thing on the desk: a buy, a merge or an attach. False once there is nothing left to do
// but launch.
bool Autoplay::DeskStep(engine::World& w) {
  if (Read(w, "flight.state") != "pad") return false;
  const std::string desk = Read(w, "deskCells");
  // What the last drag did: a desk that did not change turned it down.
  if (!lastTry_.empty()) {
    if (desk == deskBefore_) refused_.insert(lastTry_);
    lastTry_.clear();
  }
  const auto cells = Cells(desk);

  // Buy while it can be paid and a cell is free.
  if (buys_ < kMaxBuys && static_cast<int>(cells.size()) < autoplay::kDeskCells) {
    if (Press(w, Move::Buy)) {
      ++buys_;
      Do("wait 0.5");
      return true;
    }
  }

  auto tryDrag = [&](const std::string& key, const std::string& from, const std::string& to) {
    glm::vec2 a, b;
    if (!hooks_.locateObject || !hooks_.locateObject(w, from, a) || !hooks_.locateObject(w, to, b)) {
      refused_.insert(key);
      return false;
    }
    lastTry_ = key;
    deskBefore_ = desk;
    Do("dragobj " + from + " " + to + " 0.3");
    Do("wait 0.5");
    return true;
  };

  // Merge two equal modules, the lowest first.
  std::vector<std::pair<int, std::string>> sorted = cells;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return LevelOf(a.second) < LevelOf(b.second); });
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (LevelOf(sorted[i].second) == 0 || refused_.count("merge " + sorted[i].second)) continue;
    for (size_t j = i + 1; j < sorted.size(); ++j)
      if (sorted[j].second == sorted[i].second)
        if (tryDrag("merge " + sorted[i].second, Cell(sorted[i].first), Cell(sorted[j].first))) return true;
  }

  // Attach the best booster on the desk to a free mount.
  const std::pair<int, std::string>* best = nullptr;
  for (const auto& c : cells)
    if (IsBooster(c.second) && (!best || LevelOf(c.second) > LevelOf(best->second))) best = &c;
  if (best)
    for (std::string_view name : autoplay::kBoosterMounts) {
      const std::string mount(name);
      const std::string key = "mount " + mount;
      if (refused_.count(key) || Read(w, "rocket." + mount) != "Booster") continue;
      if (tryDrag(key, Cell(best->first), std::string(autoplay::kRocketCellPrefix) + mount)) return true;
    }
  return false;
}

// One frame of flight: boost until the heat alert, and steer toward the target planet.
void Autoplay::FlightStep(engine::World& w) {
  const std::string flight = Read(w, "flight.state");
  if (flight != "flying") {
    if (held_) Do("up");
    held_ = false;
    return;
  }
  const bool hot = Read(w, "flight.heatAlert") == "shown" || Read(w, "flight.overheated") == "true";
  if (held_ && hot) {
    Do("up");
    held_ = false;
    return;
  }
  if (!held_) {
    if (hot) return;
    pointerX_ = autoplay::kBoostX;
    Do("down " + Number(pointerX_) + " " + Number(autoplay::kBoostY));
    held_ = true;
    return;
  }
  // Steer: a lean toward the target's x, as steep as the distance asks.
  float x = 0.0f, y = 0.0f, targetX = 0.0f, swerve = 0.0f, sensitivity = 2.0f;
  if (std::sscanf(Read(w, "flight.position").c_str(), "%f %f", &x, &y) != 2 ||
      std::sscanf(Read(w, "planets.targetX").c_str(), "%f", &targetX) != 1 ||
      std::sscanf(Read(w, "flight.swerve").c_str(), "%f", &swerve) != 1)
    return;
  std::sscanf(Read(w, "live.swerveSensitivty").c_str(), "%f", &sensitivity);
  sensitivity = std::max(0.1f, sensitivity);
  const float lean = std::clamp((targetX - x) * kLeanPerUnit, -kMaxLean, kMaxLean);
  // Most of the way there each frame: the angle read back next frame corrects the rest.
  const float step = 0.7f * (lean - swerve) / kSwerveRange / sensitivity * 1080.0f;
  if (std::fabs(step) < 1.0f) return;
  const float to = pointerX_ + std::clamp(step, -60.0f, 60.0f);
  if (to < kPointerMargin || to > 1080.0f - kPointerMargin) {
    // At the side: let go and take hold again in the middle; the angle stays where it is.
    Do("up");
    held_ = false;
    return;
  }
  pointerX_ = to;
  Do("move " + Number(pointerX_) + " " + Number(autoplay::kBoostY));
}

// The result screens: claim, one upgrade, close; or retry.
void Autoplay::EndedStep(engine::World& w) {
  const std::string state = Read(w, "gameState");
  const std::string panel = Read(w, "upgradePanel");
  // Every way on (the panel's close, a retry, the landing's continue) builds the level again.
  if (ReadNumber(w, "levelBuilds") > buildsAtStart_ && state == "Ingame" && panel != "open") {
    if (!reported_) Report(w);
    if (played_ >= settings_.levels) return;
    StartLevel(w);
    return;
  }
  if (phaseFrames_ - pressedAt_ < kPressPatience) return;
  if (level_.outcome == "landed") {
    // The landing runs on until the new planet is announced (or a while has passed).
    if (ReadNumber(w, "raised.OnNewPlanetDiscovered") <= discoveredAtStart_ && phaseFrames_ < kLandingPatience) return;
    Report(w);
    if (played_ >= settings_.levels) return;
    if (Press(w, Move::Continue)) pressedAt_ = phaseFrames_;
    return;
  }
  if (state == "Fail") {
    if (Press(w, Move::Retry)) pressedAt_ = phaseFrames_;
    return;
  }
  if (panel == "open") {
    Report(w);
    if (!upgraded_) {
      upgraded_ = true;
      for (std::string_view b : autoplay::kUpgradeButtons)
        if (Read(w, "button." + std::string(b)) == "on") {
          Do("click " + std::string(b));
          Do("wait 0.5");
          return;
        }
    }
    if (Press(w, Move::ClosePanel)) pressedAt_ = phaseFrames_;
    return;
  }
  if (state == "Success" && !claimed_) {
    if (Press(w, settings_.claimThroughArc ? Move::ClaimArc : Move::ClaimX1)) {
      pressedAt_ = phaseFrames_;
      claimed_ = true;
    }
  } else if (state == "Success" && phaseFrames_ - pressedAt_ > 5 * kPressPatience) {
    claimed_ = false;  // the claim did not take: press again
  }
}

int Autoplay::Finish(double seconds) {
  const int errors = errors_.errors();
  std::ostringstream s;
  s << "autoplay: " << played_ << " levels (" << successes_ << " success, " << landings_ << " landed, " << fails_
    << " fail), planet " << bestPlanet_ << " reached, " << totalFrames_ << " frames";
  if (seconds > 0.0) {
    char rate[64];
    std::snprintf(rate, sizeof rate, ", %.2f s, %.2f levels a second", seconds, played_ / seconds);
    s << rate;
  }
  out_ << s.str() << "\n";
  int code = 0;
  if (!stall_.empty()) {
    out_ << "autoplay: stalled: " << stall_ << "\n";
    code = 1;
  }
  if (errors > 0) {
    out_ << "autoplay: " << errors << " error(s) logged, the first: " << errors_.first() << "\n";
    code = 1;
  }
  if (code == 0 && played_ < settings_.levels) {
    out_ << "autoplay: stopped after " << played_ << " of " << settings_.levels << " levels\n";
    code = 1;
  }
  return code;
}

}  // namespace app
