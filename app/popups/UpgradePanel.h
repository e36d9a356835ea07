#pragma once
// The upgrade panel that follows a claimed level: on a root canvas of its own ("UpgradeCanvas",
// off until opened) between the screens and the flying coins, a dim, the panel "UpgradePanel"
// with the player's diamonds, the rows "DollarIncome", "DiamondIncome" and "ModuleBaseLevel"
// (each: icon, title, "Lv n", the effect, the buy button "<row>Button" with its price or "MAX",
// and the free button "<row>Free", hidden at scale zero) and "UpgradeClose", which starts the next
// level. The canvas object stays active, so the panel and its buttons wake with the scene.
// Layout in reference units (1080 x 1920 portrait).
#include "engine/Ref.h"

namespace engine {
class World;
}

namespace Quillmark::Economy {
class DiamondIncomeUpgrade;
class DollarIncomeUpgrade;
class ModuleBaseLevelUpgrade;
class UpgradePanelController;
}  // namespace Quillmark::Economy

namespace app::popups {

inline constexpr const char* kUpgradeCanvas = "UpgradeCanvas";

struct UpgradePanel {
  engine::Ref<Quillmark::Economy::UpgradePanelController> controller;
  engine::Ref<Quillmark::Economy::DollarIncomeUpgrade> dollarIncome;
  engine::Ref<Quillmark::Economy::DiamondIncomeUpgrade> diamondIncome;
  engine::Ref<Quillmark::Economy::ModuleBaseLevelUpgrade> moduleBaseLevel;
};

UpgradePanel BuildUpgradePanel(engine::World& w);

}  // namespace app::popups
