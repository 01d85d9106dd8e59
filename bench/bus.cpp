// The message bus: one named delivery among the game's nine systems, and one broadcast to all of
// them, per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/System.h"

namespace {

class QuietSystem : public System {
 public:
  explicit QuietSystem(const char* name_) : name(name_) {}
  Message* HandleMessage(Message* message) override {
    benchmark::DoNotOptimize(message->id);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return name; }
  std::string name;
};

void AddNineSystems(Engine& engine) {
  for (const char* name : {"Windows", "Factory", "GameObjectManager", "Physics", "Graphics",
                           "BuffGenerator", "GameStateManager", "Sound", "ImGui"}) {
    engine.AddSystem(new QuietSystem(name));
  }
}

void NamedDelivery(benchmark::State& state) {
  Engine engine;
  AddNineSystems(engine);
  const std::string target = "Sound";
  SendInt message(MSG_GET_MENU_SCREEN);
  for (auto _ : state) benchmark::DoNotOptimize(engine.SendToSystem(target, &message));
}
BENCHMARK(NamedDelivery);

void NamedDeliveryFromLiteral(benchmark::State& state) {
  // How systems send: the name is a string literal, turned into a std::string per call.
  Engine engine;
  AddNineSystems(engine);
  SendInt message(MSG_GET_MENU_SCREEN);
  for (auto _ : state) benchmark::DoNotOptimize(engine.SendToSystem("GameStateManager", &message));
}
BENCHMARK(NamedDeliveryFromLiteral);

void Broadcast(benchmark::State& state) {
  Engine engine;
  AddNineSystems(engine);
  Message message(MSG_RESUME);
  for (auto _ : state) engine.Broadcast(&message);
}
BENCHMARK(Broadcast);

}  // namespace
