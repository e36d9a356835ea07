#pragma once
// The developer panel's game side: static actions that raise the flow events, as the panel's
// buttons do, and whether the panel is shown (F1 toggles it). A component of the boot object,
// so the panel's state survives level reloads. The window draws the panel from Actions() (with
// ImGui, in app/devpanel); headless runs draw nothing, but scripts can call the same actions.
#include <span>

#include "engine/Object.h"

namespace Quillmark::Core {

class DemoController : public engine::Component {
 public:
  // One button of the panel: its caption and what it does.
  struct Action {
    const char* name;
    void (*run)();
  };

  static void LoadGame();
  static void StartGame();
  static void SucceedGame();
  static void FailGame();
  static void ProceedToNextLevel();
  static void IncreaseCurrencyBy50();
  static void IncreaseCurrencyBy50Animated();
  // Not one of the flow's buttons: a toast, to see the message popup from the panel.
  static void SendTestMessage();
  // A new module on the desk, as the shop's buy button will ask for one.
  static void AddPart();

  // The panel's buttons, in the order they are shown.
  static std::span<const Action> Actions();
  // Runs the action of that name; false when there is none.
  static bool Run(const char* name);

  // The live controller's panel state; false when there is none.
  static bool IsPanelOpen();
  void SetPanelOpen(bool open) { panelOpen_ = open; }
  bool panelOpen() const { return panelOpen_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool panelOpen_ = false;
};

}  // namespace Quillmark::Core
