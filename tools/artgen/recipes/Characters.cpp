// The four animals as sheets of 11 frames in one row, the order the player controller and the
// object manager use: 0-3 walking right, 4-7 walking left, 8 idle right, 9 idle left,
// 10 defeated. Frame 0 (and 4) doubles as the standing frame that the idle breath alternates
// with, so it is a neutral stance; 8 and 9 are that stance 3 % taller.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "characters/Animals.h"

namespace art::recipes {
namespace {

using namespace art::characters;

struct Animal {
  const char* name;
  void (*draw)(Pen&, const Pose&);
  float lieAngle;   // defeated: turn of the whole drawing, radians (clockwise on screen)
  Vec2 lieOffset;   // y: how far the lying drawing sinks below the ground line, design units
  float shadowWidth;
};

const std::vector<std::string> kLabels = {"walkRight0", "walkRight1", "walkRight2", "walkRight3", "walkLeft0", "walkLeft1",
                                          "walkLeft2",  "walkLeft3",  "idleRight",  "idleLeft",   "defeated"};

// The smallest box around the visible pixels of a canvas.
Box visibleBox(const Canvas& c) {
  Box b;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.at(x, y).a > 0.01f) b = b.united(Box{static_cast<float>(x), static_cast<float>(y), x + 1.0f, y + 1.0f});
    }
  }
  return b;
}

Canvas drawFrame(const Animal& a, int index) {
  const int width = static_cast<int>(kFrameWidth) * kDensity;
  const int height = static_cast<int>(kFrameHeight) * kDensity;
  Canvas canvas(width, height);
  PenPose penPose;
  Pose pose;
  if (index == 10) {
    // Lying down: turn the standing drawing on a canvas big enough for any turn, then set it on
    // the ground in the middle of the frame.
    pose.defeated = true;
    Canvas big(width * 3, height * 3);
    penPose.pivot = {kFrameWidth * 0.5f, kGround};
    penPose.angle = a.lieAngle;
    penPose.offset = {kFrameWidth, kFrameHeight};
    Pen bigPen(big, static_cast<float>(kDensity), penPose);
    a.draw(bigPen, pose);
    const Box b = visibleBox(big);
    Pen pen(canvas, static_cast<float>(kDensity));
    pen.shadow({kFrameWidth * 0.5f, kGround - 0.6f}, {b.width() / kDensity * 0.5f + 2.0f, 3.6f});
    const int dx = static_cast<int>(width / 2 - b.centre().x);
    const int dy = static_cast<int>((kGround + a.lieOffset.y) * kDensity - b.y1);
    canvas.drawCanvas(big, dx, dy);
    return canvas;
  }
  if (index < 8) {
    pose.phase = index % 4;
    penPose.mirrored = index >= 4;
  } else {
    penPose.mirrored = index == 9;
    penPose.stretch = {1.0f, 1.03f};
    penPose.stretchPivot = {kFrameWidth * 0.5f, kGround};
  }
  Pen pen(canvas, static_cast<float>(kDensity), penPose);
  pen.shadow({kFrameWidth * 0.5f, kGround - 0.6f}, {a.shadowWidth, 3.6f});
  a.draw(pen, pose);
  return canvas;
}

}  // namespace

void characters(Output& out) {
  const Animal animals[] = {
      {"Rooster", drawRooster, -kPi / 2, {0.0f, 1.0f}, 16.0f},
      {"Monkey", drawMonkey, -kPi / 2, {0.0f, 1.0f}, 17.0f},
      {"Sheep", drawSheep, kPi, {0.0f, 1.0f}, 22.0f},
      {"Tiger", drawTiger, kPi, {0.0f, 1.0f}, 27.0f},
  };
  for (const Animal& a : animals) {
    std::vector<Canvas> frames;
    for (int i = 0; i < 11; ++i) frames.push_back(drawFrame(a, i));
    AssetInfo info;
    info.group = "Characters";
    info.scaleX = 1.25f;
    info.scaleY = 2.0f;
    info.density = kDensity;
    info.use = std::string(a.name) +
               " (Player object, Model z-order above the level). Frames 0-3 walk right, 4-7 walk left, 8 idle "
               "right, 9 idle left, 10 defeated.";
    out.sheet(std::string("Textures/Characters/") + a.name + ".png", frames, 11,
              std::string("Animations/") + a.name + ".txt", kLabels, info);
  }
}

}  // namespace art::recipes
