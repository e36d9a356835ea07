#pragma once
// A root screen's element of value type T shown by the UI component C on the same object (a
// label for text, a slider for a fraction). The builder sets `component`; when it does not, the
// C on the same object is taken when the element is created.
#include "core/ui/GenericUIBase.h"
#include "engine/Ref.h"

namespace Quillmark {

template <class T, class C>
class SubUIBase : public GenericUIBase {
 public:
  using ValueType = T;
  using ElementType = C;

  engine::Ref<C> component;

  void Awake() override {
    if (!component) component = GetComponent<C>();
  }
  virtual void SetValue(const T& value) = 0;
};

}  // namespace Quillmark
