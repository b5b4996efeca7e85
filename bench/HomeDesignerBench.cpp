#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"
#include "homedesigner/interior/HDFurnitureFittingContext.h"

namespace {

constexpr int kThings = 300;

/// A floor or wall made of the quads of its outline.
class BenchSurface : public Behaviour, public IHDSurface {
 public:
  HDSurfType type = HDSurfType::Floor;
  List<HQuads::HQuad> quads;

  bool MatchesType(HDSurfType t) const override { return t == type; }
  const List<HQuads::HQuad>& HQuads() const override { return quads; }
};

struct Thing : ISurfaceObstructor {
  Rect rect;
  HDSurfType type = HDSurfType::Floor;
  Rect GetVudizCollisionRect() const override { return rect; }
  HDSurfType SurfaceType() const override { return type; }
  bool CantIgnore() const override { return false; }
};

// A room two screens wide, a wall with a slanted corner above a floor, and 300 things in it, two in three on the
// floor. With 0, a drag starts (the holes are cut) and the finger moves ten times; with 1, the finger moves once.
void FitFurniture300(benchmark::State& state) {
  Scenes::LoadNow("Bench", Data::Array());
  const Ref<BenchSurface> wall = Node::Create("Wall")->AddComponent<BenchSurface>();
  wall->type = HDSurfType::Wall;
  wall->quads = HQuads::SplitPolyPathIntoHQuads::Do({{0, 2.5f}, {40, 2.5f}, {40, 6}, {36, 7.68f}, {0, 7.68f}});
  const Ref<BenchSurface> floor = Node::Create("Floor")->AddComponent<BenchSurface>();
  floor->quads = HQuads::SplitPolyPathIntoHQuads::Do({{0, -7.68f}, {40, -7.68f}, {40, 2.5f}, {0, 2.5f}});
  std::vector<Thing> things(kThings);
  List<const ISurfaceObstructor*> obstructors;
  Random::Seed(7);
  for (Thing& thing : things) {
    thing.type = obstructors.Count() % 3 == 0 ? HDSurfType::Wall : HDSurfType::Floor;
    const float bottom = thing.type == HDSurfType::Wall ? 2.5f : -7.68f;
    thing.rect = {Random::Float(0.f, 38.f), Random::Float(bottom, bottom + 4), Random::Float(0.3f, 1.5f),
                  Random::Float(0.3f, 1.2f)};
    obstructors.Add(&thing);
  }
  HDFurnitureFittingContext<BenchSurface> context({floor});
  const bool moveOnly = state.range(0) == 1;
  context.RecalculateCollisionData(1.2f, obstructors, false);
  float x = 0;
  for (auto _ : state) {
    if (!moveOnly) context.RecalculateCollisionData(1.2f, obstructors, false);
    for (int move = 0; move < (moveOnly ? 1 : 10); ++move) {
      HQuads::HLineSegment segment(std::fmod(x += 0.37f, 38), -2, 1.6f);
      benchmark::DoNotOptimize(context.Fit(segment));
    }
  }
  state.counters["quads"] = static_cast<double>(context.Surfaces()[0].HQuads.Current.Count());
}

}  // namespace

BENCHMARK(FitFurniture300)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
