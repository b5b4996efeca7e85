#include "tools/drive/Tapper.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "characters/Character.h"
#include "creator/SideWalkCharacterFloor.h"
#include "creator/SidewalkController.h"
#include "creator/SidewalkObj.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "graphics/drawing/DrawSurface.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/camera/ScrollingBackground.h"
#include "puzzles/Pet.h"
#include "tools/drive/Ears.h"
#include "tools/drive/Game.h"

namespace drive {
namespace {

constexpr int kFinger = 31;  ///< Apart from those of the script and the monkey.
constexpr float kSettleSeconds = 2;
constexpr int kAnswerFrames = 90;  ///< How long an answer may take to begin.
constexpr float kJourneyTimeout = 60;
constexpr float kWalkOffTimeout = 10;  ///< Seconds that the sidewalk's row may take to walk off the view.
constexpr float kMovedBy = 0.005f;
constexpr float kFingertip = 0.05f;  ///< Of the screen's height.
/// Points of a touch area, as shares of its box from the bottom-left corner, that a finger tries beside the middle.
constexpr std::array<Vec2, 12> kAsideShares{{{0.25f, 0.5f},
                                             {0.75f, 0.5f},
                                             {0.5f, 0.8f},
                                             {0.5f, 0.2f},
                                             {0.15f, 0.85f},
                                             {0.85f, 0.85f},
                                             {0.15f, 0.15f},
                                             {0.85f, 0.15f},
                                             {0.3f, 0.3f},
                                             {0.7f, 0.3f},
                                             {0.3f, 0.7f},
                                             {0.7f, 0.7f}}};

/// What a child can see of a thing: where each of its parts stands, whether it shows, which drawing it shows, and
/// what is painted on it.
List<float> Look(Ref<Node> thing) {
  List<float> look;
  for (const Ref<Node> node : thing->Subtree(Search::IncludeInactive)) {
    const Vec3 position = node->Position();
    const Vec3 angles = node->LocalEulerAngles();
    const Vec3 scale = node->LocalScale();
    for (float value : {position.x, position.y, angles.z, scale.x, scale.y}) look.Add(value);
    look.Add(node->IsActiveInHierarchy() ? 1.f : 0.f);
    if (const Ref<SVGMeshComponent> mesh = node->GetComponent<SVGMeshComponent>())
      look.Add(static_cast<float>(mesh->SVGFilename32() % 100000));
    if (const Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>()) look.Add(renderer->IsEnabled());
    if (const Ref<DrawSurface> canvas = node->GetComponent<DrawSurface>())
      look.Add(static_cast<float>(std::hash<std::string>{}(canvas->PictureChecksum) % 100000));
  }
  return look;
}

bool Differs(const List<float>& before, const List<float>& after) {
  if (before.Count() != after.Count()) return true;
  for (int i = 0; i < before.Count(); ++i) {
    if (std::abs(before[i] - after[i]) > kMovedBy) return true;
  }
  return false;
}

/// The thing that a touch area belongs to: the nearest node up from it that has a container.
Ref<Node> ThingOf(Ref<Node> node) {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (at->GetComponent<ComponentContainer>()) return at;
  }
  return node;
}

bool IsUnder(Ref<Node> node, Ref<Node> ancestor) {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

/// Everything in the location that a finger can touch, the characters in play among it, apart from the background
/// that scrolls and the sidewalk's row, from left to right.
List<Ref<Node>> Touchables() {
  List<Ref<Node>> nodes;
  if (!TouchParserManager::Exists()) return nodes;
  const Ref<ScrollingBackground> background = ScrollingBackground::GetInstance();
  const Ref<Node> sidewalk = SidewalkController::Instance ? SidewalkController::Instance->node() : nullptr;
  for (const Ref<TouchInputParser> parser : TouchParserManager::Instance()->AllParsers) {
    if (!parser || !parser->IsActiveAndEnabled() || parser->TouchBusy) continue;  // Busy, it takes no touch.
    // Set aside for now, as a house's furniture is in play but for editing.
    if (TouchParserManager::Instance()->CheckIfShouldIgnoreInteraction(parser)) continue;
    const Ref<Node> node = parser->node();
    if (node->GetComponent<UiRect>()) continue;  // The interface: the buttons that lead elsewhere.
    if ((background && node == background->node()) || (sidewalk && IsUnder(node, sidewalk))) continue;
    if (!nodes.Contains(node)) nodes.Add(node);
  }
  std::ranges::stable_sort(nodes, [](Ref<Node> a, Ref<Node> b) { return a->Position().x < b->Position().x; });
  return nodes;
}

/// The touchable thing at exactly this path: a name alone would also find a deeper node of that name, such as a
/// glass in a cupboard for the glass on the counter.
Ref<Node> TouchableAt(const std::string& path) {
  for (const Ref<Node> node : Touchables()) {
    if (node->Path() == path) return node;
  }
  return nullptr;
}

/// A box on the screen, in pixels from its bottom-left corner.
struct ScreenBox {
  Vec2 least, most;
  Vec2 middle{};                        ///< The touch area's, where a finger aims.
  float touchBottom = 0, touchTop = 0;  ///< The touch area's: a lamp's drawing may hang from above the screen.

  bool Contains(Vec2 point) const {
    return point.x >= least.x && point.x <= most.x && point.y >= least.y && point.y <= most.y;
  }
};

/// The buttons of the interface that take a finger first, by the name of each.
List<std::pair<std::string, ScreenBox>> InterfaceButtons() {
  List<std::pair<std::string, ScreenBox>> buttons;
  for (const Ref<UiButton> button : Scenes::FindAll<UiButton>()) {
    const Ref<UiRect> rect = button->GetComponent<UiRect>();
    if (!button->IsInteractable() || !rect || !rect->IsActiveAndEnabled()) continue;
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    ScreenBox box{XY(corners[0]), XY(corners[0])};
    for (const Vec3& corner : corners) {
      box.least = glm::min(box.least, XY(corner));
      box.most = glm::max(box.most, XY(corner));
    }
    buttons.Add({button->NodeName(), box});
  }
  return buttons;
}

/// Whether a button of the interface lies over the point, and takes the finger first.
bool UnderInterface(Vec2 point) {
  return std::ranges::any_of(InterfaceButtons(), [&](const auto& button) { return button.second.Contains(point); });
}

/// Whether any of its drawings shows: what lies in a shut cupboard does not.
bool Shows(Ref<Node> thing) {
  for (const Ref<Renderer> renderer : thing->GetComponentsInChildren<Renderer>()) {
    if (renderer->IsActiveAndEnabled()) return true;
  }
  return false;
}

/// A person or an animal, which a child expects to hear.
bool IsAlive(Ref<Node> thing) { return thing->GetComponent<Character>() || thing->GetComponent<Pet>(); }

/// Where a finger can take the thing, and where those of its drawings show that reach into the screen's height, on
/// the screen. Nothing when the finger's place lies a screen or more above or below it, as a thing put away offstage
/// does.
std::optional<ScreenBox> ScreenBoxOf(Ref<Node> node, const Camera& camera) {
  Ref<CollisionArea> area = node->GetComponent<CollisionArea>();
  if (const Ref<TouchInputParser> parser = node->GetComponent<TouchInputParser>(); parser && parser->GetActiveArea())
    area = parser->GetActiveArea();
  if (!area) return std::nullopt;
  const auto height = static_cast<float>(camera.PixelSize().y);
  const auto onScreen = [&](Vec2 world) { return XY(camera.WorldToScreen(WithZ(world))); };
  const Vec2 first = onScreen(area->GetVudizPositions()[0]);
  ScreenBox box{first, first};
  for (const Vec2& corner : area->GetVudizPositions()) {
    box.least = glm::min(box.least, onScreen(corner));
    box.most = glm::max(box.most, onScreen(corner));
  }
  if (box.most.y < -height || box.least.y > 2 * height) return std::nullopt;  // Put away far offstage.
  box.middle = (box.least + box.most) / 2.f;
  box.touchBottom = box.least.y;
  box.touchTop = box.most.y;
  for (const Ref<SVGMeshComponent> drawing : ThingOf(node)->GetComponentsInChildren<SVGMeshComponent>()) {
    const Ref<Renderer> renderer = drawing->GetComponent<Renderer>();
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    const Bounds bounds = renderer->WorldBounds();
    const Vec2 least = onScreen(XY(bounds.Min())), most = onScreen(XY(bounds.Max()));
    if (most.y < 0 || least.y > height) continue;  // Kept out of sight, as the moon by day.
    box.least = glm::min(box.least, least);
    box.most = glm::max(box.most, most);
  }
  return box;
}

}  // namespace

List<std::string> CrowdedThings(float band) {
  List<std::string> crowded;
  const Ref<ScrollingBackground> background = ScrollingBackground::GetInstance();
  const Ref<Camera> camera = Camera::Main();
  if (!background || !camera) return {"there is no view that scrolls"};
  const Vec3 start = camera->transform()->Position();
  const auto height = static_cast<float>(camera->PixelSize().y);
  const float bandTop = band * height;
  const List<std::pair<std::string, ScreenBox>> buttons = InterfaceButtons();
  List<std::string> done;
  for (const Ref<Node> node : Touchables()) {
    if (done.Contains(node->Path()) || !Shows(ThingOf(node))) continue;
    done.Add(node->Path());
    std::string under;
    for (const float aside : {0.f, 0.4f, -0.4f, 0.7f, -0.7f}) {
      background->SetCameraPosClampedToScene(node->Position().x + aside * camera->HalfWidth(), start.y);
      const std::optional<ScreenBox> box = ScreenBoxOf(node, *camera);
      if (!box) break;
      if (aside == 0 && box->least.y < bandTop) {
        crowded.Add(fmt::format("{} reaches {:.0f} pixels into the band", node->Path(), bandTop - box->least.y));
      }
      // A lamp that hangs from above may go on past the top edge, as long as a fingertip's worth of it shows.
      if (const float shown = height - box->touchBottom;
          aside == 0 && box->touchTop > height && shown < kFingertip * height) {
        crowded.Add(fmt::format("{} shows only {:.0f} pixels below the top edge", node->Path(), std::max(shown, 0.f)));
      }
      const auto over =
          std::ranges::find_if(buttons, [&](const auto& button) { return button.second.Contains(box->middle); });
      under = over == buttons.end() ? "" : over->first;
      if (under.empty()) break;
    }
    if (!under.empty()) crowded.Add(fmt::format("{} lies under the button {}", node->Path(), under));
  }
  background->SetCameraPosClampedToScene(start.x, start.y);
  return crowded;
}

void Tapper::TapEverywhere() {
  List<std::string> locations = PlaysetPlugin::GetAllAppLocations();
  locations.RemoveIf([](const std::string& title) {
    return !PlaysetScene::IsLocationLoadable(title) || !Scenes::Names().Contains(title);  // A lift's cabin.
  });
  List<std::string> mine;
  for (int i = share_ - 1; i < locations.Count(); i += shares_) mine.Add(locations[i]);
  std::erase_if(excepted_, [&](const std::string& thing) {
    const std::string location = thing.substr(0, thing.find(':'));
    return locations.Contains(location) && !mine.Contains(location);  // Another run's to check.
  });
  for (const std::string& location : mine) TapAllIn(location);
  Log::Info("Tapped {} things in {} locations", tapped_, mine.Count());
  Judge();
}

void Tapper::TapOnlyIn(const std::string& location, int least) {
  if (!PlaysetPlugin::GetAllAppLocations().Contains(location) || !PlaysetScene::IsLocationLoadable(location))
    throw std::runtime_error(fmt::format("{} is no location of the package", location));
  std::erase_if(excepted_, [&](const std::string& thing) { return thing.substr(0, thing.find(':')) != location; });
  TapAllIn(location);
  Log::Info("Tapped {} things in {}", tapped_, location);
  if (tapped_ < least) failures_.Add(fmt::format("only {} things answered in {}, not {}", tapped_, location, least));
  Judge();
}

void Tapper::Judge() {
  for (const std::string& left : excepted_) failures_.Add(fmt::format("{} was not found to tap", left));
  if (failures_.Empty()) return;
  std::string message;
  for (const std::string& failure : failures_) message += (message.empty() ? "" : "; ") + failure;
  throw std::runtime_error(
      fmt::format("{} of {} things did not answer a tap: {}", failures_.Count(), tapped_, message));
}

void Tapper::Enter(const std::string& location) {
  if (!Game::IsSettledIn(location)) {
    Game::Travel(location);
    if (!game_.WaitUntilSettledIn(location, kJourneyTimeout))
      throw std::runtime_error(fmt::format("{} did not come within {} s", location, kJourneyTimeout));
  }
  game_.StepSeconds(kSettleSeconds);
}

void Tapper::TapAllIn(const std::string& location) {
  Enter(location);
  // Paths, since a journey elsewhere and back makes the scene anew.
  List<std::string> paths;
  for (const Ref<Node> node : Touchables()) paths.Add(node->Path());
  List<std::string> done;
  for (const std::string& path : paths) {
    if (done.Contains(path)) continue;  // Of two with one path, the first stands for both.
    done.Add(path);
    const Ref<Node> node = TouchableAt(path);
    // Gone with an earlier tap (put away, eaten, carried off), or out of sight.
    if (!node || !node->IsActiveInHierarchy() || !Shows(ThingOf(node))) continue;
    Answer answer = TapOne(node, location);
    // Something that passed in front of it (food in flight, a walker) may have taken the finger: a child taps again.
    const bool excepted = std::ranges::find(excepted_, location + ":" + path) != excepted_.end();
    if (!excepted && !answer.unreachable && answer.heard.empty() && !answer.moved && !answer.left) {
      if (!Game::IsSettledIn(location)) Enter(location);
      if (const Ref<Node> again = TouchableAt(path); again && again->IsActiveInHierarchy()) {
        answer = TapOne(again, location);
      }
    }
    // Where something stands in front of its middle, a child taps a part of it that shows.
    for (const Vec2& share : kAsideShares) {
      if (excepted || !answer.covered || answer.unreachable || answer.left) break;
      if (!Game::IsSettledIn(location)) Enter(location);
      const Ref<Node> again = TouchableAt(path);
      if (!again || !again->IsActiveInHierarchy()) break;
      answer = TapOne(again, location, share);
    }
    if (answer.unreachable) {
      std::erase(excepted_, location + ":" + path);
      continue;
    }
    const Ref<Node> thing = node ? ThingOf(node) : nullptr;
    const std::string what = fmt::format("{} in {}", path, location);
    ++tapped_;
    Log::Info("Tapped {}: {}{}{}{}", what, answer.heard.empty() ? "silent" : "heard " + answer.heard,
              answer.moved ? ", moved" : "", answer.left ? ", went elsewhere" : "",
              answer.covered ? ", under " + (answer.coveredBy.empty() ? "another thing" : answer.coveredBy) : "");
    const bool silent = answer.heard.empty() && !answer.moved && !answer.left;
    // A whole answer is seen and heard. Under another thing, what answered was that one, and it is judged itself.
    const bool whole = answer.left || (!answer.heard.empty() && answer.moved);
    const auto known = std::ranges::find(excepted_, location + ":" + path);
    if (known != excepted_.end()) {
      // Only warned of: a sound of the room that falls into the tap (a clock's tick) can make it look answered.
      if (whole) Log::Warning("{} answers now: take it off the exceptions", what);
      excepted_.erase(known);
    } else if (silent) {
      failures_.Add(fmt::format("{} answered nothing", what));
    } else if (!whole && !answer.covered) {
      failures_.Add(
          fmt::format("{} {}", what, answer.moved ? "moved but made no sound" : "made a sound but did not move"));
    } else if (answer.heard.empty() && thing && IsAlive(thing)) {
      failures_.Add(fmt::format("{} made no sound", what));
    }
    if (!Game::IsSettledIn(location)) Enter(location);
  }
}

void Tapper::WaitForTheRowToWalkOff() {
  const Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  if (!floor) return;
  const auto walking = [&] {
    return std::ranges::any_of(floor->SidewalkObjsOnSidewalk,
                               [](const Ref<SidewalkObj>& one) { return one && one->WalkingComponent.IsWalking; });
  };
  for (float waited = 0; walking() && waited < kWalkOffTimeout; waited += 0.1f) game_.StepSeconds(0.1f);
}

Tapper::Answer Tapper::TapOne(Ref<Node> node, const std::string& location, Vec2 share) {
  Answer answer;
  // Scrolled to, as a child's finger would: to the middle of the view, or aside where a button lies over it there.
  std::optional<Vec2> point;
  ears_.Forget();  // What plays meanwhile plays by itself: a clock's tick, a song.
  const Ref<ScrollingBackground> background = ScrollingBackground::GetInstance();
  const Ref<Camera> camera = Camera::Main();
  for (const float aside : {0.f, 0.4f, -0.4f, 0.7f, -0.7f}) {
    if (background && camera) {
      const float x = node->Position().x + aside * camera->HalfWidth();
      background->SetCameraPosClampedToScene(x, camera->transform()->Position().y);
      game_.StepSeconds(0.3f);
    }
    if (!node) return answer;
    point = Fingers::ScreenPointOf(node, share);
    if (point && !UnderInterface(*point)) break;
  }
  if (!point) {
    // A thing known to answer nothing yet may also be out of a finger's reach, as what is locked away is.
    const auto known = std::ranges::find(excepted_, location + ":" + node->Path());
    if (known == excepted_.end()) failures_.Add(fmt::format("{} in {} is out of reach", node->Path(), location));
    answer.unreachable = true;
    return answer;
  }
  const Ref<Node> thing = ThingOf(node);
  const List<float> before = Look(thing);
  const std::vector<std::string> meanwhile = ears_.Names();
  ears_.Forget();
  game_.fingers.Down(kFinger, *point);
  game_.Step(Fingers::kTapFrames);
  const Ref<TouchInputParser> parser = node ? node->GetComponent<TouchInputParser>() : nullptr;
  answer.covered = parser && !parser->IsTouching();
  if (answer.covered) {
    for (const Ref<TouchInputParser> other : TouchParserManager::Instance()->AllParsers) {
      if (other && other->IsTouching()) answer.coveredBy = other->node()->Path();
    }
  }
  game_.fingers.Up(kFinger);
  for (int frame = 0; frame < kAnswerFrames; ++frame) {
    game_.Step();
    if (!Game::IsSettledIn(location)) {
      answer.left = true;
      break;
    }
    if (!thing || !thing->IsActiveInHierarchy() || Differs(before, Look(thing))) answer.moved = true;
  }
  for (const std::string& name : ears_.Names()) {
    if (std::ranges::find(meanwhile, name) != meanwhile.end()) continue;
    answer.heard += (answer.heard.empty() ? "" : ", ") + name;
  }
  game_.StepSeconds(1);  // Whatever it started ends, before the next.
  // A thing under the sidewalk's button opens the sidewalk instead, and the next is tapped in the room again, once
  // the row has walked off the view: someone still on the way out would take the finger.
  if (SidewalkController::IsSideWalkOpen() && SidewalkController::Instance) {
    SidewalkController::Instance->SetSidewalkState(false);
    game_.StepSeconds(kSettleSeconds);
    WaitForTheRowToWalkOff();
  }
  return answer;
}

}  // namespace drive
