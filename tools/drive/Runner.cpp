/*
 * Carries out a script's commands one after another against a game that it launches when the first
 * command needs one. Play notes the command's line, Do launches the game if need be and passes the
 * action to its Carry overload, and an exception from there becomes a Failure with that line.
 * Beside this, a log listener collects errors; CheckLog fails the run on one that no ExpectError
 * has allowed. The Carry methods act through the game's fingers and Step, so what they do reaches
 * the game only as frames run.
 */
#include "tools/drive/Runner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Lifetime.h"
#include "engine/input/InputQueue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Document.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/Network.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapScroller.h"
#include "persistence/VimoSerialization.h"
#include "presentation/sound/AudioParams.h"
#include "tools/drive/Depth.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/StandIn.h"
#include "tools/drive/Tapper.h"

namespace drive {
namespace {

constexpr float kStartTimeout = 60;
// Do clears the heard sounds before an action for which this is true. An action that is not listed
// counts as acting on the game, so a new one that only waits or looks has to be added here.
bool ActsOnTheGame(const Action& action) {
  return !std::holds_alternative<Wait>(action) && !std::holds_alternative<WaitScene>(action) &&
         !std::holds_alternative<WaitUntil>(action) && !std::holds_alternative<Shot>(action) &&
         !std::holds_alternative<Dump>(action) && !std::holds_alternative<Memory>(action) &&
         !std::holds_alternative<Expect>(action) && !std::holds_alternative<ExpectError>(action) &&
         !std::holds_alternative<Setting>(action) && !std::holds_alternative<PlaceFile>(action) &&
         !std::holds_alternative<StandIn>(action);
}

/// What comes before the launch of a run.
bool PrecedesTheLaunch(const Action& action) {
  // An action that is not listed launches the game first. One that must find the game not yet
  // running belongs in this list.
  return std::holds_alternative<ExpectError>(action) || std::holds_alternative<Restart>(action) ||
         std::holds_alternative<Setting>(action) || std::holds_alternative<PlaceFile>(action) ||
         std::holds_alternative<StandIn>(action);
}

/// Fingers and keys reach no app in the background, and no scene comes.
bool NeedsForeground(const Action& action) {
  return std::holds_alternative<Tap>(action) || std::holds_alternative<Drag>(action) ||
         std::holds_alternative<Down>(action) || std::holds_alternative<Move>(action) ||
         std::holds_alternative<Up>(action) || std::holds_alternative<BackKey>(action) ||
         std::holds_alternative<ReturnKey>(action) || std::holds_alternative<Type>(action) ||
         std::holds_alternative<MonkeyPlay>(action) || std::holds_alternative<TapEverything>(action) ||
         std::holds_alternative<Open>(action) || std::holds_alternative<WaitScene>(action);
}

// Counts any level but these two as a failure, whatever others there are.
bool IsFailure(LogLevel level) { return level != LogLevel::Info && level != LogLevel::Warning; }

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // The flush is part of the test: without it the bytes could still sit in the stream's buffer,
  // and a failed write would go unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
  }
}

/// A node's dump, with what a script may want to know beside its fields.
Data Describe(Ref<Node> node) {
  Data description = Document::Dump(node);
  description.Set("path", node->Path());
  // A root has a null `parent`, and a node that is off the screen a null `screen`; the keys are
  // there all the same.
  description.Set("parent", node->Parent() ? Data(node->Parent()->Name) : Data());
  description.Set("world", ToData(node->Position()));
  const std::optional<Vec2> screen = Fingers::ScreenPointOf(node);
  description.Set("screen", screen ? ToData(*screen) : Data());
  description.Set("activeInHierarchy", node->IsActiveInHierarchy());
  if (const Ref<UiRect> rect = node->GetComponent<UiRect>()) {
    const Rect local = rect->LocalRect();
    // A turned or mirrored rect can swap its corners on the screen, so the least and greatest are
    // taken anew: (300, 50) and (100, 90) give min (100, 50), max (300, 90) and size (200, 40).
    const Vec2 a = rect->LocalToScreen(local.Min()), b = rect->LocalToScreen(local.Max());
    const Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)};
    description.Set("rect", Data::Map{{"min", ToData(min)}, {"max", ToData(max)}, {"size", ToData(max - min)}});
  }
  // From here on the entries are set only for a node that has the component.
  if (const Ref<Renderer> renderer = node->GetComponent<Renderer>()) {
    const Bounds drawn = renderer->WorldBounds();
    description.Set("drawn", Data::Map{{"center", ToData(drawn.center)},
                                       {"size", ToData(drawn.Size())},
                                       {"min", ToData(drawn.Min())},
                                       {"max", ToData(drawn.Max())}});
  }
  if (const Ref<ParticleSystem> particles = node->GetComponent<ParticleSystem>()) {
    description.Set("particles", Data::Map{{"playing", particles->IsPlaying()}, {"count", particles->ParticleCount()}});
  }
  if (const Ref<VideoPlayer> video = node->GetComponent<VideoPlayer>()) {
    description.Set("video", Data::Map{{"playing", video->IsPlaying()}, {"time", video->ClipTime()}});
  }
  return description;
}

