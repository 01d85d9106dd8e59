#pragma once
// Holder of one linked GL program built from a vertex and a fragment shader file. There are no
// uniform setters: owners look uniforms up by name and set them themselves.
#include <GL/glew.h>

#include <string>
#include <unordered_map>

class Shader {
 public:
  /// Compiles the file as a vertex shader into vertexShaderId. A file that cannot be opened
  /// leaves the id as it was; a compile error prints the log and resets the id to 0.
  void LoadVertexShader(std::string path);
  /// The same for the fragment shader.
  void LoadFragmentShader(std::string path);
  /// Attaches both shaders to programId and links. Success stores the program under key 0;
  /// failure prints the log and resets programId to 0 (owners then read program 0).
  void LinkProgram();

  GLuint vertexShaderId = 0;
  GLuint fragmentShaderId = 0;
  /// Written by the owner from glCreateProgram before loading.
  GLuint programId = 0;
  std::unordered_map<int, GLuint> programs;
  /// The files last loaded, named when the program cannot be linked for want of one.
  std::string vertexPath;
  std::string fragmentPath;

 private:
  void Load(const std::string& path, GLenum type, GLuint& id);
};

/// Builds a program the way every owner does: create, load both files, link, and return the
/// program stored under key 0 (0 when linking failed).
GLuint BuildProgram(Shader& shader, const std::string& vertexPath,
                    const std::string& fragmentPath);
