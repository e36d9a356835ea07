/*
 * Expands the catalogue twice, first into the event definitions and then into a table of their
 * addresses, so both follow the catalogue's order and an event added there also reaches All and
 * ClearAllHandlers.
 */
#include "core/InterEventManager.h"

namespace Quillmark::Core {

#define QUILLMARK_DEFINE_INTER_EVENT(eventName) GameAction<> InterEventManager::eventName{#eventName};
QUILLMARK_INTER_EVENT_CATALOGUE(QUILLMARK_DEFINE_INTER_EVENT)
#undef QUILLMARK_DEFINE_INTER_EVENT

namespace {
#define QUILLMARK_INTER_EVENT_ADDRESS(eventName) &InterEventManager::eventName,
GameActionBase* const kAllInterEvents[] = {QUILLMARK_INTER_EVENT_CATALOGUE(QUILLMARK_INTER_EVENT_ADDRESS)};
#undef QUILLMARK_INTER_EVENT_ADDRESS
}  // namespace

std::span<GameActionBase* const> InterEventManager::All() { return kAllInterEvents; }

void InterEventManager::ClearAllHandlers() {
  for (GameActionBase* e : kAllInterEvents) e->DestroyEvent();
}

}  // namespace Quillmark::Core
