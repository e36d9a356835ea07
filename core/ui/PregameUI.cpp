/*
 * Turns the tap-to-play call into an OnGameStarted broadcast for its subscribers.
 */
#include "core/ui/PregameUI.h"

#include "core/EventManager.h"

namespace Quillmark {

void PregameUI::TapToPlaySkip() { Core::EventManager::OnGameStarted.Raise(); }

}  // namespace Quillmark
