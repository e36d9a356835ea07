#pragma once
// The bus's one query: a multicast of handlers that take nothing and return a 3D vector, asked
// by the desk for the box counter's screen position. Not a GameAction: it has no name and is on
// no destroy list. Lives in EventManager for the whole process.
#include <glm/vec3.hpp>

#include "core/DelegateList.h"

namespace Quillmark::Core {

class Vector3EventDelegate {
 public:
  using Handler = Delegate<glm::vec3()>;

  Vector3EventDelegate& operator+=(const Handler& handler) {
    handlers_.Add(handler);
    return *this;
  }
  Vector3EventDelegate& operator-=(const Handler& handler) {
    handlers_.Remove(handler);
    return *this;
  }
  // Runs every handler; the last one added gives the answer. No handler: the zero vector.
  glm::vec3 Invoke() { return handlers_.InvokeLast(glm::vec3(0.0f)); }
  bool empty() const { return handlers_.empty(); }
  void Clear() { handlers_.Clear(); }

 private:
  DelegateList<glm::vec3()> handlers_;
};

}  // namespace Quillmark::Core
