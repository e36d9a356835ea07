#pragma once
// Sends the second analytics service what it wants from the game: the level-completion
// milestones, the finished rewarded videos and the revenue of every ad impression. A keep-alive
// component made once at boot: the first one registers as the instance; a later copy (a boot
// scene built again) removes itself. It listens to the mediation service's impression data
// from creation to destruction and to OnGameSucceeded while enabled.
#include <vector>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/ImpressionData.h"
#include "platform/ads/Notifier.h"

namespace Quillmark::Services {

class ControllerAppMetrics : public engine::Component {
 public:
  static ControllerAppMetrics* Instance();

  // The stored lift-off counts at which a success reports "levelcompleted" followed by the count.
  static const std::vector<int>& Milestones();

  // Sends "levelcompleted" + level exactly when level is a milestone.
  void SendAppMetricsCompletedEvent(int level);
  // Nothing in the game calls it: a Finished result would send "watch_rewarded".
  void RewardedAdResultCallback(platform::RewardedResult result);
  // The eight impression events, in order, with the same six parameters.
  void ImpressionDataReadyEvent(const platform::ImpressionData& impression);

  void OnGameSucceededHandler();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<ControllerAppMetrics> instance_;
  platform::NotifierSubscription impressions_;
  bool registered_ = false;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Services
