/*
 * Keeps a fixed pool of short-lived specks and draws the living ones in one instanced call. Draw
 * needs the program and buffers made by Initialize, while Emit works without a context. Each Emit
 * starts two specks and then ages the whole pool, so nothing moves or fades while Emit is not
 * called. Expired specks stay in place: a life at or below zero marks a slot that can be used
 * again.
 */
#include "graphics/ParticleGenerator.h"

#include <iostream>

#include "engine/Engine.h"
#include "graphics/GLContext.h"
#include "graphics/GraphicsState.h"

ParticleGenerator::ParticleGenerator(unsigned int amount_)
    : particles(amount_), amount(amount_) {
  // Maps the canvas to clip space, -1 to 1 on both axes: x = 640 gives 640 * 2 / 1280 - 1 = 0.
  projection[0] = 2.0f / 1280.0f;
  projection[5] = 2.0f / 720.0f;
  projection[10] = -1.0f;
  projection[12] = -1.0f;
  projection[13] = -1.0f;
  projection[15] = 1.0f;
}

unsigned int& ParticleGenerator::LastUsed() { return GraphicsRecord().particleLastUsed; }

void ParticleGenerator::Initialize(const std::string& texturePath) {
  std::cout << "INITIALIZE PARTICLESYSTEM" << std::endl;
  program = BuildProgram(shader, "Source Files/shaders/particle.vs",
                         "Source Files/shaders/particle.fs");
  textureHolder.program = program;
  textureHolder.SetupBuffers();
  textureHolder.LoadTexture(texturePath, nullptr);
  if (GLReady()) {
    const float quad[24] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f,
                            1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    CreateQuadBuffers(quad, sizeof(quad), vertexArray, vertexBuffer);
    // Each living particle is one instance of the quad: its position and its colour.
    glGenBuffers(1, &instanceBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Has to match what Draw packs for each instance: two floats of position, then four of colour.
    const GLsizei stride = kFloatsPerInstance * sizeof(float);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    for (GLuint i = 1; i <= 2; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    projectionAt = glGetUniformLocation(program, "projection");
  }
  particles.assign(amount, Particle{});
}

// Searches from the last slot used and wraps: with 500 slots and a start of 498 it tries 498, 499,
// then 0 to 497. The start is shared between generators and may lie beyond a smaller pool, hence
// both tests in the second loop. A full pool gives slot 0, whose living speck is overwritten.
unsigned int ParticleGenerator::FirstFree() const {
  const unsigned int last = LastUsed();
  for (unsigned int i = last; i < amount; ++i) {
    if (particles[i].life <= 0.0f) return i;
  }
  for (unsigned int i = 0; i < last && i < amount; ++i) {
    if (particles[i].life <= 0.0f) return i;
  }
  return 0;
}

void ParticleGenerator::Emit(float dt, float x, float y, float offsetX, float offsetY) {
  if (amount == 0 || particles.size() < amount) return;
  // The cosmetic stream: trails never shift a gameplay draw, and a seed repeats them too.
  std::mt19937& random = Engine::Instance ? Engine::Instance->random.cosmetic : loneRandom;
  for (int n = 0; n < 2; ++n) {
    const unsigned int index = FirstFree();
    LastUsed() = index;
    // One r shifts x and y alike, so specks scatter along a diagonal: a draw of 70 moves both by
    // 2.0.
    const float r = static_cast<float>(GameRandom::Below(random, 100) - 50) / 10.0f;
    const float c = static_cast<float>(GameRandom::Below(random, 100)) / 100.0f + 0.5f;
    Particle& p = particles[index];
    p.position[0] = x + offsetX + r;
    p.position[1] = y + offsetY + r;
    p.colour[0] = c;
    p.colour[1] = c;
    p.colour[2] = c;
    p.colour[3] = 1.0f;
    p.life = 1.0f;
    p.velocity[0] = 5.0f;
    p.velocity[1] = 5.0f;
  }
  for (Particle& p : particles) {
    p.life -= dt;
    if (p.life > 0.0f) {
      p.position[0] -= p.velocity[0] * dt;
      p.position[1] -= p.velocity[1] * dt;
      // Red and blue stay as they are, so a speck that starts at 1.0 loses its green in two thirds
      // of its life.
      p.colour[1] -= dt * 1.5f;
    }
  }
}

void ParticleGenerator::Draw() {
  if (!GLReady() || vertexArray == 0 || program == 0) return;
  instances.clear();
  for (const Particle& p : particles) {
    if (p.life <= 0.0f) continue;
    // A speck wholly off the 1280 x 720 canvas shows nothing (half its size plus a pixel).
    if (p.position[0] < -5.0f || p.position[0] > 1285.0f || p.position[1] < -5.0f ||
        p.position[1] > 725.0f) {
      continue;
    }
    instances.insert(instances.end(), p.position, p.position + 2);
    instances.insert(instances.end(), p.colour, p.colour + 4);
  }
  // Additive blending brightens where specks overlap; the sprites' usual blending has to be put
  // back at the end, since the setting outlives this call.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  if (!instances.empty()) {
    glUseProgram(program);
    glUniformMatrix4fv(projectionAt, 1, GL_FALSE, projection);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureHolder.texture);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                 instances.data(), GL_STREAM_DRAW);
    // The vertex array has kept this buffer since Initialize, so unbinding it here does not detach
    // the attributes.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(vertexArray);
    // Instances are drawn in order, as the particles were one by one.
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6,
                          static_cast<GLsizei>(instances.size() / kFloatsPerInstance));
    glBindVertexArray(0);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ParticleGenerator::Reset() {
  for (Particle& p : particles) p.life = 0.0f;
}
