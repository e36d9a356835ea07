/*
 * Builds the canvas, the caption and two pills from one helper, then hands the parts that change
 * to the CollectableBoxesUIController on the canvas. Only scale and active state hide things at
 * first; all objects exist from the start, so the controller has no need to create any.
 */
#include "app/hud/BoxCounters.h"

#include <string>

#include "app/art/CollectableArt.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "engine/World.h"
#include "world/CollectableBoxesUIController.h"

namespace app::hud {

namespace {

constexpr int kSortOrder = 5;  // over the screens' backdrop, under popups and coins

// The two parts of a pill the controller needs: the root to show, hide and scale, and the label
// for the number.
struct Pill {
  engine::GameObject* root;
  engine::Label* count;
};

Pill MakePill(engine::World& w, const char* name, engine::GameObject* parent, glm::vec2 at,
              Quillmark::CollectableType type, glm::vec4 textColor) {
  // Anchor and pivot are both the top left corner, so `at` places the pill's own top left corner,
  // with negative y going down. The corner radius of 48 is half the height of 96, which makes the
  // ends round.
  engine::Image* back =
      ui::Panel(w, name, parent, {.anchor = {0, 1}, .pivot = {0, 1}, .size = {230, 96}, .position = at},
                style::kCounterBack, 48.0f, "rounded");
  back->raycastTarget = false;
  engine::GameObject* root = back->gameObject();
  engine::Image* icon = ui::Panel(w, std::string(name) + "Icon", root,
                                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {84, 84}, .position = {8, 0}},
                                  glm::vec4(1.0f));
  icon->icon = art::CollectableIconId(w, type);
  icon->raycastTarget = false;
  engine::Label* count = ui::Text(w, std::string(name) + "Count", root,
                                  {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {130, 80}, .position = {-14, 0}},
                                  "0", 58.0f, textColor);
  // The pill starts active but scaled to nothing, so it stays unseen until its scale is raised.
  root->transform().localScale = glm::vec3(0.0f);
  return {root, count};
}

}  // namespace

engine::Ref<Quillmark::CollectableBoxesUIController> BuildBoxCounters(engine::World& w) {
  engine::GameObject* canvas = ui::MakeCanvas(w, kBoxCountersCanvas, kSortOrder);
  canvas->AddComponent<engine::RectTransform>()->Stretch();
  engine::Label* caption = ui::Text(w, "PreLiftOffGroup", canvas,
                                    {.anchor = {0, 1}, .pivot = {0, 1}, .size = {480, 50}, .position = {36, -188}},
                                    "BOXES FOR YOUR DESK", 34.0f, style::kWhite);
  caption->alignment = engine::TextAlign::Left;
  // Hidden by active state, unlike the pills, which are hidden by scale.
  caption->gameObject()->SetActive(false);
  const Pill loot = MakePill(w, kLootBoxCounter, canvas, {36, -240}, Quillmark::CollectableType::LootBox, style::kWhite);
  // The first pill spans x 36 to 266, so starting at 282 leaves a gap of 16; a wider pill would
  // need this moved too.
  const Pill vip = MakePill(w, kVipBoxCounter, canvas, {282, -240}, Quillmark::CollectableType::VipLootBox, style::kCoinGold);
  auto* widget = canvas->AddComponent<Quillmark::CollectableBoxesUIController>();
  widget->currentLootBoxTxt = loot.count;
  widget->currentVIPBoxTxt = vip.count;
  widget->lootBoxUI = loot.root;
  widget->VIPBoxUI = vip.root;
  widget->preLiftOffLayoutGroup = caption->gameObject();
  return widget;
}

}  // namespace app::hud
