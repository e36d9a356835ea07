#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace engine {

const std::vector<TextRun>& Label::Runs() const {
  // Compared field by field so a label that did not change costs no copy of its text.
  const CacheKey& k = cachedFor_;
  if (k.text == text && k.fontSize == fontSize && k.color == color && k.bold == bold && k.richText == richText)
    return cachedRuns_;
  if (richText) {
    cachedRuns_ = RichText::Parse(text, fontSize, color, bold);
  } else {
    cachedRuns_.clear();
    if (!text.empty()) cachedRuns_.push_back(TextRun{text, fontSize, color, bold, {}});
  }
  cachedFor_ = CacheKey{text, fontSize, color, bold, richText};
  return cachedRuns_;
}

UIText Label::MakeText(float pixelsPerUnit) const {
  UIText t;
  t.runs = Runs();
  for (TextRun& r : t.runs) r.sizePx = std::max(0.0f, r.sizePx * pixelsPerUnit);
  t.align = alignment;
  t.valign = verticalAlignment;
  t.wrap = wrap;
  t.outlineColor = outlineColor;
  t.outlinePx = std::max(0.0f, outlineWidth * pixelsPerUnit);
  return t;
}

}  // namespace engine
