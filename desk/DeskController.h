#pragma once
// The merge desk: a fixed set of cells where new modules appear, gift and VIP boxes collected in
// flight are laid out, and modules wait to be merged or attached. It owns the desk's save (each
// cell's state and level, under the cell's save index), the level new modules spawn at, the rule
// that picks a new module's kind, and the desk's reactions to the game mode, to lift-off and to
// the module-X crate. A component of the level scene (reached as Managers.deskController), built
// by the desk builder; it lives with the scene.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "desk/RocketPartType.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Quillmark {

class DeskSlot;
class RocketController;
class PopupBase;
namespace Economy {
class CurrencyManager;
}

class DeskController : public engine::Component {
 public:
  // Written by the tutorial when its merge step ends; until then every new module is a booster.
  static constexpr const char* kMergeFinishedKey = "isMergeFinished";

  static constexpr const char* NoFreeSlotMessage = "THERE IS NO FREE SLOT ON DESK";
  // Away from the camera while a full-screen panel covers the desk.
  static constexpr glm::vec3 kAwayPosition{0.0f, -5000.0f, 0.0f};

  // Wired by the builder.
  std::vector<engine::Ref<DeskSlot>> deskSlots;  // authored order = save order
  std::vector<RocketPartType> moduleTypes;       // the kinds a new module may take (pruned at run time)
  engine::Ref<engine::Animator> deskAnimator;    // "Open" and "Close" of the crate area
  glm::vec3 lootBoxSpawnPos{0.0f};               // world point gift boxes fly in from
  engine::AnimationCurve spawnYCurve;

  // State.
  engine::Ref<RocketController> _rocketController;
  engine::Ref<Economy::CurrencyManager> _currencyManager;
  SpawnPart spawnPart = SpawnPart::Random;
  int _spawnLevel = 1;
  glm::vec3 originalLocalPos{0.0f};
  glm::vec3 awayPosition{0.0f};
  bool isPvpMode = false;
  bool isHighScoreMode = false;

  // "ModuleSpawnLevel" (default 1); a write is capped at the merge cap and also sets _spawnLevel.
  static int ModuleSpawnLevel();
  void SetModuleSpawnLevel(int value);

  // Puts a new module on the desk and returns the list index of the cell it went to, or -1 with
  // the no-free-slot message when the desk is full. slotIndex -1 asks for any free cell; a
  // given cell that is not free (or not on the desk) is replaced by a random free one, so no
  // module is ever overwritten. spawnLevel below 0 means the desk's spawn level.
  int AddPart(int slotIndex, SpawnPart part, int spawnLevel);
  void SaveToPrefs();
  void LoadFromPrefs();
  bool CheckFreeSlot() const;
  // A list index drawn with one uniform draw among the empty cells; -1 when none is empty.
  int SelectFreeDeskSlot();
  // The cell's place in deskSlots, -1 when it is not there.
  int GetSlotIndex(const DeskSlot* cell) const;
  void CheckAllModuleLevels();
  void CheckLootBoxCollected();
  void CheckVIPCollected();
  void CheckModuleBox();
  void SwitchPos(bool away);
  void GameModeCheckVisibility();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnAddPartHandler();
  void OnAddPartRewardedHandler(SpawnPart part, int level);
  void OnAddPartVipLootBoxHandler(SpawnPart part, int slotIndex);
  void OnRocketModuleChangedHandler();
  void OnSpecialModuleBoxAffectSlotPartHandler();
  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnLiftOffHandler(RocketController* rocket);
  void OnModuleXActivatedHandler(bool active);
  void OnPurchaseSucceededHandler();
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);
  void OnShopPopupOpenedHandler(bool open);
  void OnUpgradePanelVisualChangedHandler(PopupBase* popup);

 private:
  // Pruning waits a moment after a change, so every cell has settled (game time: a paused game
  // prunes when it resumes).
  void CheckAllModuleLevelsSoon();
  bool IsFree(int listIndex) const;

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
