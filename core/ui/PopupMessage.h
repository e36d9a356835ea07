#pragma once
// The toast: shows each OnMessageSent text on its label for the message's duration, growing in
// and shrinking out. One toast at a time; a message arriving while one shows is dropped, not
// queued (a non-zero position it carries still moves the showing toast). The label's home
// position is taken once, when the toast is created, and every toast goes back there, so a
// dropped message cannot shift the toasts after it. A scene component on the label's object;
// listens while enabled.
#include <string>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark {

class PopupMessage : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.1f;
  static constexpr float kStartScale = 0.5f;

  engine::Ref<engine::Label> messageTxt;
  bool running = false;
  // Where the label rests between toasts.
  glm::vec2 defaultPosition{0.0f};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnMessageSentHandler(const std::string& message, glm::vec2 textPosition, float duration);

 private:
  engine::Routine Toast(std::string message, float duration);
  glm::vec2 LabelPosition() const;
  void SetLabelPosition(glm::vec2 p);

  engine::Ref<engine::RectTransform> rect_;
  engine::TweenHandle scaleTween_;
  engine::RoutineHandle toast_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
