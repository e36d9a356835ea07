// UI quads and text drawn over the frame: sprites, fills, rotation, clipping, alignment, outline.
#include "RenderFixture.h"

namespace {

using rendertest::CountPixels;

// Draws lists of UI quads and text over a cleared frame and checks the pixels that come back.
// Quads are probed at single points, while text, whose exact shape depends on the font, is judged
// by counting matching pixels in a rectangle. The small colour tests turn a pixel into a yes or no
// for both, and the item helpers wrap a quad or a text into what the draw list takes. Positions
// are image pixels from the top left, with y down.
const glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};
// kRed comes out as about (230, 26, 26), well within these limits.
bool IsRed(glm::u8vec4 p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool IsWhite(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool IsDark(glm::u8vec4 p) { return p.r < 40 && p.g < 40 && p.b < 40; }

// Leaves the kind at its default, which stands for a quad; a text item has to set it.
engine::UIDrawItem QuadItem(const engine::UIQuad& q) {
  engine::UIDrawItem item;
  item.quad = q;
  return item;
}

engine::UIDrawItem TextItem(const engine::UIText& t) {
  engine::UIDrawItem item;
  item.kind = engine::UIDrawItem::Kind::Text;
  item.text = t;
  return item;
}

// With no camera the frame clears to a dark blue, so red and white ink stands out.
class UIDrawTest : public rendertest::RenderFixture {
 protected:
  app::Image Draw(const engine::UIDrawList& ui) { return RenderFrames(&ui, 1); }
};

TEST_F(UIDrawTest, QuadShapesFillsRotationAndClip) {
  // A 200 x 200 quad centred at (270, 480); points are offsets from that centre (y down).
  struct Probe {
    glm::ivec2 offset;
    // True when the pixel must show the quad's red, false when it must not.
    bool inked;
  };
  struct Case {
    const char* name;
    // Edits the plain quad in place, so a case states only what differs from it.
    std::function<void(engine::UIQuad&)> setup;
    std::vector<Probe> probes;
  };
  // Probes sit clear of the edges they test. With a corner radius of 40 the arc's centre is at
  // (-60, -60), and (-96, -96) is about 51 away from it, so outside. A vertical fill of 0.3 covers
  // 60 of 200 pixels, offsets 40 to 100 from the bottom, which holds 80. A radial quarter ends at
  // 90 degrees, so (50, 50), at 135, stays empty. The turned bar is 200 long and 20 thick; (50,
  // -50) lies about 71 along it, within its half length of 100.
  const std::vector<Case> cases = {
      {"plain", [](engine::UIQuad&) {}, {{{0, 0}, true}, {{-97, -97}, true}, {{97, 97}, true}, {{103, 0}, false}}},
      {"rounded corners", [](engine::UIQuad& q) { q.cornerRadius = 40.0f; },
       {{{0, 0}, true}, {{-96, -96}, false}, {{-96, 0}, true}}},
      {"circle", [](engine::UIQuad& q) { q.sprite = "circle"; },
       {{{0, 0}, true}, {{-90, -90}, false}, {{-95, 0}, true}}},
      {"ring", [](engine::UIQuad& q) { q.sprite = "ring"; },
       {{{0, 0}, false}, {{-92, 0}, true}, {{-90, -90}, false}}},
      {"rounded sprite", [](engine::UIQuad& q) { q.sprite = "rounded"; },
       {{{0, 0}, true}, {{-98, -98}, false}}},
      {"arrow points up", [](engine::UIQuad& q) { q.sprite = "arrow"; },
       {{{0, -90}, true}, {{-90, -90}, false}, {{0, 90}, true}, {{-80, 80}, false}}},
      {"star", [](engine::UIQuad& q) { q.sprite = "star"; },
       {{{0, 0}, true}, {{0, -85}, true}, {{-90, -90}, false}, {{0, 95}, false}}},
      {"hand", [](engine::UIQuad& q) { q.sprite = "hand"; },
       {{{-18, -70}, true}, {{0, 40}, true}, {{90, -90}, false}}},
      {"unknown sprite is plain", [](engine::UIQuad& q) { q.sprite = "no-such-sprite"; },
       {{{-97, -97}, true}, {{97, 97}, true}}},
      {"horizontal fill from the left",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Horizontal, q.fillAmount = 0.5f; },
       {{{-50, 0}, true}, {{50, 0}, false}}},
      {"horizontal fill from the right",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Horizontal, q.fillAmount = 0.5f, q.fillOrigin = 1; },
       {{{-50, 0}, false}, {{50, 0}, true}}},
      {"vertical fill from the bottom",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Vertical, q.fillAmount = 0.3f; },
       {{{0, 80}, true}, {{0, -50}, false}}},
      {"vertical fill from the top",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Vertical, q.fillAmount = 0.3f, q.fillOrigin = 1; },
       {{{0, 80}, false}, {{0, -80}, true}}},
      {"radial fill clockwise from the top",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Radial360, q.fillAmount = 0.25f; },
       {{{50, -50}, true}, {{-50, -50}, false}, {{50, 50}, false}}},
      {"radial fill three quarters",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Radial360, q.fillAmount = 0.75f; },
       {{{50, -50}, true}, {{50, 50}, true}, {{-50, 50}, true}, {{-50, -50}, false}}},
      {"empty fill draws nothing",
       [](engine::UIQuad& q) { q.fillMethod = engine::FillMethod::Horizontal, q.fillAmount = 0.0f; },
       {{{0, 0}, false}, {{-90, 0}, false}}},
      {"rotated counter-clockwise",
       [](engine::UIQuad& q) { q.min.y = 470.0f, q.max.y = 490.0f, q.rotationDegrees = 45.0f; },
       {{{0, 0}, true}, {{50, -50}, true}, {{-50, 50}, true}, {{50, 50}, false}, {{90, 0}, false}}},
      {"clipped to the left half", [](engine::UIQuad& q) { q.clip = {0.0f, 0.0f, 270.0f, 2000.0f}; },
       {{{-50, 0}, true}, {{50, 0}, false}}},
  };
  for (const Case& c : cases) {
    // A new quad for each case, so no setting carries over to the next.
    engine::UIQuad q;
    // These corners put the centre at (270, 480), which the probes add to their offsets. The
    // rotated and clipped cases also use absolute coordinates, so moving the quad means changing
    // those too.
    q.min = {170.0f, 380.0f};
    q.max = {370.0f, 580.0f};
    q.color = kRed;
    c.setup(q);
    engine::UIDrawList ui;
    ui.items.push_back(QuadItem(q));
    const app::Image img = Draw(ui);
    for (const Probe& p : c.probes)
      EXPECT_EQ(IsRed(img.At(270 + p.offset.x, 480 + p.offset.y)), p.inked)
          << c.name << " at offset (" << p.offset.x << ", " << p.offset.y << ")";
  }
}

