/*
 * Gives the 3D scene an offscreen colour and depth target, then draws that colour texture over the
 * frame through one shader. Draws tells whether the pass is needed, Begin binds the target for the
 * scene, and End reads it back into the caller's framebuffer. End takes its viewport and texture
 * from what Begin left, so it may only follow a Begin that returned true. The target is kept
 * between frames and rebuilt when the size changes.
 */
#include "app/render/PostPass.h"

#include <cmath>

#include "engine/Log.h"

namespace app {

namespace {

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the screen. Inside the screen vUv runs from 0 to 1.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Chromatic aberration pulls red outward and blue inward, more toward the edges, by up to
// kMaxShift of the screen at full intensity: enough to read as a jolt, not enough to blur text.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uExposure;     // a colour factor, 2^stops
uniform float uAberration;   // 0..1
out vec4 fragColor;
const float kMaxShift = 0.03;
void main() {
  vec2 off = (vUv - 0.5) * kMaxShift * uAberration;
  vec4 c = texture(uScene, vUv);
  if (uAberration > 0.0) {
    c.r = texture(uScene, vUv - off).r;
    c.b = texture(uScene, vUv + off).b;
  }
  fragColor = vec4(min(c.rgb * uExposure, vec3(1.0)), 1.0);
}
)";

}  // namespace

PostPass::~PostPass() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostPass::Init(std::string& error) {
  if (!program_.Build("post", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

// Exposure counts in both directions, since negative stops darken, while aberration only acts
// above zero. At the threshold the exposure factor is about 1.00007, far less than one step of an
// 8-bit channel.
bool PostPass::Draws(const engine::PostProcessSettings& s) {
  return std::abs(s.exposure) > 1e-4f || s.chromaticAberration > 1e-4f;
}

void PostPass::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zero names and a zero size make the next Begin build a new target.
  fbo_ = color_ = depth_ = 0;
  size_ = glm::ivec2(0);
}

bool PostPass::Begin(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return false;
  if (size != size_ || !fbo_) {
    Release();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      engine::Log().error("post-processing: offscreen target incomplete; drawing without effects");
      // Deleting the bound framebuffer puts the binding back to 0, so the half-made target does
      // not stay bound.
      Release();
      return false;
    }
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size.x, size.y);
  return true;
}

void PostPass::End(GLuint target, const engine::PostProcessSettings& s) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  // The triangle replaces the whole frame, so it must neither be tested nor blended, and it leaves
  // the target's depth alone.
  glDepthMask(GL_FALSE);
  program_.Use();
  program_.Set("uScene", 0);
  // Stops become a factor: 1 doubles the colour, 0 keeps it and -1 halves it.
  program_.Set("uExposure", std::exp2(s.exposure));
  program_.Set("uAberration", s.chromaticAberration);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // glClear obeys the depth mask, so leaving it off would keep a later depth clear from working.
  glDepthMask(GL_TRUE);
}

}  // namespace app
