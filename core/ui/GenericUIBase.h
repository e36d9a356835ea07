#pragma once
// A named element of a root screen (a label, a slider) that the screen can address by its
// object's name through RootUIBase::SetSubValue. A scene component owned by its object; it
// carries nothing itself, the kinds below add the element they drive.
#include "engine/Object.h"

namespace Quillmark {

class GenericUIBase : public engine::Component {};

}  // namespace Quillmark
