/*
 * Collects UI quads into one vertex list and draws them with a single shader that computes shapes,
 * outlines and partial fills per pixel. Begin sets the GL state, the Add methods turn their input
 * into corners plus shape and fill values, and Push appends them or first flushes the batch when
 * texture or clip changes. End draws what is left and restores part of the state. There is no
 * depth test, so call order decides what lies on top. Flush relies on the program and state set by
 * Begin, so other GL passes must not run in between.
 */
#include "app/render/UIPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Log.h"

namespace app {

namespace {

// Maps pixels with y down to clip space: on an 800 x 600 screen, (0, 0) becomes (-1, 1) and (800,
// 600) becomes (1, -1). aShape carries width, height, corner radius and sprite number; aFill
// carries method, amount, origin and a flag for sampling the texture. The locations must match the
// attributes set up in Init.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vFill = aFill;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Shapes are signed distances in pixels (negative inside), so edges get one pixel of smoothing at
// any size. Shapes with a direction (arrow, hand) point up before the quad's rotation.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vFill;
uniform sampler2D uTexture;
out vec4 fragColor;

const float PI = 3.14159265;

float RoundBox(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h);
}
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}
float Star(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float Hand(vec2 q, float s) {
  // A fist with the index finger up, in a box of -1..1 (times s).
  float palm = RoundBox(q - vec2(0.12, -0.45) * s, vec2(0.55, 0.5) * s, 0.3 * s);
  float finger = Segment(q, vec2(-0.25, -0.2) * s, vec2(-0.25, 0.78) * s) - 0.2 * s;
  float knuckles = min(length(q - vec2(0.08, -0.02) * s) - 0.18 * s,
                       min(length(q - vec2(0.4, -0.07) * s) - 0.17 * s, length(q - vec2(0.55, -0.14) * s) - 0.13 * s));
  float thumb = Segment(q, vec2(-0.3, -0.55) * s, vec2(-0.78, -0.22) * s) - 0.16 * s;
  return min(min(palm, finger), min(knuckles, thumb));
}

void main() {
  vec2 size = max(vShape.xy, vec2(1.0));
  vec2 hs = size * 0.5;
  vec2 p = (vUv - 0.5) * size;  // pixels from the centre, y down
  vec2 q = vec2(p.x, -p.y);     // y up, for shapes with a direction
  float m = min(hs.x, hs.y);
  int sprite = int(vShape.w + 0.5);
  float radius = vShape.z;
  float d = -1e6;
  if (sprite == 0) {
    if (radius > 0.0) d = RoundBox(p, hs, min(radius, m));
  } else if (sprite == 1) {
    d = (length(p / hs) - 1.0) * m;
  } else if (sprite == 2) {
    float t = max(2.0, 0.22 * m);
    d = abs((length(p / hs) - 1.0) * m + t * 0.5) - t * 0.5;
  } else if (sprite == 3) {
    d = RoundBox(p, hs, min(radius > 0.0 ? radius : 0.3 * m, m));
  } else if (sprite == 4) {
    float head = Triangle(q, vec2(0.0, hs.y), vec2(-hs.x, 0.0), vec2(hs.x, 0.0));
    float shaft = RoundBox(q - vec2(0.0, -0.5 * hs.y), vec2(0.36 * hs.x, 0.5 * hs.y), 0.0);
    d = min(head, shaft);
  } else if (sprite == 5) {
    d = Star(q + vec2(0.0, 0.08 * m), m, 0.45);
  } else if (sprite == 6) {
    d = Hand(q, m);
  }
  float alpha = clamp(0.5 - d, 0.0, 1.0);
  vec3 rgb = vColor.rgb;
  if (sprite == 6) {
    // A dark edge so the pointing hand reads on any background.
    float edge = max(2.0, 0.07 * m);
    rgb = mix(vec3(0.12), rgb, clamp(-d - edge + 0.5, 0.0, 1.0));
  }

  int method = int(vFill.x + 0.5);
  float amount = vFill.y;
  int origin = int(vFill.z + 0.5);
  if (method == 1) {
    float x = origin == 1 ? 1.0 - vUv.x : vUv.x;
    if (x > amount) discard;
  } else if (method == 2) {
    float y = origin == 1 ? vUv.y : 1.0 - vUv.y;
    if (y > amount) discard;
  } else if (method == 3) {
    // Clockwise from the origin side: 0 top, 1 right, 2 bottom, 3 left.
    float a = atan(p.x, -p.y) - float(origin) * 0.5 * PI;
    a = mod(a + 4.0 * PI, 2.0 * PI);
    if (a > amount * 2.0 * PI) discard;
  }

  vec4 c = vec4(rgb, vColor.a * alpha);
  if (vFill.w > 0.5) c *= texture(uTexture, vUv);
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

}  // namespace

// Needs the GL context to be current, as the names belong to it.
UIPass::~UIPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

// Returns before creating any buffer or texture when the shader fails to build, leaving the reason
// in error.
bool UIPass::Init(std::string& error) {
  if (!program_.Build("ui", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // glVertexAttribPointer records whichever array buffer is bound at that moment, so this bind
  // must come before the attribute calls.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attrib = [](GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attrib(0, 2, offsetof(Vertex, position));
  attrib(1, 2, offsetof(Vertex, uv));
  attrib(2, 4, offsetof(Vertex, color));
  attrib(3, 4, offsetof(Vertex, shape));
  attrib(4, 4, offsetof(Vertex, fill));
  glBindVertexArray(0);

  const unsigned char white[4] = {255, 255, 255, 255};
  // Untextured quads share this texel so that they can batch together; the shader doesn't sample
  // it for them.
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// The result reaches the shader as a number, so the enum values and the sprite branches in
// kFragment must change together.
UISprite UIPass::SpriteByName(const std::string& name) {
  if (name.empty()) return UISprite::Plain;
  if (name == "circle") return UISprite::Circle;
  if (name == "ring") return UISprite::Ring;
  if (name == "rounded") return UISprite::Rounded;
  if (name == "arrow") return UISprite::Arrow;
  if (name == "star") return UISprite::Star;
  if (name == "hand") return UISprite::Hand;
  // insert reports whether the name is new, which limits the warning to once per name.
  if (unknownSprites_.insert(name).second)
    engine::Log().warn("unknown UI sprite '{}': drawn as a plain quad", name);
  return UISprite::Plain;
}

void UIPass::Begin(glm::ivec2 screenSize) {
  // At least one pixel each way, because the vertex shader divides by this size.
  screen_ = glm::max(screenSize, glm::ivec2(1));
  vertices_.clear();
  batchTexture_ = 0;
  program_.Use();
  program_.Set("uScreen", glm::vec2(screen_));
  program_.Set("uTexture", 0);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Corners run clockwise on screen, which GL by default treats as a back face, so culling could
  // drop the quads.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses its own factors so the target's coverage stays right: half-transparent over opaque
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
}

void UIPass::End() {
  // Must come first, since the last batch still needs blending and the scissor box.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // Depth writes come back on, as even clearing the depth buffer obeys this mask. Depth testing
  // and culling stay off, so a later pass that needs them has to enable them.
  glDepthMask(GL_TRUE);
}

void UIPass::AddQuad(const engine::UIQuad& quad, GLuint texture) {
  const glm::vec2 centre = (quad.min + quad.max) * 0.5f;
  const glm::vec2 half = (quad.max - quad.min) * 0.5f;
  // Also rejects inverted rectangles, whose half size is negative.
  if (half.x <= 0.0f || half.y <= 0.0f || quad.color.a <= 0.0f) return;
  if (quad.fillMethod != engine::FillMethod::None && quad.fillAmount <= 0.0f) return;
  // Counter-clockwise as seen on screen, where y points down.
  const float a = glm::radians(quad.rotationDegrees);
  const float c = std::cos(a), s = std::sin(a);
  // At 90 degrees c is 0 and s is 1, so the upward offset (0, -1) becomes (-1, 0), which points
  // left.
  auto rotate = [&](glm::vec2 v) { return centre + glm::vec2(v.x * c + v.y * s, -v.x * s + v.y * c); };
  const glm::vec2 corners[4] = {rotate({-half.x, -half.y}), rotate({half.x, -half.y}), rotate({half.x, half.y}),
                                rotate({-half.x, half.y})};
  const float sprite = static_cast<float>(SpriteByName(quad.sprite));
  // The size is the unrotated one. The shader works in the quad's own space, so shapes and fills
  // turn with the corners.
  const glm::vec4 shape(half * 2.0f, std::max(0.0f, quad.cornerRadius), sprite);
  // With method 1, amount 0.25 and a width of 200, the shader keeps the leftmost 50 pixels, or the
  // rightmost 50 when origin is 1. An amount above 1 acts as a full fill.
  const glm::vec4 fill(static_cast<float>(quad.fillMethod), std::clamp(quad.fillAmount, 0.0f, 1.0f),
                       static_cast<float>(std::clamp(quad.fillOrigin, 0, 3)), texture ? 1.0f : 0.0f);
  Push(corners, quad.color, shape, fill, texture ? texture : whiteTexture_, quad.clip);
}

// Fill method 0 disables cutting and the last zero skips sampling, leaving the plain tinted shape.
void UIPass::AddSprite(glm::vec2 min, glm::vec2 max, UISprite sprite, const glm::vec4& color, const glm::vec4& clip) {
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  Push(corners, color, glm::vec4(max - min, 0.0f, static_cast<float>(sprite)), glm::vec4(0.0f, 1.0f, 0.0f, 0.0f),
       whiteTexture_, clip);
}

// Sprite 0 with no radius covers the whole rectangle, and the final 1 makes the shader multiply
// the texture by the colour. The texture's first row appears at the top.
void UIPass::AddTextured(glm::vec2 min, glm::vec2 max, GLuint texture, const glm::vec4& color, const glm::vec4& clip) {
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  Push(corners, color, glm::vec4(max - min, 0.0f, 0.0f), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), texture, clip);
}

void UIPass::Push(const glm::vec2 corners[4], const glm::vec4& color, const glm::vec4& shape, const glm::vec4& fill,
                  GLuint texture, const glm::vec4& clip) {
  // Merges neighbouring quads only, which preserves draw order: plain, text, plain with one clip
  // takes three draws, not two. The flush must precede the assignments below, since it reads the
  // old texture and clip.
  if (!vertices_.empty() && (texture != batchTexture_ || clip != batchClip_)) Flush();
  batchTexture_ = texture;
  batchClip_ = clip;
  static const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Two triangles share the diagonal from top left to bottom right. Shape and fill are equal at
  // all six vertices, so interpolation leaves them constant across the quad.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], color, shape, fill});
}

// Clip holds left, top, right and bottom in pixels with y down.
void UIPass::ApplyClip(const glm::vec4& clip) {
  const float x0 = std::clamp(clip.x, 0.0f, static_cast<float>(screen_.x));
  const float y0 = std::clamp(clip.y, 0.0f, static_cast<float>(screen_.y));
  // Using x0 as the lower bound turns an inverted clip into an empty one: left 50 and right 20
  // give x1 = 50. A negative width would be a GL error.
  const float x1 = std::clamp(clip.z, x0, static_cast<float>(screen_.x));
  const float y1 = std::clamp(clip.w, y0, static_cast<float>(screen_.y));
  // GL's scissor box counts rows from the bottom.
  const auto ix0 = static_cast<GLint>(std::floor(x0));
  const auto iy1 = static_cast<GLint>(std::ceil(y1));
  // Edges round outwards so partly covered pixels stay. On a screen 600 high, a clip from 100 to
  // 150 gives a bottom of 450 and a height of 50.
  glScissor(ix0, screen_.y - iy1, static_cast<GLsizei>(std::ceil(x1)) - ix0,
            iy1 - static_cast<GLint>(std::floor(y0)));
}

void UIPass::Flush() {
  if (vertices_.empty()) return;
  ApplyClip(batchClip_);
  // Bound here rather than in Push, because creating a glyph texture between two quads changes the
  // binding.
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Allocates fresh storage for every batch, so the driver need not wait for earlier draws that
  // still read the old data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Empties the list but keeps its capacity for the next batch.
  vertices_.clear();
}

}  // namespace app
