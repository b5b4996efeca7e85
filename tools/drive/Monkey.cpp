/*
 * Plays random gestures on a running game until a budget of frames is spent, then checks that the
 * game is still whole. Play draws a gesture, whose method sends touches or keys and runs frames
 * through Step; Step refuses once the budget is used up and throws when the game asks to quit. All
 * choices draw from `random_`, so adding or dropping a draw changes the rest of the play.
 * CheckWhole runs its own frames beyond the budget.
 */
#include "tools/drive/Monkey.h"

#include <map>

#include "engine/input/InputQueue.h"
#include "engine/ui/UiButton.h"
#include "engine/window/Screen.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "tools/drive/Census.h"
#include "tools/drive/Game.h"

namespace drive {
namespace {

constexpr float kAimedShare = 0.85f;  ///< Of the points, those aimed at something that takes touches.
constexpr int kLongestJourneyFrames = 30 * Time::kFramesPerSecond;
constexpr int kFirstFinger = 21;  ///< Apart from those of the script.
constexpr int kMonkeyFingers = 3;

List<Vec2> TouchablePoints() {
  // Asked anew for each point, since the things on the screen change as the game runs. What
  // ScreenPointOf cannot place on the screen is left out.
  List<Vec2> points;
  const auto add = [&](Ref<Node> node) {
    if (const std::optional<Vec2> point = Fingers::ScreenPointOf(node)) points.Add(*point);
  };
  if (TouchParserManager::Exists()) {
    for (const Ref<TouchInputParser> parser : TouchParserManager::Instance()->AllParsers) {
      if (parser && parser->IsActiveAndEnabled()) add(parser->node());
    }
  }
  for (const Ref<UiButton> button : Scenes::FindAll<UiButton>()) {
    if (button->IsInteractable()) add(button->node());
  }
  return points;
}

}  // namespace

void Monkey::Play(Game& game, int frames) {
  game_ = &game;
  // A frame count and not a number of gestures, so a gesture under way when it is reached is cut
  // short.
  due_ = game.Frames() + frames;
  std::map<Gesture, int> counts;
  while (game.Frames() < due_) {
    // Kept in the member too, where Step reads it to say what the monkey was doing when the game
    // asked to quit.
    const Gesture gesture = gesture_ = ChooseGesture();
    ++counts[gesture];
    switch (gesture) {
      case Gesture::Tap: Tap(); break;
      case Gesture::Drag: Drag(1); break;
      case Gesture::SeveralFingers: Drag(Between(2, kMonkeyFingers)); break;
      case Gesture::Rest: Rest(); break;
      case Gesture::Background: Background(); break;
      case Gesture::Back: Back(); break;
      case Gesture::Journey: Journey(); break;
    }
  }
  LiftFingers();
  // Runs on the game itself, since the monkey's own Step refuses once the budget is spent; the
  // game still has to take in the lifted fingers.
  game.Step();
  Log::Info(
      "The monkey played {} frames: {} taps, {} drags, {} with several fingers, {} rests, {} trips to the "
      "background, {} presses of back and {} journeys; the scene is {}",
      frames, counts[Gesture::Tap], counts[Gesture::Drag], counts[Gesture::SeveralFingers], counts[Gesture::Rest],
      counts[Gesture::Background], counts[Gesture::Back], counts[Gesture::Journey], Scenes::ActiveName());
  CheckWhole();
}

void Monkey::CheckWhole() {
  // A journey or a fade that the play left under way may end first, as it would while the child waits.
  for (int frames = 0; frames < kLongestJourneyFrames && InputBlockFailure(); ++frames) game_->Step();
  // Asked again because the loop may also have ended at its limit of 1800 frames, which is 30 s.
  if (const std::optional<std::string> failure = InputBlockFailure())
    throw std::runtime_error(fmt::format("{} s after the monkey's play, {}", kLongestJourneyFrames / 60, *failure));
  if (const std::optional<std::string> failure = CharacterCensusFailure()) throw std::runtime_error(*failure);
}

std::string_view Monkey::NameOf(Gesture gesture) {
  switch (gesture) {
    case Gesture::Tap: return "tap";
    case Gesture::Drag: return "drag";
    case Gesture::SeveralFingers: return "drag with several fingers";
    case Gesture::Rest: return "rest";
    case Gesture::Background: return "trip to the background";
    case Gesture::Back: return "press of back";
    case Gesture::Journey: return "journey";
  }
  return "gesture";
}

Monkey::Gesture Monkey::ChooseGesture() {
  // Out of a hundred.
  static constexpr std::pair<Gesture, int> kWeights[] = {
      {Gesture::Tap, 40},       {Gesture::Drag, 22}, {Gesture::SeveralFingers, 10}, {Gesture::Rest, 18},
      {Gesture::Background, 3}, {Gesture::Back, 4},  {Gesture::Journey, 3}};
  // A roll of 65 passes Tap (65 - 40 = 25) and Drag (25 - 22 = 3), and 3 is under 10, so it means
  // several fingers.
  int roll = Between(0, 99);
  for (const auto& [gesture, weight] : kWeights) {
    if (roll < weight) return gesture;
    roll -= weight;
  }
  // The weights add up to 100, so a roll ends within the loop. This would catch the rest if they
  // came to less.
  return Gesture::Rest;
}

Vec2 Monkey::ChoosePoint() {
  const List<Vec2> points = TouchablePoints();
  // With no touchable points Chance is not called, so what the scene shows also shapes the draws
  // that follow.
  if (points.Empty() || Chance() > kAimedShare) return AnyPoint();
  return points[Between(0, points.Count() - 1)];
}

Vec2 Monkey::AnyPoint() { return Vec2(Chance(), Chance()) * Screen::Size(); }

int Monkey::Between(int least, int most) {
  // Both ends can come up: Between(2, 3) takes the remainder by 2 and adds 2. The standard fixes
  // the numbers of mt19937_64 but not those of its distributions, so the plain remainder gives the
  // same play with any library.
  return least + static_cast<int>(random_() % static_cast<uint64_t>(most - least + 1));
}

// Keeps the top 24 of 64 bits, which a float holds exactly; the result runs from 0 to just under
// 1, so AnyPoint stays short of the screen's far edges.
float Monkey::Chance() { return static_cast<float>(random_() >> 40) / static_cast<float>(1 << 24); }

bool Monkey::Step() {
  if (game_->Frames() >= due_) return false;
  game_->Step();
  if (App::IsQuitRequested()) {
    throw std::runtime_error(
        fmt::format("the game asked to quit in {}, at the monkey's {}", Scenes::ActiveName(), NameOf(gesture_)));
  }
  return true;
}

void Monkey::StepFrames(int frames) {
  while (frames-- > 0 && Step()) continue;
}

void Monkey::Tap() {
  game_->fingers.Down(kFirstFinger, ChoosePoint());
  StepFrames(Fingers::kRestFrames);
  LiftFingers();
  Step();
}

void Monkey::Drag(int fingers) {
  struct Path {
    Vec2 from, to;
  };
  List<Path> paths;
  for (int finger = 0; finger < fingers; ++finger) {
    // The paths are all chosen and the fingers put down before any frame runs, so the game sees
    // them arrive together.
    paths.Add({ChoosePoint(), AnyPoint()});
    game_->fingers.Down(kFirstFinger + finger, paths.Last().from);
  }
  const int frames = Between(10, 60);
  // Step comes before the moves, which gives the touch a frame of its own before it slides. The
  // last move lands on `to`.
  for (int frame = 1; frame <= frames && Step(); ++frame) {
    // A pause makes the game forget its fingers, and Move throws for a finger that is not down.
    for (int finger = 0; finger < fingers && !game_->IsPaused(); ++finger) {
      const Path& path = paths[finger];
      game_->fingers.Move(kFirstFinger + finger, Lerp(path.from, path.to, static_cast<float>(frame) / frames));
    }
  }
  LiftFingers();
  Step();
}

void Monkey::LiftFingers() {
  // Asks for each finger, since a gesture may have used fewer than three or a pause may have
  // dropped them.
  for (int finger = kFirstFinger; finger < kFirstFinger + kMonkeyFingers; ++finger) {
    if (game_->fingers.IsDown(finger)) game_->fingers.Up(finger);
  }
}

void Monkey::Rest() { StepFrames(Between(5, 60)); }

void Monkey::Background() {
  game_->SetPaused(true);
  // Seconds in the background add no frames, so only the step after the return is taken from the
  // budget.
  game_->StepSeconds(static_cast<float>(Between(1, 20)));
  game_->SetPaused(false);
  Step();
}

void Monkey::Back() {
  // On the start screen the back key ends the app, as it does on a phone; so it waits until no scene is coming, since
  // the one that comes may be the start screen.
  const std::string& active = Scenes::ActiveName();
  if (PlaysetPlugin::IsStartSceneCurrentScene() || active == Game::StartScene() || !Game::IsSettledIn(active))
    return Rest();
  // Press and release fall in different frames, so the game sees the key held for one.
  InputQueue::KeyDown(Key::Escape);
  Step();
  InputQueue::KeyUp(Key::Escape);
  Step();
}

void Monkey::Journey() {
  // The game's ways to another place are out of reach while one scene gives way to another.
  if (!Game::IsSettledIn(Scenes::ActiveName())) return Rest();
  List<std::string> locations = PlaysetPlugin::GetAllAppLocations();
  locations.RemoveIf(
      [](const std::string& title) { return !PlaysetScene::IsLocationLoadable(title); });  // A lift's cabin.
  // Rest takes the journey's place, so the gesture still uses up frames and Play moves on.
  if (locations.Empty()) return Rest();
  const std::string& location = locations[Between(0, locations.Count() - 1)];
  if (!Scenes::Names().Contains(location)) return Rest();
  Game::Travel(location);
  // An overlong journey is no failure here; CheckWhole gives the game more time and then fails if
  // input is still blocked.
  for (int frames = 0; frames < kLongestJourneyFrames && !Game::IsSettledIn(location); ++frames) {
    if (!Step()) return;
  }
}

}  // namespace drive
