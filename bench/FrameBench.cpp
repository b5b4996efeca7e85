#include "bench/FrameBench.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/PooledCharacter.h"
#include "engine/render/Rendering.h"
#include "engine/storage/Gzip.h"
#include "frame/KeloTemplateReference.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "frame/TemplatePathLookup.h"
#include "machines/CometCrater.h"
#include "machines/UfoRide.h"
#include "machines/WaterShooter.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/FilePaths.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "rides/AmusementParkCarousel.h"
#include "rides/AmusementParkClawMachine.h"
#include "rides/AmusementParkRollercoaster.h"
#include "rides/BasketBallArcade.h"
#include "rides/FerrisWheel.h"
#include "rides/Seesaw.h"
#include "rides/SlothedGame.h"
#include "rides/TreeHouseZipLine.h"
#include "tappables/EffectObject.h"
#include "tools/drive/Game.h"

namespace {

constexpr const char* kLocation = "LoftApartment";
constexpr const char* kFairground = "AmusementPark";
constexpr int kCharacters = 20;
constexpr int kSettlingFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kFinger = 1;
constexpr float kCarryRadius = 120;          ///< Pixels: the carried character goes round in a circle.
constexpr int kParadeWarmUpFrames = 60 * 9;  ///< Until the gurney and the skateboards are on the street.

/// What one frame cost, and what its cameras saw.
struct Sample {
  double seconds = 0;
  double processorSeconds = 0;  ///< Of this thread, which a busy machine stretches less than the clock on the wall.
  int renderers = 0;
  int drawCalls = 0;
  int triangles = 0;
};

std::filesystem::path ThisProgram() { return std::filesystem::canonical("/proc/self/exe"); }

/// Things that a child can pick up, apart from what characters wear or hold.
List<Ref<Item>> LooseItems() {
  List<Ref<Item>> items = Scenes::FindAll<Item>();
  items.RemoveIf([](Ref<Item> item) { return static_cast<bool>(item->GetComponentInParent<Character>()); });
  return items;
}

/// The template that an item was made from, or none.
KeloTemplateReference TemplateOf(Ref<Item> item) {
  const SaveState& state = item->MySaveState;
  return KeloTemplateReference(state.Instantiated ? state.TemplateGUID : TemplatePathLookup::GetGUID(state.MyID));
}

/// Fills the location with copies of its own things, spread over its whole width, up to `count`.
void FillWithItems(int count) {
  const List<Ref<Item>> present = LooseItems();
  List<std::pair<Ref<Node>, std::string>> originals;
  float left = 0, right = 0;
  for (const Ref<Item> item : present) {
    left = std::min(left, item->transform()->Position().x);
    right = std::max(right, item->transform()->Position().x);
    const KeloTemplateReference reference = TemplateOf(item);
    if (const Ref<Node> original = reference.GetTemplate()) originals.Add({original, reference.KeloTemplateGUID});
  }
  if (originals.Empty()) throw std::runtime_error(fmt::format("{} has no things made from templates", kLocation));
  for (int i = present.Count(); i < count; ++i) {
    const auto& [original, guid] = originals[i % originals.Count()];
    const Ref<Node> copy = VimoExtensions::SpawnUnique(original, guid);
    const Vec3 model = present[i % present.Count()]->transform()->Position();
    copy->SetPosition({Random::Float(left, right), model.y, model.z});
  }
}

/// Brings the shipped characters in as the sidewalk does, taking some twice when there are fewer than `count`.
void BringCharacters(int count) {
  const Ref<CharacterPool> pool = CharacterPool::Instance();
  if (!pool || !pool->CharacterPoolCache) throw std::runtime_error("the game has no character pool");
  const List<PooledCharacter>& shipped = pool->CharacterPoolCache->PooledCharacters;
  for (int i = 0; Character::AllInScene.Count() < count && i < 4 * count; ++i) {
    const Ref<Node> body = pool->GetCharacter(shipped[i % shipped.Count()].TemplatePath);
    body->SetPosition({Random::Float(-8, 8), Random::Float(-4, -1), body->Position().z});
  }
  if (Character::AllInScene.Count() < count) throw std::runtime_error("fewer characters came than were asked for");
}

/// A finger picks up the first character on the screen.
Vec2 PickUpCharacter(drive::Game& game) {
  for (const Ref<Character> character : Character::AllInScene) {
    const std::optional<Vec2> point = drive::Fingers::ScreenPointOf(character->node());
    if (!point || !character->TouchParser) continue;
    game.fingers.Down(kFinger, *point);
    game.Step(drive::Fingers::kRestFrames);
    if (character->TouchParser->IsTouching()) return *point;
    game.fingers.Up(kFinger);
    game.Step();
  }
  throw std::runtime_error("no character could be picked up");
}

/// Writes a line for each frame, as the benchmark reads them.
void PrintSamples(const std::vector<Sample>& samples, int loose, int characters) {
  for (const Sample& sample : samples) {
    fmt::print("frame {} {} {} {} {} {} {}\n", sample.seconds, sample.renderers, sample.drawCalls, sample.triangles,
               loose, characters, sample.processorSeconds);
  }
  std::fflush(stdout);
}

/// The processor time that this thread has used.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times one step of the game, and notes what its cameras saw.
Sample TimedStep(drive::Game& game) {
  const double processorBefore = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  game.Step();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double processor = ProcessorSeconds() - processorBefore;
  const RenderStatistics& seen = Rendering::Statistics();
  return {took.count(), processor, seen.Renderers, seen.DrawCalls, seen.Triangles};
}

/// A game launched on a data folder of its own, as the driver launches it, at the start scene; the folder goes after.
void PlayFromTheStartScene(const std::function<void(drive::Game&)>& play) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("wexo-bench-{}", getpid());
  std::filesystem::create_directories(data);
  {
    drive::Game game(
        {.package = ThisProgram().parent_path().parent_path() / "share/wexo", .dataFolder = data, .onboarding = false});
    game.keepsToTheDisk = false;  // Its frames are timed against the disk as it is.
    if (!game.WaitUntilSettledIn(drive::Game::StartScene(), 60))
      throw std::runtime_error("the start scene did not come");
    play(game);
  }
  std::filesystem::remove_all(data);
}

