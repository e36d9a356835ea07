/*
 * Animates the fail screen in and out with tweens on a header and a retry button. Start hides
 * both, the game-failed event brings them in, and a retry slides the header away, restores the
 * hidden state and then raises OnLevelRetried.
 */
#include "economy/FailUI.h"

#include "core/EventManager.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark::Economy {

using Core::EventManager;

namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}

engine::TweenHandle MoveAnchored(engine::World& w, engine::RectTransform* rect, glm::vec2 to, float seconds) {
  // The callbacks hold a Ref instead of the raw pointer, so a rect destroyed during the slide is
  // skipped.
  engine::Ref<engine::RectTransform> ref(rect);
  return engine::Tweens(w)
      .AnchoredPosition([ref] { return ref ? ref->anchoredPosition : glm::vec2(0.0f); },
                        [ref](glm::vec2 p) {
                          if (ref) ref->anchoredPosition = p;
                        },
                        to, seconds)
      .SetTarget(rect->gameObject());
}

}  // namespace

void FailUI::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing the handler twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnGameFailed, {this, &FailUI::OnGameFailedHandler});
}

void FailUI::OnDisable() { subscriptions_.Clear(); }

void FailUI::Start() { Reset(); }

void FailUI::Reset() {
  if (retryButton) retryButton->transform().localScale = glm::vec3(0.0f);
  if (header) header->transform().localScale = glm::vec3(0.0f);
  if (engine::RectTransform* rect = RectOf(header)) rect->anchoredPosition = headerStartPos_;
}

void FailUI::OnGameFailedHandler() {
  engine::TweenSystem& tweens = engine::Tweens(world());
  if (header) tweens.Scale(header->transform(), 1.0f, kHeaderScaleSeconds);
  if (engine::RectTransform* rect = RectOf(header)) MoveAnchored(world(), rect, headerMidPos_, kHeaderMoveSeconds);
  // The button starts to grow at 0.2 s, as the header's slide ends, and is full size at 0.3 s.
  if (retryButton) tweens.Scale(retryButton->transform(), 1.0f, kRetryScaleSeconds).SetDelay(kRetryDelaySeconds);
}

void FailUI::RetryButton() {
  engine::TweenSystem& tweens = engine::Tweens(world());
  if (retryButton) tweens.Scale(retryButton->transform(), 0.0f, kRetryScaleSeconds);
  engine::Ref<FailUI> self(this);
  auto done = [self] {
    if (!self) return;
    // Reset comes before the event, so listeners that restart the level find the screen already
    // hidden.
    self->Reset();
    EventManager::OnLevelRetried.Raise();
  };
  if (engine::RectTransform* rect = RectOf(header)) {
    MoveAnchored(world(), rect, headerEndPos_, kHeaderOutSeconds).OnComplete(done);
  } else {
    // With no header rect there is no slide to wait for, so the retry completes at once.
    done();
  }
}

}  // namespace Quillmark::Economy
