/*
 * Turns styled runs into word, space and newline tokens, measures them, fills lines greedily, then
 * converts every line into aligned pieces ready to draw. Layout runs these steps in order on local
 * data. The lines and pending spaces hold pointers into its token list, so that list must not grow
 * or move once line filling starts. Sizes and metrics come from the shared FontCache, with fixed
 * ratios used when it returns no font. TextWidth is used twice: on single tokens to place breaks,
 * and on merged pieces for their final size.
 */
#include "app/render/TextLayout.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "app/render/FontCache.h"

namespace app {

namespace {

struct Segment {
  std::string text;
  std::string sprite;
  int run = 0;
  float width = 0.0f;
};

enum class TokenKind { Word, Space, Newline };
struct Token {
  TokenKind kind;
  Segment segment;
};

// Borrows a segment from Layout's token list, so it must not outlive that call. x counts from the
// line's own start, before alignment is added.
struct Placed {
  const Segment* segment;
  float x;
};

struct Line {
  std::vector<Placed> placed;
  float width = 0.0f;
  int emptyRun = -1;  // the run whose size gives an empty line its height
};

struct Metrics {
  float ascent, descent, lineSkip, height;
};

}  // namespace

float TextLayout::TextWidth(const std::string& text, int sizePx, bool bold) const {
  if (text.empty()) return 0.0f;
  TTF_Font* font = fonts_.Get(sizePx, bold);
  int w = 0, h = 0;
  // Without the font, a typical glyph width keeps layouts sensible.
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.55f * static_cast<float>(sizePx * static_cast<int>(text.size()));
  return static_cast<float>(w);
}

TextBlock TextLayout::Layout(const std::vector<engine::TextRun>& runs, float boxWidth, bool wrap,
                             engine::TextAlign align) const {
  TextBlock block;
  if (runs.empty()) return block;
  const bool wraps = wrap && boxWidth > 0.0f;
  auto sizeOf = [&](int run) { return FontCache::PixelSize(runs[static_cast<size_t>(run)].sizePx); };
  auto metricsOf = [&](int run) {
    const engine::TextRun& r = runs[static_cast<size_t>(run)];
    const int px = sizeOf(run);
    if (TTF_Font* f = fonts_.Get(px, r.bold))
      return Metrics{static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
                     static_cast<float>(TTF_FontLineSkip(f)), static_cast<float>(TTF_FontHeight(f))};
    // Proportions for a missing font: 20 px gives 18.6 above the baseline, 4.8 below it and a line
    // height of 23.4.
    const float s = static_cast<float>(px);
    return Metrics{0.93f * s, 0.24f * s, 1.17f * s, 1.17f * s};
  };

  // Runs into words, spaces and breaks. A word may span runs ("he" + bold "llo" stays whole).
  std::vector<Token> tokens;
  for (size_t i = 0; i < runs.size(); ++i) {
    const engine::TextRun& r = runs[i];
    const int run = static_cast<int>(i);
    if (!r.sprite.empty()) {
      // A sprite counts as a word as wide as its pixel size, so it glues to touching text and
      // wraps with it. Any text in the same run is ignored.
      tokens.push_back({TokenKind::Word, {"", r.sprite, run, static_cast<float>(sizeOf(run))}});
      continue;
    }
    std::string current;
    TokenKind currentKind = TokenKind::Word;
    auto flush = [&] {
      if (!current.empty()) tokens.push_back({currentKind, {current, "", run, 0.0f}});
      current.clear();
    };
    for (char ch : r.text) {
      // Dropping the carriage return makes "\r\n" a single break.
      if (ch == '\r') continue;
      if (ch == '\n') {
        flush();
        tokens.push_back({TokenKind::Newline, {"", "", run, 0.0f}});
        continue;
      }
      const TokenKind kind = (ch == ' ' || ch == '\t') ? TokenKind::Space : TokenKind::Word;
      // flush labels the collected text with currentKind, so it has to run before the kind
      // changes.
      if (kind != currentKind) flush();
      currentKind = kind;
      current.push_back(ch == '\t' ? ' ' : ch);
    }
    flush();
  }
  for (Token& t : tokens)
    if (t.kind != TokenKind::Newline && t.segment.sprite.empty())
      t.segment.width = TextWidth(t.segment.text, sizeOf(t.segment.run), runs[static_cast<size_t>(t.segment.run)].bold);

  // Greedy line filling, one word (all its glued segments) at a time.
  std::vector<Line> lines(1);
  float x = 0.0f;
  std::vector<const Segment*> pendingSpaces;
  for (size_t i = 0; i < tokens.size();) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::Newline) {
      // The closed line may hold no words either, so both it and the new line remember this run
      // for their height. "a\n" therefore yields two lines, the second empty but still tall.
      lines.back().emptyRun = t.segment.run;
      lines.emplace_back();
      lines.back().emptyRun = t.segment.run;
      x = 0.0f;
      pendingSpaces.clear();
      ++i;
      continue;
    }
    if (t.kind == TokenKind::Space) {
      // Spaces wait here until a word follows. Those before a newline or at the end of the text
      // are never placed, so they don't widen the line or shift its alignment.
      pendingSpaces.push_back(&t.segment);
      ++i;
      continue;
    }
    size_t end = i;
    float wordWidth = 0.0f;
    while (end < tokens.size() && tokens[end].kind == TokenKind::Word) wordWidth += tokens[end++].segment.width;
    float spaceWidth = 0.0f;
    for (const Segment* s : pendingSpaces) spaceWidth += s->width;
    // With a box of 100, x at 60, a space of 5 and a word of 40, the sum is 105 and the word moves
    // down. A word wider than the box is not split: it gets its own line and overflows.
    if (wraps && !lines.back().placed.empty() && x + spaceWidth + wordWidth > boxWidth) {
      lines.emplace_back();
      x = 0.0f;
      pendingSpaces.clear();  // the break eats the spaces
    }
    Line& line = lines.back();
    for (const Segment* s : pendingSpaces) {
      line.placed.push_back({s, x});
      x += s->width;
    }
    pendingSpaces.clear();
    for (; i < end; ++i) {
      line.placed.push_back({&tokens[i].segment, x});
      x += tokens[i].segment.width;
    }
    line.width = x;
  }

  for (const Line& line : lines) block.size.x = std::max(block.size.x, line.width);
  // Without a box, lines align against the widest one.
  const float alignWidth = boxWidth > 0.0f ? boxWidth : block.size.x;
  const float alignFactor = align == engine::TextAlign::Center ? 0.5f : align == engine::TextAlign::Right ? 1.0f : 0.0f;

  float top = 0.0f;
  for (const Line& line : lines) {
    Metrics lm{0, 0, 0, 0};
    if (line.placed.empty()) {
      lm = metricsOf(line.emptyRun >= 0 ? line.emptyRun : 0);
    } else {
      // Takes the largest ascent and descent separately, so runs of mixed size share one baseline
      // without overlapping the next line.
      for (const Placed& p : line.placed) {
        const Metrics m = metricsOf(p.segment->run);
        lm.ascent = std::max(lm.ascent, m.ascent);
        lm.descent = std::max(lm.descent, m.descent);
        lm.lineSkip = std::max(lm.lineSkip, m.lineSkip);
      }
    }
    const float lineHeight = std::max(lm.lineSkip, lm.ascent + lm.descent);
    const float baseline = top + lm.ascent;
    const float offset = std::floor((alignWidth - line.width) * alignFactor);

    // Neighbours with one style become one piece (one texture, correct kerning inside it).
    for (size_t k = 0; k < line.placed.size();) {
      const Segment& first = *line.placed[k].segment;
      const engine::TextRun& r = runs[static_cast<size_t>(first.run)];
      TextPiece piece;
      piece.sizePx = sizeOf(first.run);
      piece.bold = r.bold;
      piece.color = r.color;
      piece.position.x = offset + line.placed[k].x;
      if (!first.sprite.empty()) {
        piece.sprite = first.sprite;
        const float s = static_cast<float>(piece.sizePx);
        piece.size = {s, s};
        // Sits on the baseline like a capital letter, a little below it like a descender.
        piece.position.y = baseline - 0.85f * s;
        block.pieces.push_back(piece);
        ++k;
        continue;
      }
      size_t j = k;
      while (j < line.placed.size()) {
        const Segment& s = *line.placed[j].segment;
        const engine::TextRun& sr = runs[static_cast<size_t>(s.run)];
        if (!s.sprite.empty() || sizeOf(s.run) != piece.sizePx || sr.bold != r.bold || sr.color != r.color) break;
        piece.text += s.text;
        ++j;
      }
      k = j;
      // Nothing visible to draw; the gap survives because later pieces carry their own x.
      if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
      const Metrics m = metricsOf(first.run);
      piece.position.y = baseline - m.ascent;
      // Measured again as a whole, since kerning across joined segments can make the width differ
      // from the sum of the parts.
      piece.size = {TextWidth(piece.text, piece.sizePx, piece.bold), m.height};
      block.pieces.push_back(piece);
    }
    top += lineHeight;
  }
  block.size.y = top;
  block.lineCount = static_cast<int>(lines.size());
  return block;
}

}  // namespace app
