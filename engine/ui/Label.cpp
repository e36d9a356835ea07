#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace engine {

const std::vector<TextRun>& Label::Runs() const {
  CacheKey key{text, fontSize, color, bold, richText};
  if (key == cachedFor_) return cachedRuns_;
  if (richText) {
    cachedRuns_ = RichText::Parse(text, fontSize, color, bold);
  } else {
    cachedRuns_.clear();
    if (!text.empty()) cachedRuns_.push_back(TextRun{text, fontSize, color, bold, {}});
  }
  cachedFor_ = std::move(key);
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
