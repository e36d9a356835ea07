/*
 * Runs one toast as a routine started from the message handler: the object grows, stays up for the
 * duration, shrinks, and the label goes home. The running flag ties the parts together: the
 * handler starts nothing while it is set, Toast clears it at its end, and OnDisable clears it when
 * the toast is cut short.
 */
#include "core/ui/PopupMessage.h"

#include "core/EventManager.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark {

void PopupMessage::Awake() {
  if (!messageTxt) messageTxt = GetComponent<engine::Label>();
  rect_ = GetComponent<engine::RectTransform>();
  defaultPosition = LabelPosition();
}

void PopupMessage::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnMessageSent, {this, &PopupMessage::OnMessageSentHandler});
}

void PopupMessage::OnDisable() {
  subscriptions_.Clear();
  // Deactivating the object stops the toast routine half-way; without this the toast would count
  // as running for ever and drop every later message.
  if (running) {
    toast_.Stop();
    scaleTween_.Kill();
    running = false;
    // The end state Toast did not reach: hidden at scale 0, label back home.
    transform().localScale = glm::vec3(0.0f);
    SetLabelPosition(defaultPosition);
  }
}

glm::vec2 PopupMessage::LabelPosition() const {
  const engine::RectTransform* r = rect_.Get();
  return r ? r->anchoredPosition : glm::vec2(0.0f);
}

void PopupMessage::SetLabelPosition(glm::vec2 p) {
  if (engine::RectTransform* r = rect_.Get()) r->anchoredPosition = p;
}

void PopupMessage::OnMessageSentHandler(const std::string& message, glm::vec2 textPosition, float duration) {
  // (0, 0) means "where the toast usually shows".
  if (glm::dot(textPosition, textPosition) >= 1e-10f) SetLabelPosition(textPosition);
  if (running) return;
  toast_ = StartRoutine(Toast(message, duration));
}

// The text is taken by value because the routine outlives the event call: its frame keeps this
// copy, while the handler's reference may be dead by the first wait.
engine::Routine PopupMessage::Toast(std::string message, float duration) {
  running = true;
  if (engine::Label* label = messageTxt.Get()) label->text = message;
  transform().localScale = glm::vec3(kStartScale);
  scaleTween_ = engine::Tweens(world()).Scale(transform(), 1.0f, kGrowSeconds);
  co_await engine::WaitWhile{[this] { return scaleTween_.IsActive(); }};
  co_await engine::WaitForSeconds{duration};
  scaleTween_ = engine::Tweens(world()).Scale(transform(), 0.0f, kShrinkSeconds);
  co_await engine::WaitWhile{[this] { return scaleTween_.IsActive(); }};
  running = false;
  SetLabelPosition(defaultPosition);
}

}  // namespace Quillmark