/// Fails naming each of the faults found in the active scene.
void FailOnAny(const List<std::string>& faults) {
  if (faults.Empty()) return;
  std::string message;
  for (const std::string& line : faults) message += (message.empty() ? "" : "; ") + line;
  throw std::runtime_error(fmt::format("in {}, {}", Scenes::ActiveName(), message));
}

/// What the renderer counted in the last frame.
Data FrameStatistics() {
  const RenderStatistics& drawn = Rendering::Statistics();
  return Data::Map{{"renderers", drawn.Renderers}, {"drawCalls", drawn.DrawCalls}, {"triangles", drawn.Triangles}};
}

}  // namespace

Runner::Runner(const Options& options, int run)
    : options_(options), run_(run), listener_([this](LogLevel level, const std::string& message) {
        if (options_.verbose) fmt::print(stderr, "{}: {}\n", Log::NameOf(level), message);
        // The listener works from the runner's construction on, so errors logged during a launch
        // are heard as well.
        if (IsFailure(level)) Hear(message);
      }) {}

Runner::~Runner() = default;

void Runner::Play(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    // Set before the command runs, since ExpectError stores it, MonkeyPlay makes its seed from it
    // and failures report it.
    line_ = command.line;
    if (options_.playing) options_.playing(line_);
    try {
      Do(command);
    } catch (const Failure&) {
      // A Failure has its line already, which can differ from `line_`: Kill blames the line of the
      // expectation that was not met.
      throw;
    } catch (const std::exception& error) {
      throw Failure(line_, error.what());
    }
    // Looks after each command, so an error is put down to the command during which it was logged.
    CheckLog();
    if (App::IsQuitRequested()) throw Failure(line_, "the game asked to quit");
  }
  if (!game_ && !commands.empty()) Launch(true);  // A script of expectations of errors alone still plays.
  // The game is ended here and not with the runner, so that errors from its shutdown and last save
  // still reach CheckLog and can still meet an expectation below.
  game_.reset();
  CheckLog();
  for (const AllowedError& allowed : allowed_) {
    if (!allowed.seen) throw Failure(allowed.line, fmt::format("no error said '{}'", allowed.text));
  }
}

void Runner::Do(const Command& command) {
  if (!game_ && !PrecedesTheLaunch(command.action)) {
    // A run that begins with Open is launched without the onboarding, one that begins with another
    // command with it.
    Launch(!std::holds_alternative<Open>(command.action));
  }
  if (game_ && game_->IsPaused() && NeedsForeground(command.action)) {
    throw std::runtime_error("the game is in the background: resume it first");
  }
  // Sounds are judged from the last action on the game onwards. Waits and expectations leave them,
  // so several expectations can follow one tap and hear the same sounds.
  if (ActsOnTheGame(command.action)) ears_.Forget();
  // The overload of Carry is picked by the action's type, so an action type without one does not
  // compile.
  std::visit([this](const auto& action) { Carry(action); }, command.action);
}

void Runner::Launch(bool onboarding) {
  if (!options_.gameServer.empty()) Network::Pretend(Reachability::LocalAreaNetwork);
  // Finds the content from the program's own place: /a/bin/drive gives /a/share/wexo. The path is
  // worked out once and serves later launches too.
  static const std::filesystem::path package =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/wexo";
  // The run's number is added to the seed, so a seed of 5 gives 7 in run 2: runs of one script
  // differ, yet each repeats when the script is played again.
  game_.emplace(Game::Setup{.package = package,
                            .dataFolder = options_.dataFolder,
                            .seed = options_.seed + static_cast<uint64_t>(run_),
                            .size = options_.size,
                            .language = options_.language,
                            .onboarding = onboarding,
                            .testers = options_.testers});
}

void Runner::Hear(const std::string& message) {
  // The lock covers both the expectations and the first error, as a message may be logged from
  // another thread while the script goes on.
  std::scoped_lock lock(logMutex_);
  for (AllowedError& allowed : allowed_) {
    // A part of the message is enough. Only the first entry that fits is marked, so of two
    // expectations that fit the same message the later one still waits for another.
    if (message.find(allowed.text) != std::string::npos) {
      allowed.seen = true;
      return;
    }
  }
  // Keeps the first error and lets later ones go, as they may only follow from it.
  if (!unexpectedError_) unexpectedError_ = message;
}

void Runner::CheckLog() {
  std::scoped_lock lock(logMutex_);
  if (unexpectedError_) throw Failure(line_, "the game logged an error: " + *unexpectedError_);
}

// Needs a launched game. Do sees to that for the actions that PrecedesTheLaunch does not name; the
// overloads for those must look at `game_` themselves.
Game& Runner::TheGame() { return *game_; }

