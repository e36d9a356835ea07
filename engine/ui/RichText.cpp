/*
 * Scans the text once, collecting plain characters in a pending buffer and turning recognised tags
 * into style changes. Size and colour are stacks and bold is a depth count, so closing a tag
 * brings back the enclosing style. The buffer is flushed into a run before any style change,
 * because a run takes the style in force at the moment of the flush. Tags are checked in full
 * before any state is touched, so a rejected one can still be shown as text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Strips one matching pair of quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  return s;
}

// Changes ASCII letters only and keeps the length, so offsets found in the lowered copy also fit
// the original.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool ParseNumber(std::string_view s, float& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // The number must use up the whole string, so "40px" fails. from_chars also accepts "inf" and
  // "nan", hence the finite check.
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0f;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits "key=value" with the key trimmed and lower-cased; false when there is no '='.
bool SplitAssignment(std::string_view tag, std::string& key, std::string_view& value) {
  const size_t eq = tag.find('=');
  if (eq == std::string_view::npos) return false;
  key = Lower(Trim(tag.substr(0, eq)));
  value = Unquote(tag.substr(eq + 1));
  return true;
}

// The sprite name in "sprite=x", "sprite name=x" or "sprite name=\"x\""; empty when malformed.
std::string_view SpriteName(std::string_view tag) {
  const std::string lower = Lower(tag);
  if (lower.rfind("sprite", 0) != 0) return {};
  std::string_view rest = Trim(tag.substr(6));
  if (!rest.empty() && rest.front() == '=') return Unquote(rest.substr(1));
  // The key is compared without case, but the name itself is cut from the original tag and keeps
  // its case.
  if (Lower(rest.substr(0, 4)) != "name") return {};
  rest = Trim(rest.substr(4));
  if (rest.empty() || rest.front() != '=') return {};
  return Unquote(rest.substr(1));
}

class Parser {
 public:
  Parser(float baseSize, glm::vec4 baseColor, bool baseBold)
      : baseSize_(baseSize), baseColor_(baseColor), baseBold_(baseBold) {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] != '<') {
        pending_ += text[i++];
        continue;
      }
      // A tag ends at the next '>'; another '<' first means this '<' is just a character.
      const size_t close = text.find_first_of("<>", i + 1);
      // In "a < b <b>c" the first '<' meets another '<' before any '>', so it is kept as text and
      // <b> still works.
      if (close == std::string_view::npos || text[close] == '<' || !ApplyTag(text.substr(i + 1, close - i - 1))) {
        // Only the '<' is consumed; the rest of a rejected tag is scanned again as ordinary
        // characters.
        pending_ += text[i++];
        continue;
      }
      i = close + 1;
    }
    Flush();
    // Moves the result out, so a Parser serves a single text.
    return std::move(runs_);
  }

 private:
  float size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }
  glm::vec4 color() const { return colors_.empty() ? baseColor_ : colors_.back(); }
  // The label's own bold cannot be switched off by a closing tag.
  bool bold() const { return baseBold_ || boldDepth_ > 0; }

  void Flush() {
    if (pending_.empty()) return;
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      // Joins text whose style ended up the same: "a<b></b>b" becomes one run, "ab". A sprite run
      // is never extended, which keeps text after it in a run of its own.
      if (last.sprite.empty() && last.sizePx == size() && last.color == color() && last.bold == bold()) {
        last.text += pending_;
        pending_.clear();
        return;
      }
    }
    runs_.push_back(TextRun{pending_, size(), color(), bold(), {}});
    pending_.clear();
  }

  // Applies a recognised tag and returns true; false leaves it to be shown as text.
  bool ApplyTag(std::string_view tag) {
    tag = Trim(tag);
    if (!tag.empty() && tag.front() == '/') return ApplyClosing(Lower(Trim(tag.substr(1))));
    const std::string lower = Lower(tag);
    if (lower == "b") {
      Flush();
      ++boldDepth_;
      return true;
    }
    // Tested before the key=value split, since "sprite=x" has an '=' too and would be refused
    // there as an unknown key.
    if (lower.rfind("sprite", 0) == 0) {
      const std::string_view name = SpriteName(tag);
      if (name.empty()) return false;
      Flush();
      runs_.push_back(TextRun{{}, size(), color(), bold(), std::string(name)});
      return true;
    }
    std::string key;
    std::string_view value;
    if (!SplitAssignment(tag, key, value)) return false;
    if (key == "size") {
      float v = 0.0f;
      const bool percent = !value.empty() && value.back() == '%';
      // Parsed ahead of the flush, so a bad value returns with the pending text and the stacks
      // unchanged.
      if (!ParseNumber(percent ? Trim(value.substr(0, value.size() - 1)) : value, v)) return false;
      Flush();
      // A percentage applies to the enclosing size, not the base: at base 40, 150% gives 60, and
      // 50% nested inside that gives 30.
      sizes_.push_back(percent ? size() * v / 100.0f : v);
      return true;
    }
    if (key == "color" || key == "colour") {
      glm::vec4 c;
      if (!RichText::ParseColor(value, c)) return false;
      Flush();
      colors_.push_back(c);
      return true;
    }
    return false;
  }

  bool ApplyClosing(const std::string& name) {
    // A closing tag with nothing open is dropped rather than shown.
    if (name == "b") {
      Flush();
      if (boldDepth_ > 0) --boldDepth_;
      return true;
    }
    if (name == "size") {
      Flush();
      if (!sizes_.empty()) sizes_.pop_back();
      return true;
    }
    if (name == "color" || name == "colour") {
      Flush();
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    return false;
  }

  float baseSize_;
  glm::vec4 baseColor_;
  bool baseBold_;
  std::vector<float> sizes_;
  std::vector<glm::vec4> colors_;
  int boldDepth_ = 0;
  std::string pending_;
  std::vector<TextRun> runs_;
};

}  // namespace

bool RichText::ParseColor(std::string_view value, glm::vec4& out) {
  value = Trim(value);
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
      const int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
      if (hi < 0 || lo < 0) return false;
      // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
      ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has passed, so a malformed colour leaves the caller's value
    // alone.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  struct Named {
    const char* name;
    glm::vec4 color;
  };
  static const Named kNames[] = {
      {"red", {1.0f, 0.0f, 0.0f, 1.0f}},        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},       {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
      {"black", {0.0f, 0.0f, 0.0f, 1.0f}},      {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
      {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},     {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
      {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},       {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
  };
  const std::string lower = Lower(value);
  for (const Named& n : kNames)
    if (lower == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize, glm::vec4 baseColor, bool baseBold) {
  return Parser(baseSize, baseColor, baseBold).Run(text);
}

}  // namespace engine
