#pragma once
// Whole-game fixture for the graphics tests: the game with an emptied world, sprites placed by
// hand (an object from its factory with a Model component around a sprite the graphics system
// made), and captured frames read at world positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/GameObjectManager.h"
#include "support/GameHarness.h"

namespace scene {

inline const char* const kRed = "Source Files/Assets/Textures/Test/Red.png";
inline const char* const kGreen = "Source Files/Assets/Textures/Test/Green.png";
inline const char* const kBlue = "Source Files/Assets/Textures/Test/Blue.png";
inline const char* const kWhite = "Source Files/Assets/Textures/Test/White.png";
inline const char* const kSheet = "Source Files/Assets/Textures/Test/TestSheet3.png";
inline const char* const kSheetFrames = "Source Files/Assets/Animations/TestSheet3.txt";

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// The clear colour (0.2, 0.5, 0.8) in bytes.
inline bool IsClearColour(const Rgb& c) {
  return std::abs(c.r - 51) <= 2 && std::abs(c.g - 128) <= 2 && std::abs(c.b - 204) <= 2;
}

/// Which of red, green and blue clearly dominates: 'r', 'g', 'b', or '?'.
inline char Dominant(const Rgb& c) {
  if (c.r > 80 && c.g < 30 && c.b < 30) return 'r';
  if (c.g > 80 && c.r < 30 && c.b < 30) return 'g';
  if (c.b > 80 && c.r < 30 && c.g < 30) return 'b';
  return '?';
}

class GraphicsScene : public testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<GameHarness>(WindowsJson());
    graphics = dynamic_cast<Graphics*>(harness->FindSystem("Graphics"));
    ASSERT_NE(graphics, nullptr);
    if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
    ClearWorld();
  }
  void TearDown() override { harness.reset(); }

  /// The "windows" settings the game starts with; null reads the game's own file.
  virtual const char* WindowsJson() const { return nullptr; }

  /// Whatever the opening screens put into the world goes, and so does the object manager's
  /// note of their load (it would end the first walk over the hand-placed sprites early).
  void ClearWorld() {
    Message destroy(MSG_DESTROY_ALL);
    harness->engine().SendToSystem("GameObjectManager", &destroy);
    if (auto* manager = dynamic_cast<GameObjectManager*>(harness->FindSystem("GameObjectManager"))) {
      manager->resumeSeen = false;
    }
  }

  /// An object of the factory's class named name at position with size scale, drawn with the
  /// texture (and animation file) at zOrder.
  template <typename T = GameObject>
  T* Sprite(const std::string& factory, const std::string& name, Vec3 position, Vec3 scale,
            std::int32_t zOrder, const std::string& texture, const char* animation = nullptr,
            std::int32_t type = 2) {
    GameObject* object = CreateObject(factory, position, scale, 0.0f, type);
    EXPECT_NE(object, nullptr) << factory;
    if (!object) return nullptr;
    object->name = name;
    object->factoryName = factory;
    CreateModelMessage create(texture, name, animation, zOrder);
    harness->engine().SendToSystem("Graphics", &create);
    EXPECT_NE(create.model, nullptr);
    GameComponent* component = FindPrototype("Model")->CreateWithModel(object, create.model);
    if (!object->AddComponent(COMPONENT_MODEL, component)) delete component;
    return dynamic_cast<T*>(object);
  }

  static Model* ModelOf(GameObject* object) {
    auto* component = dynamic_cast<ModelComponent*>(object->GetComponent(COMPONENT_MODEL));
    return component ? component->model : nullptr;
  }

  /// The frame drawn by the next step.
  FrameImage Capture() {
    FrameImage image;
    RequestFrameCapture(&image);
    harness->Step(1);
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    return image;
  }

  /// The pixel at canvas pixel (x, y), origin bottom left.
 public:
  static Rgb PixelAt(const FrameImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const std::size_t row = static_cast<std::size_t>(image.height - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
  }

  /// The pixel showing world point (x, y): one unit is 64 pixels across and 36 up.
  static Rgb WorldPixel(const FrameImage& image, float x, float y) {
    return PixelAt(image, static_cast<int>((x + 10.0f) * 64.0f),
                   static_cast<int>((y + 10.0f) * 36.0f));
  }

  /// Pixels of the canvas rectangle [x0, x1) x [y0, y1) for which test holds.
  template <typename Test>
  static int Count(const FrameImage& image, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(PixelAt(image, x, y)) ? 1 : 0;
    }
    return n;
  }

 protected:
  std::unique_ptr<GameHarness> harness;
  Graphics* graphics = nullptr;
};

}  // namespace scene
