#pragma once
// A root screen's text element: SetValue replaces the label's text (rich-text tags allowed). It
// is also the text target a live value's text setter writes through.
#include <string>

#include "core/BaseValueTextSetter.h"
#include "core/ui/SubUIBase.h"
#include "engine/ui/Label.h"

namespace Quillmark {

class SubUIText : public SubUIBase<std::string, engine::Label>, public Core::ITextTarget {
 public:
  void SetValue(const std::string& value) override;
};

}  // namespace Quillmark
