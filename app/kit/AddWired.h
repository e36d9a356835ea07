#pragma once
// Adding a component whose Awake or OnEnable reads fields the builder sets: the way a designer's
// references are in place before the component wakes. Used by every scene builder.
#include "engine/Object.h"

namespace app {

// Adds a component to an object while the object is inactive, so the component's Awake and
// OnEnable see the references `wire` sets. The object's own active flag is restored afterwards.
template <class T, class Wire>
T* AddWired(engine::GameObject* go, Wire&& wire) {
  const bool wasActive = go->activeSelf();
  go->SetActive(false);
  T* c = go->AddComponent<T>();
  wire(*c);
  go->SetActive(wasActive);
  return c;
}

}  // namespace app