void Runner::Carry(const Open& open) {
  Game& game = TheGame();
  const std::string start = Game::StartScene();
  // A game still in its intro is first brought to its start scene, as a journey begins from a
  // settled one.
  if (!Game::HasLaunched()) {
    if (start.empty()) throw std::runtime_error("the game has no start scene");
    if (!game.WaitUntilSettledIn(start, kStartTimeout)) {
      throw std::runtime_error(fmt::format("the start scene {} did not come within {} s (the active scene is '{}')",
                                           start, kStartTimeout, Scenes::ActiveName()));
    }
  }
  // Nothing is left to do when the wanted scene is the one already reached, such as the start
  // scene itself.
  if (Game::IsSettledIn(open.scene)) return;
  Game::Travel(open.scene);
  if (!game.WaitUntilSettledIn(open.scene, kStartTimeout)) {
    throw std::runtime_error(fmt::format("{} did not come within {} s (the active scene is '{}')", open.scene,
                                         kStartTimeout, Scenes::ActiveName()));
  }
}

void Runner::Carry(const Kill&) {
  // As the system ends an app: no hook runs, and nothing more is written.
  CheckLog();
  // Play's own check at its end is not reached after a kill, so the expectations are settled here.
  for (const AllowedError& allowed : allowed_) {
    if (!allowed.seen) throw Failure(allowed.line, fmt::format("no error said '{}'", allowed.text));
  }
  // _Exit does not write out the stdio buffers, so they are flushed by hand, or the output so far
  // could be lost.
  std::fflush(nullptr);
  // Neither destructors nor exit handlers run, so the game gets no chance to save. The status 0
  // reports success, since the checks above have passed.
  std::_Exit(0);
}

void Runner::Carry(const Wait& wait) { TheGame().StepSeconds(wait.seconds); }

void Runner::Carry(const WaitScene& wait) {
  if (!TheGame().WaitUntilSettledIn(wait.title, wait.timeout)) {
    throw std::runtime_error(fmt::format("{} did not come within {} s (the active scene is '{}')", wait.title,
                                         wait.timeout, Scenes::ActiveName()));
  }
}

void Runner::Carry(const Tap& tap) {
  constexpr float kFingerGap = 40;  ///< Pixels between the fingers of one tap, as a hand spreads them.
  Game& game = TheGame();
  // Aimed once before any finger goes down, as Aim may itself use finger 0 to turn the sidewalk's
  // pages.
  const Vec2 at = Aim(tap.at);
  // Three fingers at x = 100 land at 100, 140 and 180. No frame runs between them, so they arrive
  // together.
  for (int finger = 0; finger < tap.fingers; ++finger) game.fingers.Down(finger, at + Vec2(finger * kFingerGap, 0));
  game.Step(Fingers::kTapFrames);
  for (int finger = 0; finger < tap.fingers; ++finger) game.fingers.Up(finger);
  // Gives the game a frame to take in the lift before the next command looks at the outcome.
  game.Step();
}

void Runner::Carry(const Drag& drag) {
  Game& game = TheGame();
  // Both ends are found before the finger goes down: for a person in the sidewalk Aim may drag
  // with finger 0 itself, and Down throws for a finger that is down already.
  const Vec2 from = Aim(drag.from), to = Aim(drag.to);
  game.fingers.Down(0, from);
  game.Step(Fingers::kRestFrames);
  Slide(0, to, drag.seconds);
  game.Step(Fingers::kRestFrames);
  game.fingers.Up(0);
  game.Step();
}

void Runner::Carry(const Down& down) {
  TheGame().fingers.Down(down.finger, Aim(down.at));
  TheGame().Step();
}

void Runner::Carry(const Move& move) { Slide(move.finger, Aim(move.to), move.seconds); }

void Runner::Carry(const Up& up) {
  TheGame().fingers.Up(up.finger);
  TheGame().Step();
}

void Runner::Carry(const BackKey&) {
  InputQueue::KeyDown(Key::Escape);
  // The key stays down for one whole frame, so a press and its release are not handed over in the
  // same one.
  TheGame().Step();
  InputQueue::KeyUp(Key::Escape);
  TheGame().Step();
}

void Runner::Carry(const ReturnKey&) {
  InputQueue::KeyDown(Key::Return);
  TheGame().Step();
  InputQueue::KeyUp(Key::Return);
  TheGame().Step();
}

void Runner::Carry(const Type& type) {
  InputQueue::Type(type.text);
  TheGame().Step();
}

void Runner::Carry(const Pause&) {
  if (TheGame().IsPaused()) throw std::runtime_error("the game is in the background already");
  // No frame is run, as none would in the background; a Wait after this only lets time pass.
  TheGame().SetPaused(true);
}

void Runner::Carry(const Resume&) {
  if (!TheGame().IsPaused()) throw std::runtime_error("the game is not in the background");
  TheGame().SetPaused(false);
  TheGame().Step();
}

void Runner::Carry(const Focus& focus) {
  if (TheGame().IsPaused()) throw std::runtime_error("the game is in the background: resume it first");
  App::SetFocused(focus.focused);
  TheGame().Step();
}

