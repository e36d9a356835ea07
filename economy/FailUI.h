#pragma once
// The root screen of the Fail state: a header that slides in from the left and a retry button;
// retrying slides the header out to the right, puts everything back and starts the level again
// (OnLevelRetried). Only the developer controller fails a level today. A scene component of the
// level scene; subscribed while enabled.
#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "core/ui/RootUIBase.h"
#include "engine/Ref.h"

namespace Quillmark::Economy {

class FailUI : public RootUIBase {
 public:
  static constexpr float kHeaderScaleSeconds = 0.1f;
  static constexpr float kHeaderMoveSeconds = 0.2f;
  static constexpr float kRetryDelaySeconds = 0.2f;
  static constexpr float kRetryScaleSeconds = 0.1f;
  static constexpr float kHeaderOutSeconds = 0.25f;

  FailUI() { gameState = GameState::Fail; }

  engine::Ref<engine::GameObject> retryButton, header;

  // The retry button.
  void RetryButton();

  glm::vec2 headerStartPos() const { return headerStartPos_; }
  glm::vec2 headerMidPos() const { return headerMidPos_; }
  glm::vec2 headerEndPos() const { return headerEndPos_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Reset();
  void OnGameFailedHandler();

  // Anchored positions of the header: off the left edge, in place, off the right edge.
  glm::vec2 headerStartPos_{-2500.0f, -788.0f};
  glm::vec2 headerMidPos_{0.0f, -481.0f};
  glm::vec2 headerEndPos_{2500.0f, -174.0f};
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
