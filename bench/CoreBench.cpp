/*
 * Times frames with 10,000 behaviours in them, and the copying and destroying of a small node
 * tree. The crowd benchmarks get their nodes from MakeCrowd, which loads an empty scene first.
 * Tick10kBare calls Tick directly while Tick10k steps whole frames, so the difference between them
 * is what the frame adds.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Document.h"

namespace {

constexpr int kCrowd = 10000;

class Spinner : public Behaviour {
 public:
  float Speed = 1;
  float Angle = 0;
  Ref<Node> Axle;

  void Tick() override { Angle += Speed; }
};

class Sleeper : public Behaviour {
 public:
  Routine Doze() {
    // The increment runs after each resumption and the loop has no exit, so the routine stays
    // resumable however many frames are timed.
    for (;; ++naps_) co_await NextFrame();
  }

 private:
  int naps_ = 0;
};

template <class T>
std::vector<T*> MakeCrowd() {
  Scenes::LoadNow("Bench", Data::Array());
  detail::Lifetime::TrimGraveyard(0);
  std::vector<T*> crowd;
  for (int i = 0; i < kCrowd; ++i) crowd.push_back(Node::Create("Member")->AddComponent<T>().Get());
  // Stepped here so that the crowd's first frame stays out of the timed loops.
  Frame::Step();
  return crowd;
}

void Tick10kBare(benchmark::State& state) {
  std::vector<Spinner*> crowd = MakeCrowd<Spinner>();
  for (auto _ : state) {
    for (Spinner* spinner : crowd) spinner->Tick();
  }
}

void Tick10k(benchmark::State& state) {
  MakeCrowd<Spinner>();
  for (auto _ : state) Frame::Step();
}

void Resume10k(benchmark::State& state) {
  for (Sleeper* sleeper : MakeCrowd<Sleeper>()) sleeper->StartRoutine(sleeper->Doze());
  for (auto _ : state) Frame::Step();
}

void Instantiate30(benchmark::State& state) {
  Scenes::LoadNow("Bench", Data::Array());
  Data limb = Data::FromJson(R"({"name": "Limb", "components": [{"class": "Spinner", "Axle": "."}]})");
  Data branch = limb, tree = limb;
  branch.Set("children", Data::Array(6, limb));
  // One root, four branches of a limb with six children, and a bare limb: 1 + 4 * 7 + 1 = 30
  // nodes.
  tree.Set("children", Data::Array{branch, branch, branch, branch, limb});
  Ref<Node> original = Document::BuildTemplate(tree);
  for (auto _ : state) {
    DestroyNow(Instantiate(original));
    Frame::Step();
    detail::Lifetime::TrimGraveyard(0);
  }
}

}  // namespace

DESCRIBE(Spinner, Behaviour, Speed, Angle, Axle);

BENCHMARK(Tick10kBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tick10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Resume10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate30)->Unit(benchmark::kMicrosecond);
