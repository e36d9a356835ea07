#pragma once
// The cash-box list of the planets panel: one row per reached planet (fillers skipped), a
// claim-all button that pays twice every box for a rewarded offer, and the rows' bars. Opened by
// the planets panel (Initialize) and closed by it (Stop). While open it refreshes the running
// rows' bars and the claim-all total every 0.1 s of real time, on a routine it owns, so nothing
// of it outlives the popup. A level-scene component; its rows are children of the scrolled
// content and die with the next opening or the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/SubscriptionSet.h"
#include "core/ui/PopupBase.h"
#include "economy/CurrencyType.h"
#include "engine/World.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Label;
class RectTransform;
class ScrollRect;
class GameObject;
class Animator;
}  // namespace engine

namespace Quillmark {
class PlanetsData;
namespace Core {
class RemoteIntegerSO;
}
}  // namespace Quillmark

namespace Quillmark::Economy {

class AllCashBoxesMember;

class IdleAllCashBoxesController : public PopupBase {
 public:
  static constexpr float kRowHeight = 320.0f;  // four rows fit in view
  static constexpr int kRowsInView = 4;
  static constexpr float kRefreshSeconds = 0.1f;

  // --- set by the builder
  std::shared_ptr<const PlanetsData> planetsData;
  const Core::RemoteIntegerSO* remoteCashBoxCapacityMultiplier = nullptr;
  engine::Template allCashBoxesMember;  // a row: the object carries an AllCashBoxesMember
  engine::Ref<engine::RectTransform> allCashBoxesMemberParent;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Label> claimAllTotalAmountText;
  engine::Ref<engine::Animator> notReadyAnimator;
  engine::Ref<engine::GameObject> rewardedDefaultPanel, rewardedSkipItPanel;
  // The planet the player stands on; by default the stored "currentPlanet".
  std::function<int()> currentPlanetIndex;

  void Initialize();
  void Stop();
  void ClaimAllCashBoxes2XRw();
  // Which rows run their bars: those in view, one above and the next below.
  void ChooseRowTimers();

  int64_t claimAllTotalAmount() const { return claimAllTotalAmount_; }
  const std::vector<engine::Ref<AllCashBoxesMember>>& rows() const { return rows_; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTotal();
  void Reward();
  engine::Routine Refresh();
  void OnChangedHandler();
  void OnAnyCashBoxChangedHandler(CurrencyType currency);

  std::vector<engine::Ref<AllCashBoxesMember>> rows_;
  int64_t claimAllTotalAmount_ = 0;
  float currentOffsetMaxY_ = 0.0f;
  bool alreadySet_ = false;
  engine::RoutineHandle refresh_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
