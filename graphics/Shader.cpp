#include "graphics/Shader.h"

#include <iostream>
#include <vector>

#include "engine/FileBytes.h"
#include "engine/Printable.h"
#include "graphics/GLContext.h"

namespace {
/// The game's shaders are a few kilobytes.
constexpr std::size_t kLargestShaderFile = 1u << 20;
}  // namespace

void Shader::LoadVertexShader(std::string path) {
  vertexPath = path;
  Load(path, GL_VERTEX_SHADER, vertexShaderId);
}

void Shader::LoadFragmentShader(std::string path) {
  fragmentPath = path;
  Load(path, GL_FRAGMENT_SHADER, fragmentShaderId);
}

void Shader::Load(const std::string& path, GLenum type, GLuint& id) {
  std::string source;
  std::string reason;
  const FileRead read = ReadFileBytes(path, kLargestShaderFile, source, reason);
  if (read != FileRead::kRead) {
    // One line, so that a missing shader file is not a mystery.
    std::cout << "Shader file \"" << Printable(path) << "\" "
              << (read == FileRead::kMissing ? "cannot be opened" : reason) << "." << std::endl;
    return;
  }
  if (!GLReady()) return;
  id = glCreateShader(type);
  const char* text = source.c_str();
  // Its length, not a terminating zero: a zero byte in the file is the compiler's to refuse.
  const GLint sourceLength = static_cast<GLint>(source.size());
  glShaderSource(id, 1, &text, &sourceLength);
  glCompileShader(id);
  GLint status = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &status);
  if (status == 0) {
    GLint length = 0;
    glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // The log quotes the source, which is any bytes the file held: escaped, on one line.
    std::string said = log.data();
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    std::cout << "Compile log for " << Printable(path) << " : " << " \n " << Printable(said)
              << std::endl;
    glDeleteShader(id);
    id = 0;
  }
}

void Shader::LinkProgram() {
  if (!GLReady()) return;
  if (vertexShaderId == 0 || fragmentShaderId == 0) {
    // A program with one stage missing would link in a compatibility context and draw through
    // the fixed pipeline, anywhere on the screen; better to draw nothing with it.
    const bool vertexMissing = vertexShaderId == 0;
    const std::string& missing = vertexMissing ? vertexPath : fragmentPath;
    std::cout << "Link log : \n " << (vertexMissing ? "vertex" : "fragment") << " shader";
    if (!missing.empty()) std::cout << " \"" << Printable(missing) << "\"";
    std::cout << " missing; the program is not linked" << std::endl;
    programId = 0;
    return;
  }
  glAttachShader(programId, vertexShaderId);
  glAttachShader(programId, fragmentShaderId);
  glLinkProgram(programId);
  GLint status = 0;
  glGetProgramiv(programId, GL_LINK_STATUS, &status);
  if (status == 1) {
    programs[0] = programId;
  } else {
    GLint length = 0;
    glGetProgramiv(programId, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(programId, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::cout << "Link log : \n " << Printable(log.data()) << std::endl;
    programId = 0;
  }
  if (programId != 0) {
    glDetachShader(programId, vertexShaderId);
    glDetachShader(programId, fragmentShaderId);
  }
}

GLuint BuildProgram(Shader& shader, const std::string& vertexPath,
                    const std::string& fragmentPath) {
  if (!GLReady()) return 0;
  shader.programId = glCreateProgram();
  shader.LoadVertexShader(vertexPath);
  shader.LoadFragmentShader(fragmentPath);
  shader.LinkProgram();
  // On a fresh Shader a failed link has stored nothing, and operator[] then creates the entry with
  // the value 0.
  return shader.programs[0];
}
