/*
 * Keeps the last awakened Managers reachable; an older one's OnDestroy leaves it in place.
 */
#include "core/Managers.h"

namespace Quillmark::InstanceManager {

namespace {
engine::Ref<Managers> live;
}

Managers* Managers::instance() { return live.Get(); }

void Managers::Awake() { live = this; }

void Managers::OnDestroy() {
  if (live == this) live.Reset();
}

}  // namespace Quillmark::InstanceManager
