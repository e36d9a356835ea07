#pragma once
// A linked GLSL program with a cache of uniform locations. Each render pass owns one for the
// life of the GL context; it must be destroyed while that context is current.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace app {

class GLProgram {
 public:
  GLProgram() = default;
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  // False with the compiler's log in `error` when either stage fails.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(program_); }
  bool valid() const { return program_ != 0; }

  void Set(const char* uniform, int v);
  void Set(const char* uniform, float v);
  void Set(const char* uniform, const glm::vec2& v);
  void Set(const char* uniform, const glm::vec3& v);
  void Set(const char* uniform, const glm::vec4& v);
  void Set(const char* uniform, const glm::mat3& v);
  void Set(const char* uniform, const glm::mat4& v);

 private:
  GLint Location(const char* uniform);

  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace app
