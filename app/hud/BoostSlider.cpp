#include "app/hud/BoostSlider.h"

#include "app/kit/AddWired.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "core/RemoteVariableSO.h"
#include "core/ValueNames.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "flight/BoostSliderController.h"
#include "world/PlanetManager.h"

namespace app::hud {

engine::Ref<Quillmark::BoostSliderController> BuildBoostSlider(engine::World& w) {
  // Above the screens, below the flying coins.
  engine::GameObject* canvas = ui::MakeCanvas(w, kBoostSlider, 20);
  canvas->AddComponent<engine::RectTransform>()->Stretch();
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;  // the bar never catches the press that fills it
  engine::Image* panel = ui::Panel(w, "BoostSliderPanel", canvas, {.anchor = {0, 0}, .size = {300, 56}},
                                   {0.08f, 0.1f, 0.22f, 0.85f}, 28.0f);
  panel->raycastTarget = false;
  engine::Image* fill =
      ui::Panel(w, "BoostFill", panel->gameObject(), {.stretch = true}, {1.0f, 0.55f, 0.12f, 1.0f}, 24.0f);
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  fill->raycastTarget = false;
  // The slider decides as it wakes whether boosting waits for the speed arc's Go, so the
  // planet it reads is in place before then.
  auto* slider = AddWired<Quillmark::BoostSliderController>(canvas, [&](Quillmark::BoostSliderController& s) {
    s.boostSliderCanvas = canvas->GetComponent<engine::Canvas>();
    s.boostSliderPanel = panel->gameObject()->GetComponent<engine::RectTransform>();
    s.boostFillImage = fill;
    s.canvasGroup = group;
    s.isSpeedArcOn = dynamic_cast<const Quillmark::Core::RemoteBoolSO*>(
        Quillmark::Core::RemoteValueLibrary::Instance().Find(Quillmark::Core::RemoteNames::isSpeedArcOn.name));
    s.currentPlanetIndex = [] { return Quillmark::PlanetManager::GetCurrentPlanetIndex(); };
  });
  return slider;
}

}  // namespace app::hud