TEST_F(UIDrawTest, LaterItemsDrawOverEarlierOnesWithAlpha) {
  engine::UIDrawList ui;
  engine::UIQuad back;
  back.min = {100.0f, 100.0f};
  back.max = {300.0f, 300.0f};
  back.color = kRed;
  engine::UIQuad front = back;
  // Moves only the left edge, so the two overlap from x 200 to 300 and x 150 shows the back quad
  // alone.
  front.min = {200.0f, 100.0f};
  front.color = {1.0f, 1.0f, 1.0f, 0.5f};
  ui.items = {QuadItem(back), QuadItem(front)};
  const app::Image img = Draw(ui);
  EXPECT_TRUE(IsRed(img.At(150, 200)));
  const glm::u8vec4 mixed = img.At(250, 200);  // half white over red
  // Red is 0.5 * 255 + 0.5 * 230, about 242; green is 0.5 * 255 + 0.5 * 26, about 140.
  EXPECT_NEAR(mixed.r, 242, 6);
  EXPECT_NEAR(mixed.g, 140, 8);
}

TEST_F(UIDrawTest, TextFollowsAlignmentAndStaysInsideItsClip) {
  struct Case {
    engine::TextAlign align;
    engine::TextVAlign valign;
    // Each range leaves some slack round the text. Centred in the box, 140 px of text spans about
    // x 200 to 340, inside 180 to 360, and the box's middle row, 500, lies midway between 470 and
    // 530.
    int minX, maxX, minY, maxY;  // where the ink must lie
  };
  // The box spans x 40..500, y 300..700; "HELLO" at 40 px is about 140 px wide and 40 px tall.
  const std::vector<Case> cases = {
      {engine::TextAlign::Left, engine::TextVAlign::Top, 40, 200, 300, 360},
      {engine::TextAlign::Center, engine::TextVAlign::Middle, 180, 360, 470, 530},
      {engine::TextAlign::Right, engine::TextVAlign::Bottom, 340, 500, 640, 700},
  };
  for (const Case& c : cases) {
    engine::UIText t;
    t.min = {40.0f, 300.0f};
    t.max = {500.0f, 700.0f};
    t.align = c.align;
    t.valign = c.valign;
    t.runs.push_back({"HELLO", 40.0f, glm::vec4(1.0f), false, ""});
    engine::UIDrawList ui;
    ui.items.push_back(TextItem(t));
    const app::Image img = Draw(ui);
    const int inside = CountPixels(img, c.minX, c.minY, c.maxX, c.maxY, IsWhite);
    const int everywhere = CountPixels(img, 0, 0, img.width, img.height, IsWhite);
    // Without this minimum a label that was never drawn would pass the next check with 0 equal to
    // 0.
    EXPECT_GT(inside, 300) << static_cast<int>(c.align);
    EXPECT_EQ(inside, everywhere) << static_cast<int>(c.align);
  }

  engine::UIText clipped;
  clipped.min = {40.0f, 300.0f};
  clipped.max = {500.0f, 700.0f};
  clipped.runs.push_back({"HELLO", 40.0f, glm::vec4(1.0f), false, ""});
  clipped.clip = {0.0f, 0.0f, 270.0f, 2000.0f};
  engine::UIDrawList ui;
  ui.items.push_back(TextItem(clipped));
  const app::Image img = Draw(ui);
  // Some ink must remain left of the clip's edge at x 270, so hiding the whole label does not
  // pass.
  EXPECT_GT(CountPixels(img, 0, 0, 270, img.height, IsWhite), 100);
  EXPECT_EQ(CountPixels(img, 270, 0, img.width, img.height, IsWhite), 0);
}