/// Goes into the location, fills it with its characters and `items` things, lets it settle and picks a character up.
/// Returns the middle of the circle that the finger then carries it round.
Vec2 EnterCrowdedAndPickUp(drive::Game& game, int items) {
  drive::Game::Travel(kLocation);
  if (!game.WaitUntilSettledIn(kLocation, 60)) throw std::runtime_error(fmt::format("{} did not come", kLocation));
  BringCharacters(kCharacters);
  FillWithItems(items);
  game.Step(kSettlingFrames);
  return PickUpCharacter(game) + Vec2(-kCarryRadius, 0);
}

/// Plays the frames in this process and writes a line for each on standard output.
void PlayCrowdedFrames(int items) {
  PlayFromTheStartScene([items](drive::Game& game) {
    const Vec2 centre = EnterCrowdedAndPickUp(game, items);

    std::vector<Sample> samples;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      const float angle = static_cast<float>(frame) * 0.05f;
      game.fingers.Move(kFinger, centre + kCarryRadius * Vec2(std::cos(angle), std::sin(angle)));
      samples.push_back(TimedStep(game));
    }
    const int loose = LooseItems().Count();
    game.fingers.Up(kFinger);
    PrintSamples(samples, loose, Character::AllInScene.Count());
  });
}

/// The start screen as it opens, with everything of its street parade walking and rolling, while nothing touches it.
void PlayParadeFrames() {
  PlayFromTheStartScene([](drive::Game& game) {
    game.Step(kParadeWarmUpFrames);
    std::vector<Sample> samples;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) samples.push_back(TimedStep(game));
    PrintSamples(samples, LooseItems().Count(), Character::AllInScene.Count());
  });
}

