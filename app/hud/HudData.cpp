/*
 * Creates a screen-filling object that lets the pointer through and adds a HudUI wired to its
 * remote switch; no visuals are made here.
 */
#include "app/hud/HudData.h"

#include "app/kit/AddWired.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "core/RemoteVariableSO.h"
#include "core/ValueNames.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "flight/HudUI.h"

namespace app::hud {

engine::Ref<Quillmark::HudUI> BuildHudData(engine::World& w, engine::GameObject* screen) {
  engine::GameObject* go = ui::Rect(w, kHudData, screen, {.stretch = true});
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  return AddWired<Quillmark::HudUI>(go, [&](Quillmark::HudUI& h) {
    // The cast yields null when the value found under this name is not a bool, so the field can be
    // null.
    h.remoteIsHighTemperatureSpeedFuelDataOn = dynamic_cast<const Quillmark::Core::RemoteBoolSO*>(
        Quillmark::Core::RemoteValueLibrary::Instance().Find(
            Quillmark::Core::RemoteNames::remoteIsHighTemperatureSpeedFuelDataOn.name));
  });
}

}  // namespace app::hud
