/*
 * Writes the string into the label; without one, nothing happens.
 */
#include "core/ui/SubUIText.h"

namespace Quillmark {

void SubUIText::SetValue(const std::string& value) {
  if (engine::Label* label = component.Get()) label->text = value;
}

}  // namespace Quillmark