void Runner::Carry(const Shot& shot) {
  const Ref<Texture> picture = Rendering::CaptureScreen();
  if (!picture) throw std::runtime_error("nothing can be drawn here");
  WriteFile(shot.file, picture->EncodePng());
  DestroyNow(picture);
}

void Runner::Carry(const Dump& dump) {
  Data::Array nodes;
  // These are the plain dumps of the roots, without what Describe adds for a single node, such as
  // its `path` and `screen`.
  for (const Ref<Node> root : Scenes::Roots()) nodes.push_back(Document::Dump(root));
  const Data document =
      Data::Map{{"scene", Scenes::ActiveName()}, {"frame", FrameStatistics()}, {"nodes", std::move(nodes)}};
  WriteFile(dump.file, document.ToJson(true) + "\n");
}

void Runner::Carry(const Memory&) {
  double residentKb = 0, anonymousKb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The number stands after the label, 6 characters long here and 8 in the next line. strtod
    // skips the blanks before it and stops at the unit; the figures are in kB, hence the division
    // by 1024 below.
    if (line.starts_with("VmRSS:")) residentKb = std::strtod(line.c_str() + 6, nullptr);
    if (line.starts_with("RssAnon:")) anonymousKb = std::strtod(line.c_str() + 8, nullptr);
  }
  int requests = 0, playing = 0;
  for (const Ref<AudioParams> request : Scenes::FindAll<AudioParams>(Search::IncludeInactive)) {
    ++requests;
    // A request without a Source is counted among the requests but not among those that hold a
    // voice.
    playing += request->Source ? 1 : 0;
  }
  int systems = 0, particles = 0;
  for (const Ref<ParticleSystem> system : Scenes::FindAll<ParticleSystem>(Search::IncludeInactive)) {
    ++systems;
    particles += system->ParticleCount();
  }
  fmt::print(
      "memory at {:.0f} s: resident {:.1f} MB, {:.1f} MB of it anonymous; objects {}, {} of them destroyed; sound "
      "requests {}, {} holding a voice; materials {}; particle systems {}, {} particles\n",
      Time::Unscaled(), residentKb / 1024, anonymousKb / 1024, detail::Lifetime::ObjectCount(),
      detail::Lifetime::GraveyardSize(), requests, playing, Material::CountInMemory(), systems, particles);
  std::fflush(stdout);
}

// Brings a district to the middle of the globe map by short swipes, one after another. After each
// swipe it waits for the strip to rest and looks again which district is closest, so a swipe that
// moved on by none or by two does not spoil the count.
void Runner::Carry(const ToDistrict& to) {
  constexpr float kSwipeSeconds = 0.15f;  ///< A quick short swipe, which moves the strip on by one district.
  constexpr float kFrom = 0.6f, kTo = 0.45f, kHeight = 0.4f;
  constexpr float kLongestRest = 15;  ///< Seconds for the strip to come to rest after a swipe.
  Game& game = TheGame();
  const Ref<GlobeMapDistrictManager> map = Scenes::Find<GlobeMapDistrictManager>();
  if (!map || !map->scroller) throw std::runtime_error("there is no globe map here");
  const auto& districts = map->GetDistricts();
  const int count = static_cast<int>(districts.Count());
  int target = -1;
  std::string names;
  for (int i = 0; i < count; ++i) {
    const std::string& name = districts[i].District->node()->Name;
    if (name == to.name) target = i;
    // The names are gathered on the way, so that the failure below can say what the map does have.
    names += fmt::format("{}'{}'", names.empty() ? "" : ", ", name);
  }
  if (target < 0) throw std::runtime_error(fmt::format("the map has no district '{}', only {}", to.name, names));
  const auto rest = [&] {
    for (int frame = 0; map->scroller->GetState() != GlobeMapScroller::State::Idle; ++frame) {
      // The limit is 15 * 60 = 900 frames for each rest, not for the whole way.
      if (frame > kLongestRest * Time::kFramesPerSecond)
        throw std::runtime_error(fmt::format("the map did not come to rest within {} s", kLongestRest));
      game.Step();
    }
  };
  // The strip may still be moving when the command starts, and the closest district would then
  // change under the count.
  rest();
  for (int swipe = 0; swipe <= count; ++swipe) {
    // Counts the steps forward round a ring. With 7 districts, from 5 to 1: (1 - 5) % 7 is -4, and
    // -4 + 7 gives 3. The added count is needed because the remainder of a negative number is not
    // positive in C++.
    const int ahead = ((target - map->GetClosestDistrictIndex()) % count + count) % count;
    if (ahead == 0) return;
    // Takes the shorter way round: 3 ahead of 7 goes onwards, 5 ahead goes back by 2. When both
    // are equally long it goes onwards.
    const bool onwards = ahead <= count - ahead;
    // Onwards means a swipe to the left, from 0.6 to 0.45 of the width; the way back runs between
    // the same two points in reverse.
    game.fingers.Down(0, Vec2(onwards ? kFrom : kTo, kHeight) * Screen::Size());
    game.Step();
    Slide(0, Vec2(onwards ? kTo : kFrom, kHeight) * Screen::Size(), kSwipeSeconds);
    game.fingers.Up(0);
    game.Step();
    rest();
  }
  throw std::runtime_error(fmt::format("'{}' did not come to the middle within {} swipes", to.name, count));
}

