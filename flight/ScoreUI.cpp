#include "flight/ScoreUI.h"

#include "core/Managers.h"
#include "engine/ui/Label.h"
#include "flight/ScoreManager.h"

namespace Quillmark {

std::string ScoreUI::Metres(int value) { return std::to_string(value) + "m"; }

void ScoreUI::Start() {
  // The base's first-frame step is not run: the text builder is there from creation.
  if (auto* managers = InstanceManager::Managers::instance()) scoreManager = managers->scoreManager;
  if (ScoreManager* keeper = scoreManager.Get())
    if (engine::Label* best = highScoreTxt.Get()) best->text = Metres(keeper->HighScore());
  Hide();
}

void ScoreUI::OnScoreChangedHandler(int score) {
  if (engine::Label* label = scoreTxt.Get()) label->text = Metres(score);
  const ScoreManager* keeper = scoreManager.Get();
  if (engine::Label* label = hsScore.Get()) label->text = Metres(keeper ? static_cast<int>(keeper->HSScore()) : 0);
}

}  // namespace Quillmark
