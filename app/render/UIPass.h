#pragma once
// Draws UI quads in screen pixels (origin top left): plain and rounded rectangles, the named
// procedural sprites, fill methods, and textured quads for text. Quads are batched until the
// texture or the clip rectangle changes. Owned by GLRenderer for the life of the GL context.
#include <string>
#include <unordered_set>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/render/GLProgram.h"
#include "engine/render/UIDrawList.h"

namespace app {

enum class UISprite { Plain = 0, Circle, Ring, Rounded, Arrow, Star, Hand };

class UIPass {
 public:
  UIPass() = default;
  ~UIPass();
  UIPass(const UIPass&) = delete;
  UIPass& operator=(const UIPass&) = delete;

  bool Init(std::string& error);
  // Unknown names draw a plain quad (logged once per name).
  UISprite SpriteByName(const std::string& name);

  void Begin(glm::ivec2 screenSize);
  // With a texture, the quad's colour multiplies it (icons); shape, fill and rotation still apply.
  void AddQuad(const engine::UIQuad& quad, GLuint texture = 0);
  void AddSprite(glm::vec2 min, glm::vec2 max, UISprite sprite, const glm::vec4& color, const glm::vec4& clip);
  // A texture whose alpha (times `color`) is drawn: text.
  void AddTextured(glm::vec2 min, glm::vec2 max, GLuint texture, const glm::vec4& color, const glm::vec4& clip);
  void End();

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec4 shape;  // rect width, rect height, corner radius, sprite id
    glm::vec4 fill;   // method, amount, origin, textured
  };
  void Push(const glm::vec2 corners[4], const glm::vec4& color, const glm::vec4& shape, const glm::vec4& fill,
            GLuint texture, const glm::vec4& clip);
  void Flush();
  void ApplyClip(const glm::vec4& clip);

  GLProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  GLuint whiteTexture_ = 0;
  glm::ivec2 screen_{1, 1};
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  glm::vec4 batchClip_{0.0f};
  std::unordered_set<std::string> unknownSprites_;
};

}  // namespace app
