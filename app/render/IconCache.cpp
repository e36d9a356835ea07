/*
 * Turns icon ids into GL textures, drawing a model only when its id is new or its serial has
 * changed. Prepare does the work and stamps the entry with the current frame number; Texture later
 * hands the name back only if that stamp matches, so BeginFrame, Prepare and Texture have to run
 * in that order. The same stamps tell Evict which entry is oldest. Entries own their textures, so
 * code that drops an entry deletes its texture first.
 */
#include "app/render/IconCache.h"

#include <algorithm>

#include "app/render/ScenePass.h"
#include "engine/Log.h"
#include "engine/render/IconLibrary.h"

namespace app {

namespace {

// Side lengths beyond this are a data mistake; software GL would spend seconds on them.
constexpr int kMaxIconSide = 1024;

}  // namespace

IconCache::~IconCache() { Clear(); }

void IconCache::Clear() {
  for (auto& [id, e] : entries_)
    if (e.texture) glDeleteTextures(1, &e.texture);
  entries_.clear();
}

GLuint IconCache::Texture(const std::string& id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && it->second.lastUsed == frame_ ? it->second.texture : 0;
}

GLuint IconCache::Prepare(const engine::IconLibrary& library, const std::string& id) {
  const engine::IconSource* source = library.Find(id);
  auto it = entries_.find(id);
  // An id that has left the library loses its cached texture here, so a stale picture is not
  // returned.
  if (!source) {
    if (it != entries_.end()) {
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      entries_.erase(it);
    }
    return 0;
  }
  if (it != entries_.end() && it->second.serial == source->serial) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // A result of 0 is stored too, with its serial, so an icon that draws nothing is not tried again
  // every frame. Passing the old texture lets a re-registered icon keep its GL name.
  Entry& e = entries_[id];
  e.texture = Render(library, id, e.texture);
  e.serial = source->serial;
  e.lastUsed = frame_;
  Evict();
  return e.texture;
}

// Stops early when even the oldest entry was used this frame, which may leave more than kMaxIcons.
// The entry Prepare has just filled carries this frame's stamp, so its reference stays valid
// across the call.
void IconCache::Evict() {
  while (entries_.size() > kMaxIcons) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (oldest == entries_.end() || oldest->second.lastUsed == frame_) return;  // all on screen now
    if (oldest->second.texture) glDeleteTextures(1, &oldest->second.texture);
    entries_.erase(oldest);
  }
}

// Takes over reuse: the result is that texture refilled, a new one, or 0 after deleting it. The id
// must be in the library, which Prepare has checked.
GLuint IconCache::Render(const engine::IconLibrary& library, const std::string& id, GLuint reuse) {
  const engine::IconSource& source = *library.Find(id);
  const int size = std::clamp(source.size, 1, kMaxIconSide);
  const int big = size * 2;

  GLint previousDraw = 0, previousRead = 0, viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  // Clears and blits obey the scissor box, which could cut the icon off.
  glDisable(GL_SCISSOR_TEST);

  // The model at twice the size, then filtered down into the icon's texture.
  GLuint drawFbo = 0, color = 0, depth = 0, iconFbo = 0;
  glGenFramebuffers(1, &drawFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, big, big);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, big, big);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);

  GLuint texture = reuse;
  bool drawn = false;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glViewport(0, 0, big, big);
    // glClear leaves masked channels and masked depth untouched, so the masks are opened first.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawn = scene_.DrawIcon(source, true);
    if (drawn) {
      if (!texture) glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glGenFramebuffers(1, &iconFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, iconFbo);
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
      // At exactly half size each icon pixel samples the corner shared by a 2x2 block, so linear
      // filtering averages four pixels: a 128 px icon comes from 256 x 256.
      glBlitFramebuffer(0, 0, big, big, 0, 0, size, size, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  } else {
    engine::Log().error("icon '{}': offscreen target incomplete", id);
  }
  if (!drawn && texture) {
    glDeleteTextures(1, &texture);
    texture = 0;
  }

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  if (iconFbo) glDeleteFramebuffers(1, &iconFbo);
  glDeleteRenderbuffers(1, &depth);
  glDeleteRenderbuffers(1, &color);
  glDeleteFramebuffers(1, &drawFbo);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  return texture;
}

}  // namespace app
