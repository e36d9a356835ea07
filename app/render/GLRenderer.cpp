/*
 * Draws a frame, the world first and the UI over it, either to the window or to an offscreen image
 * that can be saved. Init makes the passes and must succeed before anything is rendered or read.
 * Render and RenderToImage share DrawFrame, which draws into whatever framebuffer its caller has
 * bound. Post effects wrap the world alone, so the UI goes onto the finished picture untouched by
 * them.
 */
#include "app/render/GLRenderer.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

#include "app/render/IconCache.h"
#include "app/render/PostPass.h"
#include "app/render/ScenePass.h"
#include "app/render/TextRenderer.h"
#include "app/render/UIPass.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/IconLibrary.h"
#include "engine/render/Looks.h"
#include "engine/render/PostProcessVolume.h"

namespace app {

namespace {

// Shown when a scene has no camera: dark enough that the UI stays readable over it.
const glm::vec4 kNoCameraClear{0.06f, 0.08f, 0.14f, 1.0f};
// Offscreen captures beyond this are a caller's mistake, and would exhaust software GL's memory.
constexpr int kMaxOffscreenSide = 8192;

// Reads from the framebuffer that is bound at the time, so the caller binds it first. A size of
// zero or less gives an empty image.
Image ReadFramebuffer(glm::ivec2 size, GLenum readBuffer) {
  Image img;
  if (size.x <= 0 || size.y <= 0) return img;
  img.width = size.x;
  img.height = size.y;
  img.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4u);
  glReadBuffer(readBuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL's rows run bottom up; files and the UI run top down.
  const size_t row = static_cast<size_t>(size.x) * 4u;
  std::vector<uint8_t> tmp(row);
  // Rows are swapped from both ends towards the middle. With a height of 5, rows 0 and 4 and rows
  // 1 and 3 change places and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* a = img.rgba.data() + static_cast<size_t>(y) * row;
    uint8_t* b = img.rgba.data() + static_cast<size_t>(size.y - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return img;
}

}  // namespace

GLRenderer::GLRenderer(FontFiles fonts) : fontFiles_(std::move(fonts)) {}

// Defined here, where the pass types are complete, so that the owned passes can be deleted.
GLRenderer::~GLRenderer() = default;

// On failure error_ tells the reason of the first step that failed and ready_ stays false. Some
// passes may exist by then, which is why rendering tests ready_ and not the pointers.
bool GLRenderer::Init() {
  ready_ = false;
  // The version comes as ten times the major number plus the minor, so 3.3 is 33, and a context of
  // 21 is reported as 2.1.
  if (epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is needed, this context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
             std::to_string(epoxy_gl_version() % 10);
    engine::Log().error("{}", error_);
    return false;
  }
  scene_ = std::make_unique<ScenePass>();
  ui_ = std::make_unique<UIPass>();
  text_ = std::make_unique<TextRenderer>(fontFiles_);
  // The icon cache is built on the scene pass, so scene_ has to be made before it.
  icons_ = std::make_unique<IconCache>(*scene_);
  post_ = std::make_unique<PostPass>();
  if (!scene_->Init(error_) || !ui_->Init(error_) || !post_->Init(error_)) {
    engine::Log().error("renderer: {}", error_);
    return false;
  }
  ready_ = true;
  return true;
}

void GLRenderer::DrawFrame(engine::World& world, const engine::UIDrawList* ui, glm::ivec2 size, bool transparent,
                           const engine::Camera* cameraOverride, glm::vec4 background) {
  // The caller's target is noted before the post pass begins, so that End can put the result
  // there: 0 for the window, the temporary framebuffer for an offscreen image.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  const engine::Camera* camera = cameraOverride ? cameraOverride : engine::Camera::main(world);
  // Effects belong to the view of the world: icons and transparent captures go without them.
  const engine::PostProcessSettings effects =
      transparent || !camera ? engine::PostProcessSettings{} : engine::PostProcessVolume::Resolve(world);
  // Begin is tried only when the settings would draw something. If it returns false, the world is
  // drawn without effects and End is skipped.
  const bool post = PostPass::Draws(effects) && post_->Begin(size);
  glViewport(0, 0, size.x, size.y);
  // The scissor and the write masks also limit glClear, so state left over from earlier drawing
  // would keep parts of the old colour or depth.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const glm::vec4 clear = transparent ? background : camera ? camera->clearColor : kNoCameraClear;
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) {
    // The division needs a height above zero; Render raises each side to at least 1 and
    // RenderToImage turns smaller sizes away.
    scene_->Draw(world, *camera, static_cast<float>(size.x) / static_cast<float>(size.y), !transparent);
  } else {
    // Without a camera the scene is not drawn, but the mesh cache is still swept.
    scene_->meshes().Sweep();
  }
  if (post) post_->End(static_cast<GLuint>(target), effects);
  if (ui && !ui->items.empty()) {
    // Icons are rendered before the UI pass starts: rendering one changes the GL state.
    const engine::IconLibrary* icons = world.GetSystem<engine::IconLibrary>();
    icons_->BeginFrame();
    if (icons)
      for (const engine::UIDrawItem& item : ui->items)
        if (item.kind == engine::UIDrawItem::Kind::Quad && !item.quad.icon.empty())
          icons_->Prepare(*icons, item.quad.icon);
    ui_->Begin(size);
    // Text and quads are handled in list order, so a later item can cover an earlier one. An icon
    // whose texture comes back as 0 falls through to the plain quad.
    for (const engine::UIDrawItem& item : ui->items) {
      if (item.kind == engine::UIDrawItem::Kind::Text) {
        text_->Draw(item.text, *ui_);
      } else if (item.quad.icon.empty()) {
        ui_->AddQuad(item.quad);
      } else if (const GLuint texture = icons_->Texture(item.quad.icon)) {
        ui_->AddQuad(item.quad, texture);
      } else {
        // Not drawable: the plain colour, as headless runs see it.
        engine::UIQuad plain = item.quad;
        // The list is const, so the tint goes onto a copy. It multiplies the quad's own colour: a
        // channel of 0.5 with a fallback of 0.8 gives 0.4. An icon the library does not know keeps
        // the quad's colour.
        if (const engine::IconSource* source = icons ? icons->Find(plain.icon) : nullptr)
          plain.color *= source->fallbackColor;
        ui_->AddQuad(plain);
      }
    }
    ui_->End();
  }
  // Trimming waits until this frame's text has been drawn.
  text_->Trim();
}

void GLRenderer::Render(engine::World& world, const engine::UIDrawList* ui) {
  if (!ready_) return;
  // The size is kept because ReadPixels reads that many pixels back and RenderToImage restores the
  // viewport from it.
  lastSize_ = glm::max(world.screenSize, glm::ivec2(1));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawFrame(world, ui, lastSize_, false);
}

Image GLRenderer::ReadPixels() const {
  if (!ready_) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The back buffer's content is undefined after a buffer swap, so a screenshot has to be taken
  // after Render and before the frame is presented.
  return ReadFramebuffer(lastSize_, GL_BACK);
}

bool GLRenderer::SaveScreenshotPng(const std::string& path) const {
  const Image img = ReadPixels();
  if (img.empty()) {
    engine::Log().error("screenshot {}: nothing has been rendered", path);
    return false;
  }
  return SavePng(img, path);
}

Image GLRenderer::RenderToImage(engine::World& world, const engine::UIDrawList* ui, int width, int height,
                                bool transparent, const engine::Camera* camera, glm::vec4 background) {
  if (!ready_) {
    engine::Log().error("offscreen render: the renderer is not initialised");
    return {};
  }
  if (width <= 0 || height <= 0 || width > kMaxOffscreenSide || height > kMaxOffscreenSide) {
    engine::Log().error("offscreen render: bad size {}x{}", width, height);
    return {};
  }
  // Colour and depth are renderbuffers and not textures, since the result is only read back and
  // never sampled.
  GLuint fbo = 0, color = 0, depth = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  Image img;
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    DrawFrame(world, ui, {width, height}, transparent, camera, background);
    // The pixels have to be read here, while the temporary framebuffer is still bound and its
    // colour buffer exists.
    img = ReadFramebuffer({width, height}, GL_COLOR_ATTACHMENT0);
  } else {
    engine::Log().error("offscreen render: framebuffer incomplete (0x{:x})", status);
  }
  // This part runs whether or not the framebuffer was complete, so the three GL objects are freed
  // either way. It binds the window's framebuffer, not the one that was bound on entry.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &depth);
  glDeleteRenderbuffers(1, &color);
  glDeleteFramebuffers(1, &fbo);
  glViewport(0, 0, lastSize_.x, lastSize_.y);
  return img;
}

bool GLRenderer::CaptureTransparent(engine::World& world, int width, int height, const std::string& path) {
  // A null list leaves the UI out, and the transparent flag leaves out the post effects and the
  // camera's clear colour.
  const Image img = RenderToImage(world, nullptr, width, height, true);
  if (img.empty()) {
    engine::Log().error("icon capture {}: nothing rendered", path);
    return false;
  }
  return SavePng(img, path);
}

// The text renderer is made by Init, so a measurement before that gives a zero size; the cache
// counts below likewise give 0.
glm::vec2 GLRenderer::MeasureText(const std::vector<engine::TextRun>& runs, float maxWidth) const {
  return text_ ? text_->Measure(runs, maxWidth) : glm::vec2(0.0f);
}

size_t GLRenderer::cachedMeshCount() const { return scene_ ? scene_->meshes().size() : 0; }
size_t GLRenderer::cachedTextCount() const { return text_ ? text_->cachedTextures() : 0; }
size_t GLRenderer::cachedIconCount() const { return icons_ ? icons_->size() : 0; }

}  // namespace app
