// Measuring rich text: wrapping at spaces, line breaks, per-run size and weight, inline sprites.
// Needs fonts only, no window.
#include <gtest/gtest.h>

#include "app/render/FontCache.h"
#include "app/render/TextLayout.h"

namespace {

// Measures and lays out runs of styled text without drawing them, checking total size, line count
// and the position of each piece. Many expected values are themselves measured, such as multiples
// of one word's width, so they follow the loaded font. A maximum width of 0 means no limit.
engine::TextRun Words(std::string text, float size = 32.0f, bool bold = false) {
  return {std::move(text), size, glm::vec4(1.0f), bold, ""};
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Must stay declared before the layout, which is constructed from it; members are built in
  // declaration order.
  app::FontCache fonts;
  app::TextLayout layout{fonts};
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
  const float word = layout.Measure({Words("MMMM")}, 0.0f).x;
  const std::string four = "MMMM MMMM MMMM MMMM";
  struct Case {
    const char* name;
    std::vector<engine::TextRun> runs;
    float maxWidth;
    int lines;
  };
  // Widths are in units of one word. At 2.5 two words and their space fit but a third does not,
  // giving 2 lines; at 1.5 a second word no longer fits, giving 4. The glued word has a run
  // boundary but no space, so it offers no place to break.
  const std::vector<Case> cases = {
      {"one line without a width", {Words(four)}, 0.0f, 1},
      {"wide box keeps one line", {Words(four)}, word * 5.0f, 1},
      {"room for two words a line", {Words(four)}, word * 2.5f, 2},
      {"room for one word a line", {Words(four)}, word * 1.5f, 4},
      {"newline breaks", {Words("level\nup")}, 0.0f, 2},
      {"blank line keeps its height", {Words("a\n\nb")}, 0.0f, 3},
      {"one long word overflows on its own line", {Words("supercalifragilistic")}, 50.0f, 1},
      {"a word glued across runs does not split", {Words("re"), Words("ward", 32.0f, true)}, 70.0f, 1},
  };
  for (const Case& c : cases) {
    const app::TextBlock b = layout.Layout(c.runs, c.maxWidth, true);
    EXPECT_EQ(b.lineCount, c.lines) << c.name;
  }

  const glm::vec2 oneLine = layout.Measure({Words(four)}, 0.0f);
  // The 1.5-word limit from the table again: four lines of one word each, so one word wide and
  // four lines high.
  const glm::vec2 wrapped = layout.Measure({Words(four)}, word * 1.5f);
  EXPECT_NEAR(wrapped.x, word, 1.0f);  // the spaces at the breaks take no room
  EXPECT_NEAR(wrapped.y, oneLine.y * 4.0f, 1.0f);
  EXPECT_GT(oneLine.x, word * 4.0f);
  // Without wrapping a narrow box still lays out one line.
  EXPECT_EQ(layout.Layout({Words(four)}, word, false).lineCount, 1);
}

TEST_F(TextLayoutTest, RunStylesChangeTheSize) {
  const float regular = layout.Measure({Words("MERGE")}, 0.0f).x;
  EXPECT_GT(layout.Measure({Words("MERGE", 32.0f, true)}, 0.0f).x, regular);
  // Doubling the size need not double the width exactly, hence the tolerance of a tenth.
  EXPECT_NEAR(layout.Measure({Words("MERGE", 64.0f)}, 0.0f).x, regular * 2.0f, regular * 0.1f);
  // A line is as tall as its largest run.
  EXPECT_NEAR(layout.Measure({Words("x"), Words("X", 64.0f)}, 0.0f).y, layout.Measure({Words("X", 64.0f)}, 0.0f).y, 1.0f);

  // A sprite run has no text and names its sprite in the last field; it adds its own size, 32, to
  // the width.
  engine::TextRun star{"", 32.0f, glm::vec4(1.0f), false, "star"};
  EXPECT_NEAR(layout.Measure({Words("10"), star}, 0.0f).x, layout.Measure({Words("10")}, 0.0f).x + 32.0f, 1.0f);
  // Trailing spaces take no room; spaces before a sprite do.
  EXPECT_EQ(layout.Measure({Words("10 ")}, 0.0f).x, layout.Measure({Words("10")}, 0.0f).x);
  EXPECT_GT(layout.Measure({Words("10 "), star}, 0.0f).x, layout.Measure({Words("10"), star}, 0.0f).x);
}

TEST_F(TextLayoutTest, PiecesMergeEqualStylesAndAlignPerLine) {
  // Both runs share size, colour and weight, so they join into one piece.
  const app::TextBlock merged = layout.Layout({Words("fly to "), Words("the moon")}, 0.0f, false);
  ASSERT_EQ(merged.pieces.size(), 1u);
  EXPECT_EQ(merged.pieces[0].text, "fly to the moon");

  const app::TextBlock styled = layout.Layout({Words("fly to "), Words("MARS", 32.0f, true)}, 0.0f, false);
  ASSERT_EQ(styled.pieces.size(), 2u);
  EXPECT_GT(styled.pieces[1].position.x, styled.pieces[0].position.x);

  const app::TextBlock right = layout.Layout({Words("ok\nlonger line")}, 400.0f, true, engine::TextAlign::Right);
  ASSERT_EQ(right.pieces.size(), 2u);
  // Each line is aligned by itself: the short "ok" starts further right than the longer line, yet
  // both end at 400.
  for (const app::TextPiece& p : right.pieces) EXPECT_NEAR(p.position.x + p.size.x, 400.0f, 2.0f) << p.text;
  EXPECT_GT(right.pieces[1].position.y, right.pieces[0].position.y);
}

TEST(TextLayoutFallback, MissingFontStillMeasuresWithoutCrashing) {
  // Neither the regular nor the bold path names a real file, and the measured size must still be
  // above zero.
  app::FontCache fonts({"/no/such/font.ttf", "/no/such/font-bold.ttf"});
  app::TextLayout layout(fonts);
  const glm::vec2 size = layout.Measure({Words("still here")}, 0.0f);
  EXPECT_GT(size.x, 0.0f);
  EXPECT_GT(size.y, 0.0f);
}

}  // namespace
