/*
 * Checks how marked-up text is split into runs of size, colour, weight and sprite, and how a label
 * scales them. Expected runs are built with the small helpers, and both sides are turned into
 * strings, so a mismatch prints readable runs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace {

using engine::TextRun;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

TextRun Text(std::string text, float size = 40, glm::vec4 color = kWhite, bool bold = false) {
  return TextRun{std::move(text), size, color, bold, {}};
}
// A sprite run carries no text; a non-empty sprite name is what tells it from a text run.
TextRun Sprite(std::string name, float size = 40, glm::vec4 color = kWhite) {
  return TextRun{{}, size, color, false, std::move(name)};
}

// A field left out here would go unchecked, since the tests compare these strings and not the
// runs.
std::string Describe(const std::vector<TextRun>& runs) {
  std::ostringstream o;
  for (const TextRun& r : runs)
    o << "[" << (r.sprite.empty() ? "'" + r.text + "'" : "sprite:" + r.sprite) << " " << r.sizePx << " (" << r.color.r
      << "," << r.color.g << "," << r.color.b << "," << r.color.a << ")" << (r.bold ? " b" : "") << "]";
  return o.str();
}

}  // namespace

// Percentages apply to the enclosing size: 150% of 40 is 60, and 50% inside it is 30. Closing one
// tag leaves the others open, even when they cross. Unknown tags and bad values stay in the text
// as typed, while stray closing tags of known kinds vanish without splitting the run.
TEST(UiRichText, ResolvesTagsAndNeverBreaksOnBadMarkup) {
  struct Case {
    const char* text;
    std::vector<TextRun> expected;  // base: 40 points, white, not bold
  };
  const std::vector<Case> cases = {
      {"plain text", {Text("plain text")}},
      {"", {}},
      {"two\nlines", {Text("two\nlines")}},
      {"a<size=60>b</size>c", {Text("a"), Text("b", 60), Text("c")}},
      {"<size=150%>x<size=50%>y</size></size>", {Text("x", 60), Text("y", 30)}},
      {"<color=red>r<color=#0000FF>b</color>r</color>", {Text("r", 40, kRed), Text("b", 40, kBlue), Text("r", 40, kRed)}},
      {"<color=#FF000080>half</color>", {Text("half", 40, {1, 0, 0, 128.0f / 255.0f})}},
      {"<COLOR=\"Red\">quoted</color>", {Text("quoted", 40, kRed)}},
      {"<b>bold</b> plain", {Text("bold", 40, kWhite, true), Text(" plain")}},
      {"<size=50><color=red>both</size> colour", {Text("both", 50, kRed), Text(" colour", 40, kRed)}},
      {"stray</b> closing</color></size>", {Text("stray closing")}},
      {"<b>unclosed runs to the end", {Text("unclosed runs to the end", 40, kWhite, true)}},
      {"<foo>unknown</foo>", {Text("<foo>unknown</foo>")}},
      {"<size=big>x", {Text("<size=big>x")}},
      {"<size=-5>x", {Text("<size=-5>x")}},
      {"<color=#12>x", {Text("<color=#12>x")}},
      {"<color=mauve>x", {Text("<color=mauve>x")}},
      {"a < b and b > a", {Text("a < b and b > a")}},
      {"1 << <b>2", {Text("1 << "), Text("2", 40, kWhite, true)}},
      {"no end <b", {Text("no end <b")}},
      {"x<sprite name=\"coin\">y", {Text("x"), Sprite("coin"), Text("y")}},
      {"<size=80><color=red><sprite=gem></color></size>", {Sprite("gem", 80, kRed)}},
      {"<sprite name=>x", {Text("<sprite name=>x")}},
  };
  for (const Case& c : cases) {
    const auto runs = engine::RichText::Parse(c.text, 40, kWhite, false);
    EXPECT_EQ(Describe(runs), Describe(c.expected)) << c.text;
  }
}

TEST(UiRichText, LabelScalesRunsAndCanShowTagsAsTyped) {
  engine::World w;
  auto* label = w.CreateObject("label")->AddComponent<engine::Label>();
  label->text = "<b>x</b><size=200%>y";
  label->fontSize = 30;
  label->outlineWidth = 4;
  // The scale applies to the font size before the tags: 30 * 0.5 = 15, and 200% of that is 30. The
  // outline shrinks with it, from 4 to 2.
  const engine::UIText half = label->MakeText(0.5f);
  EXPECT_EQ(Describe(half.runs), Describe({Text("x", 15, kWhite, true), Text("y", 30)}));
  EXPECT_FLOAT_EQ(half.outlinePx, 2.0f);

  label->richText = false;
  // Read without a scale, so the size is the plain 30, and the markup stays in a single run.
  EXPECT_EQ(Describe(label->Runs()), Describe({Text("<b>x</b><size=200%>y", 30)}));
}