/// Seats the characters on the seats of the fairground's rides, one to a seat while there are seats.
void SeatRiders() {
  List<Ref<VudizSurface>> seats;
  for (const Ref<VudizSurface> seat : Scenes::FindAll<VudizSurface>()) {
    if (seat->SurfaceCollider.Type == SurfaceCollider::SurfaceType::Chair &&
        (seat->GetComponentInParent<AmusementParkCarousel>() || seat->GetComponentInParent<FerrisWheel>() ||
         seat->GetComponentInParent<Seesaw>() || seat->GetComponentInParent<TreeHouseZipLine>() ||
         seat->GetComponentInParent<AmusementParkRollercoaster>() || seat->GetComponentInParent<UfoRide>() ||
         seat->GetComponentInParent<CometCrater>()))
      seats.Add(seat);
  }
  const List<Ref<Character>> riders = Character::AllInScene;
  for (int i = 0; i < riders.Count() && i < seats.Count(); ++i)
    riders[i]->DepthSorting.AttachToParentDepthSorter(seats[i]->transform());
}

/// Starts every ride at full speed, keeps the claw, the zip line and the comet going, and plays every game.
void KeepEveryRideRunning(bool start) {
  for (const Ref<AmusementParkCarousel> carousel : Scenes::FindAll<AmusementParkCarousel>()) {
    if (start) carousel->playButton->Tappable.TurnOn();
    carousel->UpdateNormalizedSpeed(1);
  }
  for (const Ref<AmusementParkRollercoaster> coaster : Scenes::FindAll<AmusementParkRollercoaster>()) {
    if (start) coaster->playButton->Tappable.TurnOn();
    coaster->HandleSpeedChange(1);
  }
  for (const Ref<FerrisWheel> wheel : Scenes::FindAll<FerrisWheel>()) {
    if (start) wheel->playButton->Tappable.TurnOn();
    wheel->SetSpeed(1);
  }
  for (const Ref<TreeHouseZipLine> zipLine : Scenes::FindAll<TreeHouseZipLine>())
    if (!zipLine->isPlaying) zipLine->StartZipLine(false, false);
  for (const Ref<AmusementParkClawMachine> claw : Scenes::FindAll<AmusementParkClawMachine>())
    if (claw->state == AmusementParkClawMachine::EState::Idle) claw->PressGrabButton({}, true);
  for (const Ref<UfoRide> ufo : Scenes::FindAll<UfoRide>()) {
    if (start) ufo->playButton->Tappable.TurnOn();
    ufo->SetSpeed(1);
  }
  for (const Ref<CometCrater> comet : Scenes::FindAll<CometCrater>())
    if (comet->state == CometCrater::CometCraterState::None) comet->Play(false, false);
  // The games: each is started again whenever its round is over.
  for (const Ref<BasketBallArcade> arcade : Scenes::FindAll<BasketBallArcade>())
    if (!arcade->startButton->Tappable.IsOn()) arcade->startButton->Tappable.TurnOn();
  for (const Ref<SlothedGame> game : Scenes::FindAll<SlothedGame>())
    if (!game->startButton->Tappable.IsOn()) game->startButton->Tappable.TurnOn();
  for (const Ref<WaterShooter> shooter : Scenes::FindAll<WaterShooter>()) {
    if (!shooter->playButton->Tappable.IsOn()) shooter->playButton->Tappable.TurnOn();
    shooter->SprayWaterPlayerOne();
  }
}

/// The fairground with every ride running and its twenty characters riding, while nothing touches it.
void PlayFairFrames() {
  PlayFromTheStartScene([](drive::Game& game) {
    drive::Game::Travel(kFairground);
    if (!game.WaitUntilSettledIn(kFairground, 60))
      throw std::runtime_error(fmt::format("{} did not come", kFairground));
    BringCharacters(kCharacters);
    SeatRiders();
    KeepEveryRideRunning(true);
    game.Step(kSettlingFrames);
    std::vector<Sample> samples;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      KeepEveryRideRunning(false);
      samples.push_back(TimedStep(game));
    }
    PrintSamples(samples, LooseItems().Count(), Character::AllInScene.Count());
  });
}

