#pragma once
// Script probes and actions of the in-game screen's side buttons, for scenario scripts and
// screenshots: side.shop (`open`, `closed`, or `none` outside a level: the look the shop button
// shows), side.shopScale and side.noAdsScale (the buttons' scales, one decimal), and the actions
// Raise.ShopPanelOpened / Raise.ShopPanelClosed (the shop's own report of its panel, from a
// stand-in panel until the shop is in the game) and Tutorial.SetClaim (stores the tutorial's
// cash-box step as played). The actions run at the start of the next frame. Added once by
// InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddSideButtonProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
