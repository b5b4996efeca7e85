/*
 * Times saving and entering a location with 300 items, with compression alone as a yardstick for
 * the save. Each benchmark builds a CrowdedRoom, whose constructor fills the room and saves it
 * once before any timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "objects/VimoExtensions.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/TestWorld.h"

namespace {

/// A saved location with 300 items that were brought into it.
struct CrowdedRoom {
  CrowdedRoom() {
    Files::SetDataFolder("/data");  // On the disk in memory.
    room = world.AddLocation("Room", Data::Array());
    std::string guid = world.AddTemplate("Toy", TestWorld::Prop("Toy", {}, {0, 0}, "Item"));
    TestWorld::Enter("Room");
    for (int i = 0; i < 300; ++i) {
      Ref<Node> toy = VimoExtensions::SpawnUnique(VimoSerialization::LoadFromBundle("Toy"), guid);
      toy->SetPosition({Random::Float(-30, 30), Random::Float(-7, 0), 0});
    }
    Frame::Step(2);
    VimoSerialization::Instance()->SaveVudiz(true);
  }

  List<Shared<SaveRecord>> Records() const { return room->GetOrPopulateActiveStateDict().Values(); }

  TestWorld world;
  // Declared after world, so this reference is released before the world is destroyed.
  Shared<PlaysetScene> room;
};

void Save300GzipOnly(benchmark::State& state) {
  // The temporary room is destroyed at the end of this statement; the loop needs only the string.
  std::string json = SceneFile::ToJson(CrowdedRoom().Records(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(Gzip::Compress(json));
  state.counters["bytes"] = static_cast<double>(json.size());
}

void Save300(benchmark::State& state) {
  CrowdedRoom crowded;
  for (auto _ : state) VimoSerialization::Instance()->SaveVudiz(true);
}

void Enter300(benchmark::State& state) {
  CrowdedRoom crowded;
  for (auto _ : state) {
    state.PauseTiming();
    // Restarts with the clock paused, so that each pass enters the room anew and only the entering
    // is timed.
    crowded.world.Restart();
    state.ResumeTiming();
    TestWorld::Enter("Room");
  }
}

}  // namespace

BENCHMARK(Save300GzipOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(Save300)->Unit(benchmark::kMillisecond);
BENCHMARK(Enter300)->Unit(benchmark::kMillisecond);
