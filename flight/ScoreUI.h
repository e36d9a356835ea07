#pragma once
// The flight HUD's score labels: the running score and the best as "123m", and the high-score
// mode's score. It reads the best on its first frame, then hides until lift-off. A component of
// the in-game screen's score display; it lives with the level scene.
#include "engine/Ref.h"
#include "flight/IndicatorUIBase.h"

namespace engine {
class Label;
}

namespace Quillmark {

class ScoreManager;

class ScoreUI : public IndicatorUIBase {
 public:
  engine::Ref<engine::Label> scoreTxt;
  engine::Ref<engine::Label> highScoreTxt;
  engine::Ref<engine::Label> hsScore;
  engine::Ref<ScoreManager> scoreManager;

  // "123m".
  static std::string Metres(int value);

  void Start() override;
  void OnScoreChangedHandler(int score) override;
};

}  // namespace Quillmark