void Runner::Carry(const WaitUntil& wait) {
  // Half a second makes 30 frames and up to 31 looks, since the first comes before any frame is
  // run.
  const int frames = RoundToInt(wait.seconds * Time::kFramesPerSecond);
  for (int frame = 0;; ++frame) {
    try {
      // Reuses the plain expectation and takes its exception as "not yet". The last one's message
      // goes into the failure, so the script learns what was still wrong at the end.
      return Carry(Expect{wait.what});
    } catch (const std::runtime_error& error) {
      if (frame >= frames) throw std::runtime_error(fmt::format("within {} s, {}", wait.seconds, error.what()));
    }
    // The loop counts its own steps and not the game's frames, so it also ends in the background,
    // where Frames() stands still.
    TheGame().Step();
  }
}

void Runner::Carry(const Expect& expect) {
  const Expectation& expectation = expect.what;
  switch (expectation.subject) {
    case Expectation::Subject::Scene:
      if (Scenes::ActiveName() != expectation.name) {
        throw std::runtime_error(fmt::format("the scene is '{}', not {}", Scenes::ActiveName(), expectation.name));
      }
      break;
    case Expectation::Subject::Node:
    // Both kinds go to one check, which reads the subject again to see which outcome is wanted;
    // the sounds below do the same.
    case Expectation::Subject::NoNode: CheckNode(expectation); break;
    case Expectation::Subject::Sound:
    case Expectation::Subject::NoSound: CheckSound(expectation); break;
    case Expectation::Subject::Frame: CheckFrame(expectation); break;
    case Expectation::Subject::Band: FailOnAny(CrowdedThings(expectation.band)); break;
    case Expectation::Subject::Depth: FailOnAny(ThingsOnNearPlane()); break;
    case Expectation::Subject::SidewalkPages: CheckSidewalkPages(); break;
  }
}

void Runner::Carry(const ExpectError& expect) {
  std::scoped_lock lock(logMutex_);
  // The expectation holds from here to the end of the run, not just for the next command. Its line
  // is kept so that a failure can point to it if no such error comes. An error heard earlier is
  // not excused by it.
  allowed_.push_back({line_, expect.text});
}

void Runner::Carry(const MonkeyPlay& monkey) {
  Monkey(options_.seed * 1000003 + static_cast<uint64_t>(line_)).Play(TheGame(), monkey.frames);
}

void Runner::Carry(const TapEverything& tap) {
  Tapper tapper(TheGame(), ears_, tap.excepted, options_.share, options_.shares);
  // `least` matters only when the script names where to tap; without such names the tapper goes
  // everywhere.
  if (tap.only.empty()) {
    tapper.TapEverywhere();
  } else {
    tapper.TapOnlyIn(tap.only, tap.least);
  }
}

void Runner::CheckNode(const Expectation& expectation) {
  const bool wantsField = expectation.comparison.has_value();
  // Without a comparison the node must be active. With one, inactive nodes are found and counted
  // too, so that a script can read the fields of a hidden node; the same `nth` can then mean
  // another node.
  const Search search = wantsField ? Search::IncludeInactive : Search::ActiveOnly;
  if (expectation.inSidewalk) {
    // Aim is called for what it does on the way, not for its point: it turns the row to the page
    // with this person and throws if there is none. The name carries the prefix that RowPath puts
    // in front, and Aim wants it bare: "Sidewalk/Row/Anna" becomes "Anna".
    Aim({.kind = Target::Kind::Sidewalk, .node = expectation.name.substr(std::string_view("Sidewalk/Row/").size())});
  }
  const Ref<Node> node = Fingers::FindNode(expectation.name, expectation.nth, search);
  if (expectation.subject == Expectation::Subject::NoNode) {
    if (node) throw std::runtime_error(fmt::format("there is an active node {}", node->Path()));
    return;
  }
  if (!node) throw std::runtime_error(Fingers::Missing(expectation.name, expectation.nth, search));
  // Finding the node was the whole expectation.
  if (!wantsField) return;
  // The field is looked up in Describe's data, so a script can compare `screen`, `world` or
  // `drawn` as well as the node's own fields.
  const std::optional<Data> value = FieldOf(Describe(node), expectation.field);
  if (!value) throw std::runtime_error(fmt::format("{} has no field {}", node->Path(), expectation.field));
  if (const std::optional<std::string> failure = expectation.comparison->FailureOf(*value)) {
    throw std::runtime_error(fmt::format("{} of {} {}", expectation.field, node->Path(), *failure));
  }
}

