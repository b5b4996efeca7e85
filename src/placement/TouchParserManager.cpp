#include "placement/TouchParserManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/Pointers.h"
#include "placement/TouchInputParser.h"

DESCRIBE(TouchParserManager, Behaviour);
EXECUTION_ORDER(TouchParserManager, -1000);

/// The left Control key stands in for one more finger, at the mouse.
constexpr int kControlKeyTouchId = -3;

Ref<TouchParserManager> TouchParserManager::Instance() {
  if (!instance_) instance_ = Node::Create("TouchParserManager")->AddComponent<TouchParserManager>();
  return instance_;
}

void TouchParserManager::OnCreate() { node()->KeepAcrossScenes(); }

void TouchParserManager::OnDestroyed() {
  if (instance_ == this) instance_ = nullptr;
}

void TouchParserManager::CleanUp() {
  if (instance_) instance_->Winners.Clear();
}

void TouchParserManager::ReleaseAll() {
  for (Ref<TouchInputParser> parser : AllParsers.Copy()) {
    if (parser) parser->ForceRelease();
  }
}

void TouchParserManager::RefreshIgnoreInteractionFlags() {
  for (Ref<TouchInputParser> parser : AllParsers) parser->RefreshIgnoreInteractionFlag();
}

bool TouchParserManager::CheckIfShouldIgnoreInteraction(Ref<TouchInputParser> parser) const {
  return OnRefreshIgnoreInteractionFlags.Collect(parser).Contains(true);
}

bool TouchParserManager::HasTouchIndex(int touchId) const {
  return std::ranges::count(VTouches, touchId, &VTouch::TouchId) > 0;
}

void TouchParserManager::Tick() {
  GatherTouches();
  for (VTouch& touch : VTouches) {
    if (touch.Phase == TouchPhase::Began && !Pointers::IsOverInterface(touch.TouchId) && !BlockAllInputs) {
      ChooseWinners(touch);
    }
  }
  for (const VTouch& touch : VTouches) Route(touch);
  if (VTouches.Empty()) FixStaleTouches();
  prevMousePos_ = Input::MousePosition();
}

void TouchParserManager::NoteHolding(Ref<TouchInputParser> parser) {
  if (!holding_.Contains(parser)) holding_.Add(parser);
}

void TouchParserManager::FixStaleTouches() {
  const auto holdsNone = [](Ref<TouchInputParser> parser) { return !parser || !parser->HoldsAFinger(); };
  holding_.RemoveIf(holdsNone);
  if (holding_.Empty()) return;
  // The order of `AllParsers` is that of activation; one that is not in it now is not called.
  List<Ref<TouchInputParser>> due = holding_.Copy();
  due.RemoveIf([](Ref<TouchInputParser> parser) { return parser->activation_ == 0; });
  std::ranges::sort(due, {}, [](Ref<TouchInputParser> parser) { return parser->activation_; });
  for (Ref<TouchInputParser> parser : due) {
    if (parser && parser->activation_ != 0) parser->FixStaleTouches();
  }
  holding_.RemoveIf(holdsNone);
}

void TouchParserManager::GatherTouches() {
  VTouches.Clear();
  if (!Input::UsesTouch()) return GenerateMouseTouches();
  if (Input::Touches().size() > kMaxTouches) return;
  for (const Touch& finger : Input::Touches()) VTouches.Add(VTouch(finger));
}

void TouchParserManager::GenerateMouseTouches() {
  const std::pair<Key, int> buttons[] = {{Key::MouseLeft, Input::kLeftMouseId},
                                         {Key::MouseRight, Input::kRightMouseId},
                                         {Key::LeftControl, kControlKeyTouchId}};
  // The input never shows a press and its release in the same frame.
  for (auto [key, id] : buttons) {
    if (!Input::IsHeld(key) && !Input::WentUp(key)) continue;
    VTouch touch;
    touch.TouchId = id;
    touch.Position = WithZ(Input::MousePosition());
    touch.DeltaPosition = Input::MousePosition() - prevMousePos_;
    touch.DeltaTime = Time::Delta();
    touch.Phase = Input::WentDown(key)                          ? TouchPhase::Began
                  : Input::WentUp(key)                          ? TouchPhase::Ended
                  : Approximately(touch.DeltaPosition, Vec2(0)) ? TouchPhase::Stationary
                                                                : TouchPhase::Moved;
    VTouches.Add(touch);
  }
}

void TouchParserManager::ChooseWinners(VTouch& touch) {
  Winners.GetOrAdd(touch.TouchId).Clear();  // An earlier finger of this number may have vanished without an end.
  for (Ref<TouchInputParser> parser : AllParsers.Copy()) {
    if (parser) Guarded([&] { parser->MyTouchTest(touch); });
  }
  FilterWinners(touch);
}

/// Keeps the nearest ordinary parser, and a tap-only one if that is nearest of all. Of equals, the first stays.
///
/// What a thing wears or holds is in front of it, whatever the depths say: a candidate below another's node stands at
/// that one's depth if it is nearer, and the wearer drops out.
void TouchParserManager::FilterWinners(const VTouch& touch) {
  auto& candidates = Winners.GetOrAdd(touch.TouchId);
  auto ownDepth = [](Ref<TouchInputParser> parser) { return parser->GetActiveArea()->transform()->Position().z; };
  auto isWearer = [&](Ref<TouchInputParser> parser) {
    return std::ranges::any_of(candidates, [&](Ref<TouchInputParser> other) {
      return other->node() != parser->node() && other->node()->IsChildOf(parser->node());
    });
  };
  auto depthOf = [&](Ref<TouchInputParser> parser) {
    float depth = ownDepth(parser);
    for (Ref<TouchInputParser> wearer : candidates) {
      if (parser->node()->IsChildOf(wearer->node())) depth = std::min(depth, ownDepth(wearer));
    }
    return depth;
  };
  List<Ref<TouchInputParser>> kept;
  std::unordered_map<TouchInputParser*, float> depths;
  for (Ref<TouchInputParser> parser : candidates) depths[parser.Get()] = depthOf(parser);
  for (Ref<TouchInputParser> parser : candidates) {
    if (!isWearer(parser)) kept.Add(parser);
  }
  float nearestOrdinary = kMaxFloat, nearest = kMaxFloat;
  List<Ref<TouchInputParser>> untied;
  for (Ref<TouchInputParser> parser : kept) {
    const float depth = depths[parser.Get()];
    if (!parser->IsTapOnly) {
      if (depth == nearestOrdinary) continue;
      nearestOrdinary = std::min(nearestOrdinary, depth);
    }
    if (depth == nearest) continue;
    nearest = std::min(nearest, depth);
    untied.Add(parser);
  }
  untied.RemoveIf([&](auto parser) { return depths[parser.Get()] > (parser->IsTapOnly ? nearest : nearestOrdinary); });
  candidates = std::move(untied);
}

void TouchParserManager::Route(const VTouch& touch) {
  if (touch.Phase == TouchPhase::Began && Pointers::IsOverInterface(touch.TouchId)) return;
  if (BlockAllInputs && !touch.IsOver()) return;
  // A copy, as a handler may start a scene load, which clears the table.
  for (Ref<TouchInputParser> parser : Winners.GetOr(touch.TouchId)) {
    if (parser) Guarded([&] { parser->MyTouchFunction(touch); });
  }
  if (touch.IsOver()) Winners.Remove(touch.TouchId);
}
