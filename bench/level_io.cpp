// Reading and writing a level file of 500 objects through the factory system's serializer:
// the parse, the per-entry checks, object and component creation, and the pretty writer.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "objects/LevelReader.h"
#include "objects/LevelWriter.h"
#include "objects/ObjectsTestWorld.h"

namespace {
using objects_test::FillMissingPrototypes;
using objects_test::TempJsonFile;
using objects_test::World;

std::string LevelOf(int count) {
  std::string objects;
  for (int i = 0; i < count; ++i) {
    if (i) objects += ",\n";
    const std::string n = std::to_string(i);
    objects += R"({"Type": 3, "Name": "Tile)" + n +
               R"(", "Factory": "TilesFactory", "Position": [)" + std::to_string(i % 20) +
               R"(.25, -3.5, 0.0], "Scale": [2.0, 0.5, 1.0], "Rotation": 12.5, "COMPONENTS": [
                  {"Component Type": "Body", "Mass": 0.0},
                  {"Component Type": "MenuComponent", "PType": )" + std::to_string(i % 23) + "}]}";
  }
  return R"({"BUFFPATTERNS": 1, "OBJECTS": [)" + objects + "]}";
}

// The serializer names every file it opens on standard output; the benchmark's own output
// stays readable without it.
struct QuietOutput {
  QuietOutput() { std::cout.setstate(std::ios::failbit); }
  ~QuietOutput() { std::cout.clear(); }
};

void BM_ReadLevel500(benchmark::State& state) {
  TempJsonFile file("objbench_level500", LevelOf(500));
  World w;
  FillMissingPrototypes();
  QuietOutput quiet;
  for (auto _ : state) {
    state.PauseTiming();
    w.manager->DestroyAll();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadLevel(w.factory->serializer, file.name));
  }
}
BENCHMARK(BM_ReadLevel500)->Unit(benchmark::kMillisecond);

void BM_WriteLevel500(benchmark::State& state) {
  TempJsonFile file("objbench_level500", LevelOf(500));
  TempJsonFile saved("objbench_saved");
  World w;
  FillMissingPrototypes();
  QuietOutput quiet;
  ReadLevel(w.factory->serializer, file.name);
  for (auto _ : state) benchmark::DoNotOptimize(WriteLevel(w.factory->serializer, saved.name));
}
BENCHMARK(BM_WriteLevel500)->Unit(benchmark::kMillisecond);
}  // namespace