void Runner::CheckFrame(const Expectation& expectation) {
  const std::optional<Data> value = FieldOf(FrameStatistics(), expectation.field);
  if (!value) {
    throw std::runtime_error(
        fmt::format("a frame has no field {}: it has renderers, drawCalls and triangles", expectation.field));
  }
  if (const std::optional<std::string> failure = expectation.comparison->FailureOf(*value)) {
    throw std::runtime_error(
        fmt::format("{} of the last frame in {} {}", expectation.field, Scenes::ActiveName(), *failure));
  }
}

void Runner::CheckSound(const Expectation& expectation) {
  const bool heard = ears_.Heard(expectation.name);
  // Passes when a wanted sound was heard or an unwanted one was not; both failures share the
  // message below.
  if (heard == (expectation.subject == Expectation::Subject::Sound)) return;
  throw std::runtime_error(
      fmt::format("{} was {}heard; the sounds were: {}", expectation.name, heard ? "" : "not ", ears_.Listing()));
}

namespace {

/// The names of the people whom the open sidewalk's row shows, left to right, without the silhouettes at its ends.
std::vector<std::string> SidewalkPeople() {
  std::vector<std::pair<float, std::string>> people;
  if (const Ref<Node> row = Fingers::FindNode("Sidewalk/Row", 1)) {
    for (const Ref<Node> child : row->Children()) {
      // Nodes whose name ends in "(Clone)" or that are inactive do not count as people.
      if (child->IsActiveInHierarchy() && !child->Name.ends_with("(Clone)")) {
        people.emplace_back(child->LocalPosition().x, child->Name);
      }
    }
  }
  // Pairs sort by their first part, so the order is by x; the name decides only between people at
  // the same x.
  std::ranges::sort(people);
  std::vector<std::string> names;
  for (auto& [x, name] : people) names.push_back(std::move(name));
  return names;
}

/// Whether a silhouette stands beyond the row's people, to their left (`way` +1) or to their right (-1).
bool SilhouetteBeyond(float way) {
  const Ref<Node> row = Fingers::FindNode("Sidewalk/Row", 1);
  if (!row) return false;
  std::optional<float> least, most;
  for (const Ref<Node> child : row->Children()) {
    if (!child->IsActiveInHierarchy() || child->Name.ends_with("(Clone)")) continue;
    const float x = child->LocalPosition().x;
    // The first person's x serves as its own start, so no made-up limit is needed. With nobody in
    // the row both stay empty.
    least = std::min(least.value_or(x), x);
    most = std::max(most.value_or(x), x);
  }
  for (const Ref<Node> child : row->Children()) {
    if (!child->IsActiveInHierarchy() || !child->Name.starts_with("sidewalk_silhouette")) continue;
    const float x = child->LocalPosition().x;
    // With people from x = 1 to 3 and a silhouette at 0, the answer is true for +1 and false for
    // -1. If the row shows nobody, any active silhouette will do.
    if (way > 0 ? !least || x < *least : !most || x > *most) return true;
  }
  return false;
}

std::string Listing(const std::vector<std::string>& names) {
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : ", ") + name;
  return listing.empty() ? "nobody" : listing;
}

}  // namespace

// Drags the pavement with finger 0, to the right for +1 and to the left for -1, and gives the
// people shown once the row has settled. It does not say whether the page turned; callers compare
// the names before and after. The finger must be up when it is called.
std::vector<std::string> Runner::TurnSidewalkPage(float way) {
  constexpr float kPageDrag = 0.55f;      ///< A share of the screen's width: a drag that long turns the row's page.
  constexpr float kPageSeconds = 0.6f;    ///< The drag's length in time.
  constexpr float kSettleSeconds = 1.5f;  ///< For the row to glide on and show the page's people.
  Game& game = TheGame();
  const Vec2 from = Fingers::Aim({.node = "Sidewalk/Pavement"});
  game.fingers.Down(0, from);
  game.Step(Fingers::kRestFrames);
  // On a screen 1280 wide the drag is 0.55 * 1280 = 704 pixels long.
  Slide(0, from + Vec2(way * kPageDrag * Screen::Size().x, 0), kPageSeconds);
  game.Step(Fingers::kRestFrames);
  game.fingers.Up(0);
  game.StepSeconds(kSettleSeconds);
  return SidewalkPeople();
}

