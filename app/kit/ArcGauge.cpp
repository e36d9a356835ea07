#include "app/kit/ArcGauge.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "engine/World.h"

namespace app::ui {

namespace {

// A zone from `from` to `to` degrees, clockwise from straight up (the needle's positive side).
struct Slice {
  const char* caption;
  float from, to;
};

// The needle reaches 38 degrees either side; the outer slices run to 45 so its end sits inside.
// A one-degree gap either side of each edge keeps the slices apart.
constexpr std::array<Slice, 5> kSlices{{
    {"x2", -45.0f, -23.0f},
    {"x2", 23.0f, 45.0f},
    {"x3", -23.0f, -7.7f},
    {"x3", 7.7f, 23.0f},
    {"x4", -7.7f, 7.7f},
}};
constexpr float kGap = 0.6f;
constexpr glm::vec4 kUnlit{0.20f, 0.30f, 0.62f, 1.0f};
constexpr glm::vec4 kNeedle{1.0f, 0.30f, 0.22f, 1.0f};

}  // namespace

ArcGauge BuildArcGauge(engine::World& w, const std::string& name, engine::GameObject* parent, float diameter,
                       float centreY) {
  ArcGauge made;
  engine::GameObject* root = Rect(w, name, parent, {.size = {diameter, diameter}, .position = {0, centreY}});
  made.root = root;
  for (size_t i = 0; i < kSlices.size(); ++i) {
    const Slice& s = kSlices[i];
    engine::Image* ring =
        Panel(w, name + "Segment" + std::to_string(i), root, {.stretch = true}, kUnlit, 0.0f, "ring");
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillOrigin = 0;
    ring->fillAmount = (s.to - s.from - 2.0f * kGap) / 360.0f;
    // A counter-clockwise turn of the quad moves the fill's start the other way round.
    ring->gameObject()->transform().SetLocalEulerAngles({0, 0, -(s.from + kGap)});
    ring->raycastTarget = false;
    made.segments[i] = ring;

    // The caption just outside the ring, over the middle of the slice.
    const float mid = glm::radians((s.from + s.to) * 0.5f);
    const float r = diameter * 0.5f + 44.0f;
    Text(w, name + "Caption" + std::to_string(i), root,
         {.size = {120, 70}, .position = {r * std::sin(mid), r * std::cos(mid)}}, s.caption, 50.0f);
  }
  // The needle: a bar as long as the ring's radius, drawn as the top half of a rect centred on
  // the ring's centre, so turning it about its own centre turns it about the ring's.
  engine::Image* needle =
      Panel(w, name + "Needle", root, {.size = {22, diameter * 0.98f}}, kNeedle, 0.0f);
  needle->fillMethod = engine::FillMethod::Vertical;
  needle->fillOrigin = 1;
  needle->fillAmount = 0.5f;
  needle->raycastTarget = false;
  made.needle = needle->gameObject();
  Panel(w, name + "Hub", root, {.size = {70, 70}}, style::kWhite, 0.0f, "circle")->raycastTarget = false;
  return made;
}

}  // namespace app::ui
