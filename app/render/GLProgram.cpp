/*
 * Compiles and links a pair of shaders into one GL program and sets its uniforms by name. Build
 * works on local objects and swaps the new program in only after linking succeeds, so a failed
 * rebuild leaves the former program in use. The Set methods write to the program that is current
 * in GL, so Use has to come before them.
 */
#include "app/render/GLProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

// Returns a shader the caller must delete, or 0 with the stage and GL's log in the error.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = GL_FALSE;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return s;
  GLint length = 0;
  glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte is kept, so the log reads as an empty string when the driver reports a
  // length of 0.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetShaderInfoLog(s, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  glDeleteShader(s);
  return 0;
}

}  // namespace

GLProgram::~GLProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GLProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) {
    error = std::string(name) + " " + error;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(name) + " " + error;
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL keeps an attached shader alive until its program is deleted, so these calls only give up
  // our hold and no path below has to free them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetProgramInfoLog(p, length, nullptr, log.data());
    error = std::string(name) + " link: " + log.data();
    glDeleteProgram(p);
    return false;
  }
  if (program_) glDeleteProgram(program_);
  program_ = p;
  // Locations belong to one linked program, and the new one may number its uniforms differently.
  locations_.clear();
  return true;
}

GLint GLProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(program_, uniform);
  // A name the program does not use gives -1, which is cached too; GL silently ignores a uniform
  // set at -1.
  locations_.emplace(uniform, loc);
  return loc;
}

void GLProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void GLProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void GLProgram::Set(const char* u, const glm::vec2& v) { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* u, const glm::vec3& v) { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* u, const glm::vec4& v) { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* u, const glm::mat3& v) {
  // No transpose is asked for, since glm stores matrices by column as GL expects.
  glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void GLProgram::Set(const char* u, const glm::mat4& v) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace app