// Goes beyond Fingers::Aim in one case: a person in the sidewalk who is not on the page shown is
// looked for by turning pages. That runs frames and moves the row, so the point must be asked for
// before a finger of the command goes down.
Vec2 Runner::Aim(const Target& target) {
  constexpr int kMostPages = 50;
  if (target.kind != Target::Kind::Sidewalk) return Fingers::Aim(target);
  const auto shown = [&] {
    const Ref<Node> person = Fingers::FindNode(Fingers::RowPath(target), 1);
    // Being in the row is not enough, as the person must also lie on the screen to be touched.
    return person && Fingers::ScreenPointOf(person);
  };
  if (shown()) return Fingers::Aim(target);
  // The pavement is what the page drags hold on to, so without it on the screen no page could be
  // turned.
  const Ref<Node> pavement = Fingers::FindNode("Sidewalk/Pavement", 1);
  if (!pavement || !Fingers::ScreenPointOf(pavement))
    throw std::runtime_error(fmt::format("the sidewalk is not open, to find {} in its row", target.node));
  std::vector<std::string> seen = SidewalkPeople();
  // First to the end that drags to the right reach, then back across the whole row. Opened on C of
  // A, B, C and D, it passes B and A, and then B, C and D.
  for (const float way : {1.f, -1.f}) {
    // The limit ends the search if the row should go on turning for ever.
    for (int turned = 0; turned < kMostPages && !shown(); ++turned) {
      const std::vector<std::string> before = SidewalkPeople();
      const std::vector<std::string> after = TurnSidewalkPage(way);
      if (after == before) break;  // The row sprang back: there is no page further this way.
      for (const std::string& name : after) {
        if (std::ranges::find(seen, name) == seen.end()) seen.push_back(name);
      }
    }
    // Asked after each way, since the inner loop ends in the same manner when the person is found
    // and when the pages run out.
    if (shown()) return Fingers::Aim(target);
  }
  throw std::runtime_error(
      fmt::format("{} is on no page of the sidewalk's row, whose pages show {}", target.node, Listing(seen)));
}

// Walks the open sidewalk from end to end and back by drags and holds its pages against the rules
// for them: silhouettes only where the row goes on, full pages between the two ends, each person
// once, the category's count in all, and the same pages on the way back. The row is left at the
// end that drags to the left reach.
void Runner::CheckSidewalkPages() {
  constexpr int kMostPages = 50;
  const Ref<Node> pavement = Fingers::FindNode("Sidewalk/Pavement", 1);
  if (!pavement || !Fingers::ScreenPointOf(pavement))
    throw std::runtime_error("the sidewalk is not open, to turn its pages");
  const Ref<VimoSerialization> saves = VimoSerialization::Instance();
  const int pageSize = VimoSerialization::GetChunkSize();
  const int category = saves->SidewalkObjSICCsInSidewalkCount();
  // Turns the row one page at a time towards `direction` until it springs back, adding each new page to `seen`; a
  // silhouette must stand beyond a page exactly when the row turns on from it.
  const auto turnToTheEnd = [this](int direction, std::vector<std::vector<std::string>>& seen, int most) {
    for (;;) {
      if (static_cast<int>(seen.size()) > most)
        throw std::runtime_error(fmt::format("the sidewalk's row turned more than {} pages one way", most));
      // Has to be asked before the turn, while the row still shows the page that the silhouettes
      // belong to.
      const bool beyond = SilhouetteBeyond(direction);
      std::vector<std::string> next = TurnSidewalkPage(direction);
      // The same people again mean that the row sprang back. Two different pages cannot look
      // alike, as a person who stands on both is refused further down.
      if (next == seen.back()) {
        if (beyond) {
          throw std::runtime_error(
              fmt::format("silhouettes stand beyond the page of {}, but the row turns no further", Listing(next)));
        }
        return;
      }
      if (!beyond) {
        throw std::runtime_error(fmt::format("no silhouette stood beyond the page of {}, yet the row turned on to {}",
                                             Listing(seen.back()), Listing(next)));
      }
      seen.push_back(std::move(next));
    }
  };
  // To the end that a drag to the right comes to, noting the pages on the way there.
  std::vector<std::vector<std::string>> towards{SidewalkPeople()};
  // Opened on C of A, B, C and D, this leaves `towards` as C, B, A, and the walk back then makes
  // `pages` A, B, C, D.
  turnToTheEnd(1, towards, kMostPages);
  // From there to the other end: every page, in the row's order.
  std::vector<std::vector<std::string>> pages{towards.back()};
  // The walk back covers the whole row, with what lay on both sides of the first page, so it may
  // turn twice as many.
  turnToTheEnd(-1, pages, 2 * kMostPages);
  const int count = static_cast<int>(pages.size());
  std::vector<std::string> everyone;
  for (int page = 0; page < count; ++page) {
    const std::vector<std::string>& people = pages[page];
    if (people.empty()) throw std::runtime_error(fmt::format("page {} of the sidewalk's row shows nobody", page + 1));
    const int most = pageSize;
    // Only the first and the last page may be short. With a page size of 4, pages of 4, 4 and 2
    // pass, while 4, 2 and 4 fail at page 2.
    if (static_cast<int>(people.size()) > most ||
        (page > 0 && page < count - 1 && static_cast<int>(people.size()) < most)) {
      throw std::runtime_error(fmt::format("page {} of {} of the sidewalk's row shows {} people, not {}: {}", page + 1,
                                           count, people.size(), most, Listing(people)));
    }
    for (const std::string& name : people) {
      if (std::ranges::find(everyone, name) != everyone.end()) {
        throw std::runtime_error(fmt::format("{} stands on two pages of the sidewalk's row", name));
      }
      everyone.push_back(name);
    }
  }
  // The pages hold nobody twice by now, so a different total means that someone is missing from
  // the row or should not be in it.
  if (static_cast<int>(everyone.size()) != category) {
    throw std::runtime_error(fmt::format("the sidewalk's {} pages show {} people of the {} of its category: {}", count,
                                         everyone.size(), category, Listing(everyone)));
  }
  // Coming back the way it went, each page is as it was.
  for (size_t step = 1; step < towards.size(); ++step) {
    // `towards` is read from its end backwards. With C, B, A and pages A, B, C, D, step 1 compares
    // B with B and step 2 compares C with C; D was not seen on the way there.
    if (towards[towards.size() - 1 - step] != pages[step]) {
      throw std::runtime_error(fmt::format("coming back, the sidewalk's row showed {}, where it had shown {}",
                                           Listing(pages[step]), Listing(towards[towards.size() - 1 - step])));
    }
  }
  for (int page = 0; page < count; ++page) {
    Log::Info("Sidewalk page {} of {}: {}", page + 1, count, Listing(pages[page]));
  }
}

