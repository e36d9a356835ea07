/*
 * Lays out the score block, the separate high-score text and the altitude gauge under the given
 * screen, then wires them to two widgets. The high-score object is shared: ScoreUI receives its
 * label and AltitueIndicator receives the object itself, so it has to be built before either
 * widget is wired.
 */
#include "app/hud/FlightIndicators.h"

#include "app/kit/AddWired.h"
#include "app/kit/UiBuilder.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "flight/AltitueIndicator.h"
#include "flight/ScoreUI.h"

namespace app::hud {

namespace {

// Layout in reference units, looked at in a windowed run: the score sits centred under the
// currency counters; the gauge runs up the right edge, clear of the desk's side buttons once the
// desk has scrolled away in flight. The gauge's travel (2 x 435) is the widget's own.
constexpr glm::vec2 kScoreAt{0.0f, -200.0f};
constexpr float kGaugeX = -80.0f;
constexpr float kPlanetIconSize = 120.0f;
constexpr float kRocketIconSize = 84.0f;
const glm::vec4 kBarColor{0.08f, 0.1f, 0.22f, 0.7f};
const glm::vec4 kBestColor{1.0f, 0.86f, 0.35f, 1.0f};

// A rectangle with its own canvas group, so a widget can fade its whole subtree without touching
// its neighbours; the group lets pointer presses through.
engine::GameObject* Group(engine::World& w, const char* name, engine::GameObject* parent, const ui::Place& p) {
  engine::GameObject* go = ui::Rect(w, name, parent, p);
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  return go;
}

// A square image placed at height `y` on the parent's centre line. A corner radius of half the
// size makes it a circle.
engine::Image* Icon(engine::World& w, const char* name, engine::GameObject* parent, float y, float size) {
  engine::Image* img = ui::Panel(w, name, parent, {.size = {size, size}, .position = {0.0f, y}}, glm::vec4(1.0f),
                                 size * 0.5f);
  img->raycastTarget = false;
  return img;
}

}  // namespace

FlightIndicators BuildFlightIndicators(engine::World& w, engine::GameObject* screen) {
  FlightIndicators made;

  engine::GameObject* scoreGo =
      Group(w, kScoreDisplay, screen, {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {600, 220}, .position = kScoreAt});
  engine::Label* scoreText = ui::Text(w, "ScoreText", scoreGo, {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {600, 120}},
                                      "0m", 96.0f);
  // The caption's pivot is its right edge at x -10 and the number's is its left edge at x 10, so
  // the pair meets round the centre line with a gap of 20, and a longer number grows away from the
  // caption.
  ui::Text(w, "BestCaption", scoreGo, {.anchor = {0.5f, 1.0f}, .pivot = {1.0f, 1.0f}, .size = {200, 70}, .position = {-10, -125}},
           "BEST", 44.0f, kBestColor)
      ->alignment = engine::TextAlign::Right;
  engine::Label* bestText =
      ui::Text(w, "BestText", scoreGo, {.anchor = {0.5f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {260, 70}, .position = {10, -125}},
               "0m", 44.0f, kBestColor);
  bestText->alignment = engine::TextAlign::Left;

  // Takes the same spot as the score display, so the two would overlap if shown together. It is a
  // child of the screen rather than of the score group, and so does not follow that group's
  // fading.
  engine::GameObject* hsGo = ui::Rect(w, kHighScoreScoreDisplay, screen,
                                      {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {600, 120}, .position = kScoreAt});
  engine::Label* hsText = ui::Text(w, "HighScoreScoreText", hsGo, {.stretch = true}, "0m", 96.0f, kBestColor);
  hsGo->SetActive(false);

  // The lambda fills the widget's references before it wakes.
  made.score = AddWired<Quillmark::ScoreUI>(scoreGo, [&](Quillmark::ScoreUI& s) {
    s.scoreTxt = scoreText;
    s.highScoreTxt = bestText;
    s.hsScore = hsText;
  });

  const float span = Quillmark::AltitueIndicator::kHalfSpan;
  // The height is the rocket's travel plus one planet icon at each end: with a half span of 435
  // that is 870 + 240 = 1110.
  engine::GameObject* gaugeGo = Group(w, kAltitudeGauge, screen,
                                      {.anchor = {1.0f, 0.5f}, .size = {kPlanetIconSize, 2 * span + 2 * kPlanetIconSize},
                                       .position = {kGaugeX, 0.0f}});
  ui::Panel(w, "AltitudeBar", gaugeGo, {.size = {22, 2 * span}}, kBarColor, 11.0f)->raycastTarget = false;
  // Half an icon beyond the end of the travel, so the planet touches the bar without covering it:
  // the centre is at -435 - 60 = -495 and the top edge at -435.
  engine::Image* current = Icon(w, "CurrentPlanetIcon", gaugeGo, -span - kPlanetIconSize * 0.5f, kPlanetIconSize);
  engine::Image* target = Icon(w, "TargetPlanetIcon", gaugeGo, span + kPlanetIconSize * 0.5f, kPlanetIconSize);
  // Centred on the bottom end of the bar, the start of the travel.
  engine::Image* rocket = Icon(w, "AltitudeRocketIcon", gaugeGo, -span, kRocketIconSize);
  // Replaces the round shape from Icon (radius 42) with a slightly rounded square.
  rocket->cornerRadius = 12.0f;
  rocket->color = {1.0f, 0.62f, 0.2f, 1.0f};  // orange until the rocket's own icon is drawn
  made.altitude = AddWired<Quillmark::AltitueIndicator>(gaugeGo, [&](Quillmark::AltitueIndicator& a) {
    a.rocketRect = rocket->gameObject()->GetComponent<engine::RectTransform>();
    a.rocketImg = rocket;
    a.currentPlanetImg = current;
    a.targetPlanetImg = target;
    a.HighScoreScoreUI = hsGo;
  });
  return made;
}

}  // namespace app::hud
