#pragma once
// Trails of glowing specks behind projectiles, in pixel space of the 1280 x 720 frame (origin
// bottom left). Particles age only when new ones are emitted, so a paused game's trail stays
// where it is.
#include <GL/glew.h>

#include <random>
#include <string>
#include <vector>

#include "engine/GameRandom.h"
#include "graphics/Model.h"
#include "graphics/Shader.h"

struct Particle {
  float position[2] = {0.0f, 0.0f};
  /// Pixels per second, subtracted from the position.
  float velocity[2] = {0.0f, 0.0f};
  float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  /// Seconds left; alive while above 0.
  float life = 0.0f;
};

class ParticleGenerator {
 public:
  explicit ParticleGenerator(unsigned int amount_ = 500);

  /// Builds the program, loads the texture and makes the quad and the particles.
  void Initialize(const std::string& texturePath);
  /// Spawns two particles near (x + offsetX, y + offsetY) and ages every particle by dt.
  void Emit(float dt, float x, float y, float offsetX, float offsetY);
  /// Draws the living particles, additively, in one instanced draw.
  void Draw();
  /// Every particle dies.
  void Reset();

  /// The search start shared by every generator.
  static unsigned int& LastUsed();

  float projection[16] = {};
  std::vector<Particle> particles;
  unsigned int amount;
  Shader shader;
  GLuint vertexArray = 0;
  Model textureHolder;
  GLuint program = 0;
  /// Draws of a generator used without an engine: a fixed seed, so such runs repeat too.
  std::mt19937 loneRandom{GameRandom::kDefaultSeed};

 private:
  /// Per instance: position (2) and colour (4).
  static constexpr int kFloatsPerInstance = 6;

  unsigned int FirstFree() const;
  GLuint vertexBuffer = 0;
  GLuint instanceBuffer = 0;
  GLint projectionAt = -1;
  /// The living particles of the frame being drawn, kept to reuse its storage.
  std::vector<float> instances;
};