void Runner::Slide(int finger, Vec2 to, float seconds) {
  Game& game = TheGame();
  // Starts from where the finger is now, so it must be down already; Where throws otherwise.
  const Vec2 from = game.fingers.Where(finger);
  // 0.15 s make 9 frames. At least one is run, so a slide of no length in time still brings the
  // finger to `to`.
  const int frames = std::max(1, RoundToInt(seconds * Time::kFramesPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    // The share is 1 in the last frame, so the finger ends at `to` itself however many steps there
    // are.
    game.fingers.Move(finger, Lerp(from, to, static_cast<float>(frame) / frames));
    game.Step();
  }
}

void Runner::Carry(const Setting& setting) {
  if (game_) throw std::runtime_error("the game has launched: a setting goes before the first command of its run");
  const std::filesystem::path file = options_.dataFolder / "settings.json";
  // Begins with what the file holds, so settings made earlier stay; without a file it begins
  // empty.
  Data settings =
      std::filesystem::exists(file) ? Data::FromJson(Files::Read(file), Data::InternFileName(file.string())) : Data();
  Data* place = &settings;
  // Goes down through all steps of the key but the last, which takes the value: the key a, b with
  // the value 1 writes {"a": {"b": 1}}. The key needs at least one step.
  for (const std::string& step : std::span(setting.key).first(setting.key.size() - 1)) {
    Data* next = place->Find(step);
    // A step that is absent or holds something other than a map becomes an empty map, and a plain
    // value there is lost.
    if (!next || !next->IsMap()) next = &place->Set(step, Data(Data::Map{}));
    place = next;
  }
  place->Set(setting.key.back(), setting.value);
  // Before the first launch the data folder may not be there yet.
  std::filesystem::create_directories(options_.dataFolder);
  WriteFile(file, settings.ToJson(true));
}

void Runner::Carry(const StandIn& standIn) {
  if (options_.standIns.empty()) throw std::runtime_error("the driver stands in for no service in this run");
  if (standIn.service == "mix") return Carry(Setting{{"Mix"}, Data(options_.standIns + "/mix")});
  // An order goes straight to the service and touches no setting, so unlike the rest it can also
  // be given while the game runs.
  if (!standIn.order.empty()) {
    return StandInServices::Tell(options_.standIns,
                                 standIn.garbage.empty() ? standIn.order : standIn.order + " " + standIn.garbage);
  }
  // Goes through the Setting command, which writes the file and refuses once the game has
  // launched.
  Carry(Setting{{"GameServer"}, Data(options_.gameServer + "/api")});
  Carry(Setting{{"ConnectivityProbes"}, Data(Data::Array{Data(options_.gameServer + "/probe")})});
  for (const std::string& gift : standIn.gifts) {
    // NAME_YYMMDD, received from that day on.
    const std::string_view date = std::string_view(gift).substr(gift.size() - 6);
    // The name must end in six digits; they are cut into pairs, with 20 put before the year. The
    // service gets the full name, digits included, and the day after it.
    StandInServices::Tell(options_.standIns, fmt::format("gift {} 20{}-{}-{}", gift, date.substr(0, 2),
                                                         date.substr(2, 2), date.substr(4, 2)));
  }
}

void Runner::Carry(const PlaceFile& file) {
  if (game_) throw std::runtime_error("the game has launched: a file goes before the first command of its run");
  // A file is looked for beside the script, wherever the driver was started. A script read from
  // "-" has no folder, so the current one is used.
  const std::filesystem::path scripts = options_.script == "-"
                                            ? std::filesystem::current_path()
                                            : std::filesystem::absolute(options_.script).parent_path();
  const std::filesystem::path to = options_.dataFolder / file.path;
  std::filesystem::create_directories(to.parent_path());
  std::error_code error;
  // Overwrites what an earlier run left there, so each run starts from the script's own copy. The
  // error code lets the failure below name the source.
  std::filesystem::copy_file(scripts / file.from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (error)
    throw std::runtime_error(fmt::format("cannot copy {}: {}", (scripts / file.from).string(), error.message()));
}

}  // namespace drive
