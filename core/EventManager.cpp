#include "core/EventManager.h"

namespace Quillmark::Core {

// Constant-initialised, so it is ready before the first event below joins it.
constinit Action EventManager::onEventManagerDestroyed_;

// Defined in catalogue order: within this file that is also the order of construction, which is
// the order the destroy list runs in.
#define QUILLMARK_EVENT_Bound(eventName, ...) \
  GameAction<__VA_ARGS__> EventManager::eventName{#eventName, onEventManagerDestroyed_};
#define QUILLMARK_EVENT_NameOnly(eventName, ...) GameAction<__VA_ARGS__> EventManager::eventName{#eventName};
#define QUILLMARK_DEFINE_EVENT(kind, eventName, ...) QUILLMARK_EVENT_##kind(eventName, __VA_ARGS__)
QUILLMARK_EVENT_CATALOGUE(QUILLMARK_DEFINE_EVENT)
#undef QUILLMARK_DEFINE_EVENT
#undef QUILLMARK_EVENT_NameOnly
#undef QUILLMARK_EVENT_Bound

Vector3EventDelegate EventManager::Vector3Event;

namespace {
#define QUILLMARK_EVENT_ADDRESS(kind, eventName, ...) &EventManager::eventName,
GameActionBase* const kAllEvents[] = {QUILLMARK_EVENT_CATALOGUE(QUILLMARK_EVENT_ADDRESS)};
#undef QUILLMARK_EVENT_ADDRESS
}  // namespace

void EventManager::Destroy() { onEventManagerDestroyed_.Invoke(); }

std::span<GameActionBase* const> EventManager::All() { return kAllEvents; }

void EventManager::ClearAllHandlers() {
  for (GameActionBase* e : kAllEvents) e->DestroyEvent();
  Vector3Event.Clear();
}

}  // namespace Quillmark::Core
