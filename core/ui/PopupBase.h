#pragma once
// The mark of a popup panel whose open state other components watch: the shop, the planets
// canvas, the skill selection and the cash-box list set IsOpen as they open and close and pass
// themselves in their popup-visibility events, whose handlers read it. A scene component living
// as long as its popup's object.
#include "engine/Object.h"

namespace Quillmark {

class PopupBase : public engine::Component {
 public:
  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool open) { isOpen_ = open; }

 private:
  bool isOpen_ = false;
};

}  // namespace Quillmark
