/*
 * Raises the game's flow events on demand, either by direct call or by name through one table that
 * also supplies the panel's buttons. The component itself only holds the open flag, which the
 * static IsPanelOpen reaches through the shared reference set in Awake and dropped in OnDestroy.
 */
#include "core/DemoController.h"

#include <cstring>

#include "core/EventManager.h"
#include "engine/World.h"

namespace Quillmark::Core {

namespace {
// The controller that awoke last; a later Awake replaces it.
engine::Ref<DemoController> live;

// The order here is the button order, and each name is also the key Run looks up, so renaming one
// changes what scripts must pass.
constexpr DemoController::Action kActions[] = {
    {"LoadGame", &DemoController::LoadGame},
    {"StartGame", &DemoController::StartGame},
    {"SucceedGame", &DemoController::SucceedGame},
    {"FailGame", &DemoController::FailGame},
    {"ProceedToNextLevel", &DemoController::ProceedToNextLevel},
    {"IncreaseCurrencyBy50", &DemoController::IncreaseCurrencyBy50},
    {"IncreaseCurrencyBy50Animated", &DemoController::IncreaseCurrencyBy50Animated},
    {"SendTestMessage", &DemoController::SendTestMessage},
    {"AddPart", &DemoController::AddPart},
};
}  // namespace

void DemoController::LoadGame() { EventManager::OnGameLoaded.Raise(); }
void DemoController::StartGame() { EventManager::OnGameStarted.Raise(); }
void DemoController::SucceedGame() { EventManager::OnGameSucceeded.Raise(); }
void DemoController::FailGame() { EventManager::OnGameFailed.Raise(); }
void DemoController::ProceedToNextLevel() { EventManager::OnLevelProceeded.Raise(); }
void DemoController::IncreaseCurrencyBy50() { EventManager::OnCurrencyIncreased.Raise(50, false); }
void DemoController::IncreaseCurrencyBy50Animated() {
  // Kept as a button of the panel; the animated bonus was never wired to anything.
}
void DemoController::SendTestMessage() {
  EventManager::OnMessageSent.Raise("HELLO FROM THE DEVELOPER PANEL", glm::vec2(0.0f), 1.0f);
}

void DemoController::AddPart() { EventManager::OnAddPart.Raise(); }

std::span<const DemoController::Action> DemoController::Actions() { return kActions; }

bool DemoController::Run(const char* name) {
  // The match is exact and case-sensitive, and name must not be null. True means an entry was
  // found and called, even one whose body is empty.
  for (const auto& a : kActions)
    if (std::strcmp(a.name, name) == 0) {
      a.run();
      return true;
    }
  return false;
}

bool DemoController::IsPanelOpen() { return live && live->panelOpen_; }

void DemoController::Awake() { live = this; }

void DemoController::Update() {
  if (world().input.GetKeyDown(engine::Key::F1)) panelOpen_ = !panelOpen_;
}

void DemoController::OnDestroy() {
  // A controller that has already been replaced leaves its successor's reference alone.
  if (live == this) live.Reset();
}

}  // namespace Quillmark::Core