/// Seconds that `work` took.
template <class Work>
double Timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Whether the game began a save in the frame just played.
bool savingBegun = false;

/// When the location's file was last replaced, if it exists.
std::optional<std::filesystem::file_time_type> SavedAt() {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(FilePaths::ActiveStatePathForScene(kLocation), error);
  return error ? std::nullopt : std::optional(time);
}

/// Plays the crowded location with a finger carrying a character round, as long as the game takes to save it in play
/// twice, timing each frame. A save's frames run from the one that takes its records to the one that has replaced the
/// location's file. Prints one line: the longest frame of all, the longest of a save, the processor time of that
/// one, how many saves there were, how many frames they took in all, and how many were played.
void PlayThroughSavesInPlay(int items) {
  PlayFromTheStartScene([items](drive::Game& game) {
    const Vec2 centre = EnterCrowdedAndPickUp(game, items);
    VimoSerialization::GoingToSaveVudiz.Add([](bool) { savingBegun = true; });
    double longest = 0, longestSave = 0, longestSaveProcessor = 0;
    int saves = 0, savingFrames = 0;
    std::optional<std::filesystem::file_time_type> savedBefore;
    bool saving = false;
    const int frames = RoundToInt(2.2f * VimoSerialization::IN_PLAY_SAVE_INTERVAL * Time::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      const float angle = static_cast<float>(frame) * 0.05f;
      game.fingers.Move(kFinger, centre + kCarryRadius * Vec2(std::cos(angle), std::sin(angle)));
      savingBegun = false;
      if (!saving) savedBefore = SavedAt();
      const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
      const Sample sample = TimedStep(game);
      // While it saves, the game keeps to its 60 frames a second, as it does in its window: the threads that deflate
      // the save's files have the time between frames that they have there.
      if (saving || savingBegun) std::this_thread::sleep_until(due);
      longest = std::max(longest, sample.seconds);
      if (savingBegun) saving = true, ++saves;
      if (!saving) continue;
      ++savingFrames;
      if (sample.seconds >= longestSave) longestSave = sample.seconds, longestSaveProcessor = sample.processorSeconds;
      saving = SavedAt() == savedBefore;
    }
    game.fingers.Up(kFinger);
    fmt::print("saving {} {} {} {} {} {} {}\n", longest, longestSave, longestSaveProcessor, saves, savingFrames, frames,
               LooseItems().Count());
    std::fflush(stdout);
  });
}

