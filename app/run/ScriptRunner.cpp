/*
 * Plays a script one frame at a time: the run loop calls BeforeFrame ahead of each tick, and a
 * false return ends the run. Commands that take time fill span_, which BeforeFrame spends one
 * frame per call, feeding the pointer each time; the others finish inside RunInstant, and the next
 * line starts in the same call. Pointer position and held state carry over between commands, so
 * "down", "move" and "up" can be combined. The first failure is kept with its script name and
 * line, and nothing runs after it.
 */
#include "app/run/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "app/run/Options.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"

namespace app {

// Splits on whitespace, so runs of spaces and tabs collapse and no word is empty. RunInstant
// relies on that when it looks at a word's first character.
static std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

namespace {

// Scripts are a few hundred lines; anything near this is not a script.
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
// The longest stretch one command may span, the same bound as --frames.
constexpr double kMaxSeconds = static_cast<double>(kMaxFrames) / 30.0;

// Plain decimal text as written in the script, whatever the machine's locale.
bool ToFloat(const std::string& s, float& v) {
  // The end check refuses trailing text such as "1.5x", and isfinite refuses "inf" and "nan",
  // which from_chars accepts.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

}  // namespace

// Appends to `lines` without clearing it, so pass an empty vector; after a failed read it may hold
// part of the script.
bool ScriptRunner::Load(const std::filesystem::path& file, std::vector<std::string>& lines, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  // A folder, a pipe or a device would read as nothing, or never end.
  if (st.type() != fs::file_type::regular) {
    error = "cannot read script " + file.string() +
            (st.type() == fs::file_type::not_found ? ": no such file" : ": not a regular file");
    return false;
  }
  if (fs::file_size(file, ec) > kMaxScriptBytes || ec) {
    error = "cannot read script " + file.string() + ": larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = "cannot read script " + file.string();
    return false;
  }
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  // getline stops the same way at the end of the file and on a read error; without this check a
  // script cut short would run as a complete one.
  if (in.bad()) {
    error = "cannot read script " + file.string() + " to the end";
    return false;
  }
  return true;
}

// `probes` is kept as a plain pointer and must outlive the runner. It may be null: "until",
// "expect" and "call" then fail.
ScriptRunner::ScriptRunner(std::vector<std::string> lines, std::string name, Hooks hooks, const ScriptProbes* probes)
    : lines_(std::move(lines)), name_(std::move(name)), hooks_(std::move(hooks)), probes_(probes) {}

// Not logged: whoever runs the script reports error() once (the game prints it as it exits).
void ScriptRunner::Fail(const std::string& why) {
  // Returns nothing, so callers that must stop write `return Fail(...), false`.
  failed_ = true;
  error_ = name_ + ":" + std::to_string(line_) + ": " + why;
}

// Scripts use a 1080x1920 reference layout with y growing downwards; the input takes pixels with y
// growing upwards. On a 540x960 screen the reference point (270, 480) becomes (135, 720).
glm::vec2 ScriptRunner::ToScreen(engine::World& w, glm::vec2 ref) const {
  const glm::vec2 s(w.screenSize);
  return {ref.x / 1080.0f * s.x, s.y - ref.y / 1920.0f * s.y};
}

bool ScriptRunner::BeforeFrame(engine::World& w) {
  if (failed_) return false;
  // The value is tested after the previous frame has run and before the time limit is looked at,
  // so one that arrives on the last allowed frame still counts.
  if (until_.active) {
    std::string got;
    const bool known = probes_ && probes_->Read(w, until_.key, got);
    if (known && got == until_.value) {
      until_.active = false;
      // Drops the rest of the wait, so the next command starts in this same call.
      span_.framesLeft = 0;
      ++passed_;
      engine::Log().info("script {}:{}: {} = '{}' reached", name_, line_, until_.key, got);
    } else if (span_.framesLeft <= 0) {
      until_.active = false;
      Fail("waited for " + until_.key + " = '" + until_.value + "', still '" + (known ? got : "unknown") + "'");
      return false;
    }
  }
  // Loops until a command has a frame to spend. A pending release goes before the next line is
  // read, so an "expect" after a "click" sees the game once the release frame has run, and a
  // script ending on a click still lets go of the pointer.
  while (span_.framesLeft <= 0) {
    if (span_.releaseAfter) {
      // One frame with the pointer up, so the release is seen.
      span_.releaseAfter = false;
      held_ = false;
      w.input.FeedPointer(ToScreen(w, pointerRef_), false);
      return true;
    }
    if (next_ >= lines_.size()) return false;
    // Counts from 1 and includes blank and comment lines, so messages give the line an editor
    // shows.
    line_ = static_cast<int>(next_) + 1;
    const std::string raw = lines_[next_++];
    const auto hash = raw.find('#');
    const auto words = Words(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (words.empty()) continue;
    if (!RunInstant(w, words)) return false;
  }
  // A frame of the spanning command.
  // A drag's first frame is its press, at the start point: the move begins on the frame after it,
  // so what the press picks up is what lies under the start.
  const int lead = span_.pressAtStart ? 1 : 0;
  // A 0.1 s drag has 4 frames: `done` runs 0, 1, 2, 3 over 3 steps, so t is 0, 1/3, 2/3, 1, and
  // the release takes a fifth frame.
  const int done = span_.framesTotal - span_.framesLeft + 1 - lead;
  const int steps = span_.framesTotal - lead;
  const float t = steps > 0 ? static_cast<float>(done) / static_cast<float>(steps) : 1.0f;
  pointerRef_ = span_.from + (span_.to - span_.from) * t;
  held_ = span_.held;
  w.input.FeedPointer(ToScreen(w, pointerRef_), held_);
  --span_.framesLeft;
  return true;
}

// Each false return follows a call to Fail, so BeforeFrame can stop without adding a reason of its
// own.
bool ScriptRunner::RunInstant(engine::World& w, const std::vector<std::string>& a) {
  const std::string& cmd = a[0];
  auto need = [&](size_t n) {
    if (a.size() != n + 1) {
      Fail("'" + cmd + "' takes " + std::to_string(n) + " argument(s)");
      return false;
    }
    return true;
  };
  auto number = [&](size_t i, float& v) {
    if (!ToFloat(a[i], v)) {
      Fail("'" + a[i] + "' is not a number");
      return false;
    }
    return true;
  };
  // A stretch of time: from 0 to the longest run, so a typo cannot make the run endless.
  auto seconds = [&](size_t i, float& v) {
    if (!number(i, v)) return false;
    if (v < 0.0f || v > kMaxSeconds) {
      Fail("'" + a[i] + "' is not a number of seconds from 0 to " + std::to_string(static_cast<int64_t>(kMaxSeconds)));
      return false;
    }
    return true;
  };
  // Time becomes frames at 30 a second, at least one: 0.5 s gives 15, and 0 s still gives 1.
  auto framesFor = [](float s) { return std::max(1, static_cast<int>(std::lround(s * 30.0f))); };
  // Replaces the whole span, so the drags set pressAtStart after this call, not before.
  auto startSpan = [&](int frames, glm::vec2 from, glm::vec2 to, bool held, bool release) {
    span_ = {frames, frames, from, to, held, release};
  };

  if (cmd == "frames") {
    if (!need(1)) return false;
    int64_t n = -1;
    const std::string& text = a[1];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > kMaxFrames)
      return Fail("'" + text + "' is not a whole number of frames from 0 to " + std::to_string(kMaxFrames)), false;
    // With 0 the span is empty and the next command runs before the same frame.
    startSpan(static_cast<int>(n), pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "wait") {
    float s;
    if (!need(1) || !seconds(1, s)) return false;
    startSpan(framesFor(s), pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "press" || cmd == "down" || cmd == "move") {
    float x, y;
    if (!need(2) || !number(1, x) || !number(2, y)) return false;
    const glm::vec2 p(x, y);
    // "move" keeps the held state: after "down" it drags, otherwise it hovers. Only "press" brings
    // its own release.
    const bool held = cmd != "move" || held_;
    startSpan(1, p, p, held, cmd == "press");
  } else if (cmd == "up") {
    if (!need(0)) return false;
    startSpan(1, pointerRef_, pointerRef_, false, false);
  } else if (cmd == "drag") {
    float x1, y1, x2, y2, s;
    if (!need(5) || !number(1, x1) || !number(2, y1) || !number(3, x2) || !number(4, y2) || !seconds(5, s))
      return false;
    // One frame down at the start, then the move, then the release.
    startSpan(framesFor(s) + 1, {x1, y1}, {x2, y2}, true, true);
    span_.pressAtStart = true;
  } else if (cmd == "dragobj") {
    // The same drag, between two named objects; both are found as the command starts.
    float s;
    if (!need(3) || !seconds(3, s)) return false;
    glm::vec2 from, to;
    for (size_t i : {size_t(1), size_t(2)})
      if (!hooks_.locateObject || !hooks_.locateObject(w, a[i], i == 1 ? from : to))
        return Fail("no object on screen named '" + a[i] + "'"), false;
    startSpan(framesFor(s) + 1, from, to, true, true);
    span_.pressAtStart = true;
  } else if (cmd == "hold") {
    float s;
    if (!need(1) || !seconds(1, s)) return false;
    startSpan(framesFor(s), pointerRef_, pointerRef_, true, true);
  } else if (cmd == "click") {
    if (!need(1)) return false;
    glm::vec2 p;
    if (!hooks_.locate || !hooks_.locate(w, a[1], p)) return Fail("nothing clickable named '" + a[1] + "'"), false;
    startSpan(1, p, p, true, true);
  } else if (cmd == "key") {
    if (!need(1)) return false;
    if (hooks_.key) hooks_.key(w, a[1]);
    startSpan(1, pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "keydown" || cmd == "keyup") {
    if (!need(1)) return false;
    if (hooks_.keyState) hooks_.keyState(w, a[1], cmd == "keydown");
    startSpan(1, pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "until") {
    float s;
    if (!need(3) || !seconds(3, s)) return false;
    std::string got;
    // Read once up front so that a mistyped key fails now, not after the whole wait. The value is
    // not compared yet, so at least one frame passes.
    if (!probes_ || !probes_->Read(w, a[1], got)) return Fail("unknown key '" + a[1] + "'"), false;
    until_ = {true, a[1], a[2]};
    startSpan(framesFor(s), pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "call") {
    // A named action of the game (the developer panel's buttons, ...); the frame that follows is
    // the one it acts in.
    if (!need(1)) return false;
    if (!probes_ || !probes_->RunAction(w, a[1])) return Fail("no action named '" + a[1] + "'"), false;
    startSpan(1, pointerRef_, pointerRef_, held_, false);
  } else if (cmd == "expect") {
    if (a.size() < 3) return Fail("'expect' takes a key and a value"), false;
    // The remaining words are joined with single spaces, so a value may contain spaces; "until"
    // takes a single word.
    std::string want = a[2];
    for (size_t i = 3; i < a.size(); ++i) want += " " + a[i];
    std::string got;
    if (!probes_ || !probes_->Read(w, a[1], got)) return Fail("unknown key '" + a[1] + "'"), false;
    if (got != want) return Fail("expected " + a[1] + " = '" + want + "', got '" + got + "'"), false;
    ++passed_;
    engine::Log().info("script {}:{}: {} = '{}' as expected", name_, line_, a[1], got);
  } else if (cmd == "screenshot") {
    if (!need(1)) return false;
    // A failed screenshot only warns, so the same script can also be played headless, where
    // nothing is rendered.
    std::string why;
    if (!hooks_.screenshot || !hooks_.screenshot(a[1], why))
      engine::Log().warn("script {}:{}: no screenshot: {}", name_, line_, why.empty() ? "not available" : why);
  } else if (cmd == "clock") {
    if (a.size() < 2) return Fail("'clock' takes +SECONDS, -SECONDS or a date"), false;
    // A sign on a single word means a relative move: "clock +3600" goes one hour ahead. Anything
    // else is read as a date, which spans several words.
    if (a.size() == 2 && (a[1][0] == '+' || a[1][0] == '-')) {
      int64_t s = 0;
      const char* begin = a[1].data() + 1;
      const auto [end, ec] = std::from_chars(begin, a[1].data() + a[1].size(), s);
      if (ec != std::errc{} || end != a[1].data() + a[1].size() || end == begin)
        return Fail("'" + a[1] + "' is not a whole number of seconds"), false;
      if (!hooks_.advanceClock) return Fail("this run has no calendar to move"), false;
      hooks_.advanceClock(w, std::chrono::seconds(a[1][0] == '-' ? -s : s));
    } else {
      std::string text = a[1];
      for (size_t i = 2; i < a.size(); ++i) text += " " + a[i];
      const auto date = engine::ParseDate(text);
      if (!date) return Fail("'" + text + "' is not a date \"MM/dd/yyyy h:mm:ss tt\""), false;
      if (!hooks_.setClock) return Fail("this run has no calendar to move"), false;
      hooks_.setClock(w, *date);
    }
    // Read back from the world's clock, so the log shows what the game will see.
    engine::Log().info("script {}:{}: the calendar reads {}", name_, line_, engine::FormatDate(w.wallClock().Now()));
  } else if (cmd == "store") {
    if (a.size() < 3) return Fail("'store' takes a key and a value"), false;
    std::string value = a[2];
    for (size_t i = 3; i < a.size(); ++i) value += " " + a[i];
    auto& store = engine::PrefsStore::Instance();
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    int whole = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), whole);
    // Tested with the quotes still on, so "250" in quotes is never an int. A number too large for
    // int does not count as one either: a new key stores it as text, an existing int key refuses
    // it.
    const bool isInt = !quoted && ec == std::errc{} && end == value.data() + value.size();
    // A key keeps the kind it has; a new one is an int when the value is a whole number, text
    // otherwise, and "quoted" text always (the cash boxes keep their amounts as text).
    const auto kind = store.KindOf(a[1]);
    if (quoted) value = value.substr(1, value.size() - 2);
    if (kind == engine::PrefsStore::Kind::String || (!kind && !isInt)) {
      store.SetString(a[1], value);
    } else if (kind == engine::PrefsStore::Kind::Float) {
      float f = 0.0f;
      if (!ToFloat(value, f)) return Fail("'" + value + "' is not a number for " + a[1]), false;
      store.SetFloat(a[1], f);
    } else {
      if (!isInt) return Fail("'" + value + "' is not a whole number for " + a[1]), false;
      store.SetInt(a[1], whole);
    }
    // Saved here because "store" takes no frame of its own; the end-of-frame commit would come
    // only after the commands that follow it.
    store.Save();
  } else if (cmd == "log") {
    std::string text;
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
    engine::Log().info("script {}:{}: {}", name_, line_, text);
  } else {
    return Fail("unknown command '" + cmd + "'"), false;
  }
  return true;
}

}  // namespace app