TEST_F(UIDrawTest, OutlineRunColourAndAlpha) {
  // A mid-grey panel behind the label, so a black outline shows as dark pixels.
  engine::UIQuad panel;
  // The panel covers exactly the rectangle counted below, so the dark clear colour cannot be
  // mistaken for outline.
  panel.min = {0.0f, 400.0f};
  panel.max = {540.0f, 560.0f};
  panel.color = {0.5f, 0.5f, 0.5f, 1.0f};
  auto label = [&](float outline, float alpha, glm::vec4 color) {
    engine::UIText t;
    t.min = panel.min;
    t.max = panel.max;
    t.runs.push_back({"MERGE", 64.0f, color, true, ""});
    t.outlinePx = outline;
    t.outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
    t.alpha = alpha;
    engine::UIDrawList ui;
    // The panel goes first because later items draw over earlier ones.
    ui.items = {QuadItem(panel), TextItem(t)};
    return Draw(ui);
  };
  const app::Image plain = label(0.0f, 1.0f, glm::vec4(1.0f));
  const app::Image outlined = label(4.0f, 1.0f, glm::vec4(1.0f));
  // Serves as the yardstick for the outlined label, which may lose up to a fifth of its white
  // pixels. The panel's grey, about 128, counts as neither white nor dark.
  const int plainWhite = CountPixels(plain, 0, 400, 540, 560, IsWhite);
  EXPECT_GT(plainWhite, 2000);
  EXPECT_EQ(CountPixels(plain, 0, 400, 540, 560, IsDark), 0);
  EXPECT_GT(CountPixels(outlined, 0, 400, 540, 560, IsDark), 2000);
  // The fill sits on top of its outline, not under it.
  EXPECT_GT(CountPixels(outlined, 0, 400, 540, 560, IsWhite), plainWhite * 8 / 10);

  const app::Image red = label(0.0f, 1.0f, kRed);
  EXPECT_GT(CountPixels(red, 0, 400, 540, 560, IsRed), 2000);
  // The outline colour keeps its own alpha of 1, so only the text's alpha of 0 can hide it; that
  // value has to fade outline and fill alike.
  const app::Image faded = label(4.0f, 0.0f, glm::vec4(1.0f));
  EXPECT_EQ(CountPixels(faded, 0, 400, 540, 560, IsWhite), 0);
  EXPECT_EQ(CountPixels(faded, 0, 400, 540, 560, IsDark), 0);
}

TEST_F(UIDrawTest, TextTexturesAreReusedAcrossFrames) {
  engine::UIText t;
  t.min = {0.0f, 0.0f};
  t.max = {540.0f, 100.0f};
  t.runs.push_back({"COINS 100", 40.0f, glm::vec4(1.0f), false, ""});
  t.outlinePx = 2.0f;
  engine::UIDrawList ui;
  ui.items.push_back(TextItem(t));
  RenderFrames(&ui, 1);
  const size_t first = renderer.cachedTextCount();
  EXPECT_EQ(first, 2u);  // the fill and its outline
  // The same text drawn five more times must add no entries.
  RenderFrames(&ui, 5);
  EXPECT_EQ(renderer.cachedTextCount(), first);

  // A counter changing every frame stays within the cache's bound.
  for (int i = 0; i < 700; ++i) {
    // Each value is a new string needing a fill and an outline, so 700 of them would leave 1400
    // entries if none were dropped.
    ui.items[0].text.runs[0].text = "COINS " + std::to_string(i);
    renderer.Render(world, &ui);
  }
  EXPECT_LE(renderer.cachedTextCount(), 512u);
}

}  // namespace
