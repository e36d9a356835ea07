/*
 * Reads the side buttons by searching the World on each request, and drives them by the same
 * routes the game uses: the shop panel event and the preferences store. The actions only queue
 * their work, so the change is not yet visible to a probe read right after the call. ReportShop
 * serves both the open and the closed action.
 */
#include "app/script/SideButtonProbes.h"

#include <string>

#include "app/script/FlowProbes.h"
#include "app/script/ScriptProbes.h"
#include "core/EventManager.h"
#include "core/ui/PopupBase.h"
#include "economy/NoAdsHider.h"
#include "economy/ShopPopupButton.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"

namespace app::script {

namespace {

using Quillmark::Economy::NoAdsHider;
using Quillmark::Economy::ShopPopupButton;

// The object's name is also how ReportShop finds it again, so later reports reuse the panel
// instead of adding another.
constexpr const char* kStandInShopPanel = "ScriptShopPanel";

// Only the x scale is read, so a button scaled unevenly shows just its width.
std::string ScaleOf(const engine::Component* c) {
  return c ? engine::FormatNumber(c->transform().localScale.x, 1) : std::string("none");
}

// The shop's panel as the script reports it: made in the level scene on first use, so it goes
// with the scene.
void ReportShop(engine::World& w, bool open) {
  engine::GameObject* go = w.Find(kStandInShopPanel);
  if (!go) go = w.CreateObject(kStandInShopPanel);
  auto* panel = go->GetComponent<Quillmark::PopupBase>();
  if (!panel) panel = go->AddComponent<Quillmark::PopupBase>();
  // The state is set before the event is raised, so a listener that asks the panel it receives
  // sees the new value.
  panel->SetIsOpen(open);
  Quillmark::Core::EventManager::OnShopPanelVisualChanged.Raise(panel);
}

}  // namespace

void AddSideButtonProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("side.shop", [](engine::World& w, const std::string&) {
    const ShopPopupButton* b = w.FindObjectOfType<ShopPopupButton>(true);
    // The outer std::string gives the lambda a single return type for its three literals.
    return std::string(!b ? "none" : b->IsClicked() ? "open" : "closed");
  });
  probes.Add("side.shopScale",
             [](engine::World& w, const std::string&) { return ScaleOf(w.FindObjectOfType<ShopPopupButton>(true)); });
  probes.Add("side.noAdsScale",
             [](engine::World& w, const std::string&) { return ScaleOf(w.FindObjectOfType<NoAdsHider>(true)); });
  probes.AddAction("Raise.ShopPanelOpened",
                   [](engine::World& w) { QueueForNextFrame(w, [&w] { ReportShop(w, true); }); });
  probes.AddAction("Raise.ShopPanelClosed",
                   [](engine::World& w) { QueueForNextFrame(w, [&w] { ReportShop(w, false); }); });
  probes.AddAction("Tutorial.SetClaim", [](engine::World& w) {
    // Writes 1 straight to the store under the key NoAdsHider publishes; no tutorial code is
    // called here.
    QueueForNextFrame(w, [] { engine::PrefsStore::Instance().SetInt(NoAdsHider::kClaimStepKey, 1); });
  });
}

}  // namespace app::script