/// Saves the crowded location and leaves it for the globe map, then enters it again through the loading screen,
/// timing each frame until it has settled and a second after. Prints one line.
void EnterCrowdedRoom(int items) {
  PlayFromTheStartScene([items](drive::Game& game) {
    drive::Game::Travel(kLocation);
    if (!game.WaitUntilSettledIn(kLocation, 60)) throw std::runtime_error(fmt::format("{} did not come", kLocation));
    FillWithItems(items);
    game.Step(kSettlingFrames);
    // What leaving does first, against compressing what it writes: the files of the location, its lift, the cache
    // of what was taken elsewhere and the sidewalk, as a save that does not leave has them.
    VimoSerialization::Instance()->SaveVudiz(true);
    // One file at a time, and none kept: the game holds no such copies, and they must not count in its peak.
    double gzip = 0;
    for (const Shared<PlaysetScene>& scene : {PlaysetPlugin::CurrentScene(), PlaysetPlugin::CurrentElevatorScene(),
                                              PlaysetScene::CacheScene(), PlaysetScene::SidewalkScene()}) {
      if (!scene || !scene->ActiveStateDictIsPopulated()) continue;
      const std::string file = SceneFile::ToJson(scene->GetOrPopulateActiveStateDict().Values(), scene->HighestID);
      gzip += Timed([&] { benchmark::DoNotOptimize(Gzip::Compress(file)); });
    }
    const double processorBefore = ProcessorSeconds();
    const double save = Timed([] { VimoSerialization::Instance()->SaveVudiz(false); });
    const double saveProcessor = ProcessorSeconds() - processorBefore;

    drive::Game::Travel(PlaysetPlugin::GLOBAL_MAP);
    if (!game.WaitUntilSettledIn(PlaysetPlugin::GLOBAL_MAP, 60)) throw std::runtime_error("the globe map did not come");
    drive::Game::Travel(kLocation);
    double longest = 0, longestProcessor = 0;
    int frames = 0;
    for (int after = 0; after < Time::kFramesPerSecond; frames++) {
      const double processorBefore = ProcessorSeconds();
      longest = std::max(longest, Timed([&] { game.Step(); }));
      longestProcessor = std::max(longestProcessor, ProcessorSeconds() - processorBefore);
      if (drive::Game::IsSettledIn(kLocation)) ++after;
      if (frames > 60 * Time::kFramesPerSecond) throw std::runtime_error(fmt::format("{} did not come", kLocation));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("enter {} {} {} {} {} {} {} {}\n", longest, frames, usage.ru_maxrss / 1024.0, save, saveProcessor, gzip,
               LooseItems().Count(), longestProcessor);
    std::fflush(stdout);
  });
}

/// The game plays in a process of its own, as each launch does, and the benchmark takes the times that it tells.
void MeasureFrames(benchmark::State& state, const std::string& arguments) {
  const std::string command = fmt::format("'{}' {} 2>/dev/null", ThisProgram().string(), arguments);
  std::vector<Sample> samples;
  double loose = 0, characters = 0;
  FILE* pipe = popen(command.c_str(), "r");
  for (char line[256]; pipe && fgets(line, sizeof line, pipe);) {
    Sample sample;
    int itemCount = 0, characterCount = 0;
    if (std::sscanf(line, "frame %lf %d %d %d %d %d %lf", &sample.seconds, &sample.renderers, &sample.drawCalls,
                    &sample.triangles, &itemCount, &characterCount, &sample.processorSeconds) != 7)
      continue;
    samples.push_back(sample);
    loose = itemCount;
    characters = characterCount;
  }
  if (!pipe || pclose(pipe) != 0 || samples.size() != kMeasuredFrames) {
    state.SkipWithError("the game did not play its frames: run wexo-bench --play-frames ITEMS to see why");
    return;
  }
  size_t next = 0;
  double renderers = 0, drawCalls = 0, processor = 0;
  for (auto _ : state) {
    const Sample& sample = samples[next++ % samples.size()];
    state.SetIterationTime(sample.seconds);
    renderers += sample.renderers;
    drawCalls += sample.drawCalls;
    processor += sample.processorSeconds;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["items"] = loose;
  state.counters["characters"] = characters;
  state.counters["renderersSeen"] = renderers / frames;
  state.counters["drawCalls"] = drawCalls / frames;
  state.counters["processorUs"] = processor / frames * 1e6;
  // A frame that the machine's other jobs held up weighs on the mean, and not on the median.
  std::vector<double> seconds;
  for (const Sample& sample : samples) seconds.push_back(sample.seconds);
  std::ranges::nth_element(seconds, seconds.begin() + std::ssize(seconds) / 2);
  state.counters["medianUs"] = seconds[seconds.size() / 2] * 1e6;
}

/// The longest frame of a game played through two saves in play, and the longest of those that saved.
void MeasureSavingInPlay(benchmark::State& state, int items) {
  const std::string command = fmt::format("'{}' {} {} 2>/dev/null", ThisProgram().string(), kSaveInPlayOption, items);
  double longest = 0, longestSave = 0, saveProcessor = 0;
  int saves = 0, savingFrames = 0, frames = 0, loose = 0;
  bool read = false;
  FILE* pipe = popen(command.c_str(), "r");
  for (char line[256]; pipe && fgets(line, sizeof line, pipe);) {
    read |= std::sscanf(line, "saving %lf %lf %lf %d %d %d %d", &longest, &longestSave, &saveProcessor, &saves,
                        &savingFrames, &frames, &loose) == 7;
  }
  if (!pipe || pclose(pipe) != 0 || !read || saves == 0) {
    state.SkipWithError("the game did not save while it was played: run wexo-bench --save-in-play ITEMS to see why");
    return;
  }
  for (auto _ : state) state.SetIterationTime(longestSave);
  state.counters["items"] = loose;
  state.counters["saves"] = saves;
  state.counters["framesOfSaves"] = savingFrames;
  state.counters["frames"] = frames;
  state.counters["longestFrameMs"] = longest * 1000;
  state.counters["saveProcessorMs"] = saveProcessor * 1000;
}

/// The longest frame of entering, with the peak memory of the process, which draws nothing.
void MeasureEntering(benchmark::State& state, int items) {
  const std::string command = fmt::format("'{}' {} {} 2>/dev/null", ThisProgram().string(), kEnterRoomOption, items);
  double longest = 0, peak = 0, save = 0, saveProcessor = 0, gzip = 0, longestProcessor = 0;
  int frames = 0, loose = 0;
  bool read = false;
  FILE* pipe = popen(command.c_str(), "r");
  for (char line[256]; pipe && fgets(line, sizeof line, pipe);) {
    read |= std::sscanf(line, "enter %lf %d %lf %lf %lf %lf %d %lf", &longest, &frames, &peak, &save, &saveProcessor,
                        &gzip, &loose, &longestProcessor) == 8;
  }
  if (!pipe || pclose(pipe) != 0 || !read) {
    state.SkipWithError("the game did not enter the room: run wexo-bench --enter-room ITEMS to see why");
    return;
  }
  for (auto _ : state) state.SetIterationTime(longest);
  state.counters["items"] = loose;
  state.counters["frames"] = frames;
  state.counters["longestProcessorMs"] = longestProcessor * 1000;
  state.counters["peakMB"] = peak;
  state.counters["saveMs"] = save * 1000;
  state.counters["gzipMs"] = gzip * 1000;
  state.counters["saveProcessorMs"] = saveProcessor * 1000;
  state.counters["saveOverGzip"] = save / gzip;
}

std::string PlayFrames(int items) { return fmt::format("{} {}", kPlayFramesOption, items); }

void Frame300(benchmark::State& state) { MeasureFrames(state, PlayFrames(300)); }
void Frame3000(benchmark::State& state) { MeasureFrames(state, PlayFrames(3000)); }
/// A start-screen frame while its parade goes by: it keeps Frame300's budget.
void FrameParade(benchmark::State& state) { MeasureFrames(state, kPlayParadeOption); }
void Enter3000(benchmark::State& state) { MeasureEntering(state, 3000); }
/// The longest frame that saves the crowded room of 3000 things while it is played: no longer than 33 ms.
void SaveInPlay3000(benchmark::State& state) { MeasureSavingInPlay(state, 3000); }
/// A fairground frame with every ride running and twenty riders: it keeps Frame300's budget.
void FrameFair(benchmark::State& state) { MeasureFrames(state, kPlayFairOption); }

}  // namespace

namespace {

/// The exit status of a measuring child process: 0 once `run` is through, 1 when it throws, having said why.
int StatusOf(const std::function<void()>& run) {
  try {
    run();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace

int PlayParadeFramesInThisProcess() { return StatusOf(PlayParadeFrames); }

int PlayFairFramesInThisProcess() { return StatusOf(PlayFairFrames); }

int PlayFramesInThisProcess(int items) {
  return StatusOf([items] { PlayCrowdedFrames(items); });
}

int SaveInPlayInThisProcess(int items) {
  return StatusOf([items] { PlayThroughSavesInPlay(items); });
}

int EnterRoomInThisProcess(int items) {
  return StatusOf([items] { EnterCrowdedRoom(items); });
}

BENCHMARK(Frame300)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kMeasuredFrames);
BENCHMARK(Frame3000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kMeasuredFrames);
BENCHMARK(FrameParade)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kMeasuredFrames);
BENCHMARK(FrameFair)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kMeasuredFrames);
BENCHMARK(Enter3000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(SaveInPlay3000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
