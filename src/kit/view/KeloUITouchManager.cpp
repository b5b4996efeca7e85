/*
 * Keeps a record for each finger that landed on a responder, and turns the owner's reports into
 * calls on the responders. BeginTouch picks the nearest willing view and collects the responders
 * from it up through its parents. Later reports change only the record. Update then walks each
 * chain from the nearest responder outwards, delivers the state, and drops the records whose touch
 * is over.
 */
#include "kit/view/KeloUITouchManager.h"

#include "engine/render/Camera.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloView.h"

namespace {

// The walk up ends at a root or at a view that accepts hits outside its parent; until then the
// position must lie in each parent passed.
bool HitTestParentsForView(KeloView& view, Vec3 position) {
  if (view.RejectsAllTouches) return false;
  const Ref<KeloView> parent = view.GetParentView();
  if (view.AcceptsHitsOutsideParent || !parent) return true;
  return parent->HitTestScreenPosition(position) && HitTestParentsForView(*parent, position);
}

/// These compare as their nodes come in a walk through the scene.
std::vector<int> SiblingIndicesFromTop(Ref<Node> node) {
  std::vector<int> indices;
  for (; node; node = node->Parent()) indices.insert(indices.begin(), node->SiblingIndex());
  return indices;
}

// Paths compare number by number from the top, and a longer path beats its own beginning: {0, 2,
// 1} comes after {0, 2} and before {0, 3}. So a child wins over its parent at equal depth.
bool IsViewFurtherDownInHierarchyThanView(const KeloView& first, const KeloView& second) {
  return SiblingIndicesFromTop(first.node()) > SiblingIndicesFromTop(second.node());
}

// Measured along the camera's forward axis, not as a straight distance; a view behind the camera
// gets a negative depth.
float DepthOfView(KeloView& view) {
  const Node& camera = *view.GetViewportCamera()->node();
  return Dot(camera.TransformDirection({0, 0, 1}), view.node()->Position() - camera.Position());
}

}  // namespace

void KeloUITouchManager::IncreaseInstanceCount() {
  if (++instanceCount_ > 1) Log::Error("More than one KeloUITouchManager active!");
}

void KeloUITouchManager::DecreaseInstanceCount() {
  if (--instanceCount_ < 0) Log::Error("KeloUITouchManager count went below 0!");
}

Ref<KeloView> KeloUITouchManager::FindClosestRespondingView(Vec3 touchPosition) {
  Ref<KeloView> best;
  float bestDepth = kInfinity;
  for (const Ref<KeloView> view : KeloUIManager::GetAllViews()) {
    const Ref<IKeloResponder> responder = view.As<IKeloResponder>();
    if (!responder || !view->HitTestScreenPosition(touchPosition) || !responder->WantsTouch(touchPosition)) continue;
    const float depth = DepthOfView(*view);
    if (depth <= 0 || depth > bestDepth || !HitTestParentsForView(*view, touchPosition)) continue;
    if (depth < bestDepth || IsViewFurtherDownInHierarchyThanView(*view, *best)) {
      best = view;
      bestDepth = depth;
    }
  }
  return best;
}

void KeloUITouchManager::BeginTouch(int touchID, Vec3 touchPosition) {
  const auto data = MakeShared<TouchResponderData>();
  data->touch.Begin(touchPosition, KeloTouchState::Began, touchID);
  // Only the first view has been asked whether it wants this touch; responders among its parents
  // join unasked.
  for (Ref<KeloView> view = FindClosestRespondingView(touchPosition); view; view = view->GetParentView()) {
    if (const Ref<IKeloResponder> responder = view.As<IKeloResponder>()) data->responderChain.Add({responder});
  }
  if (!data->responderChain.Empty()) touchResponderData_.Add(data);
}

void KeloUITouchManager::Advance(int touchID, Vec3 touchPosition, KeloTouchState state) {
  std::string ids;
  for (const Shared<TouchResponderData>& data : touchResponderData_) {
    if (data->touch.touchID == touchID) return data->touch.Advance(touchPosition, state);
    ids += fmt::format("{}, ", data->touch.touchID);
  }
  if (!ids.empty()) Log::Error("Could not find responder for id {}. Current ids in system: {}", touchID, ids);
}

void KeloUITouchManager::Update() {
  // Walks a copy, because finished records are removed on the way.
  for (const Shared<TouchResponderData>& data : touchResponderData_.Copy()) {
    if (data->Dispatch()) touchResponderData_.Remove(data);
  }
}

// `free` holds the touch types that no nearer responder has claimed. A served responder for taps
// alone leaves the others free, so a pan responder above it follows the same finger; any other
// mask, once served, shuts out the rest of the chain.
bool KeloUITouchManager::TouchResponderData::Dispatch() {
  KeloTouchState state = touch.state;
  TouchType free = TouchType::All;
  for (int i = 0; i < responderChain.Count(); ++i) {
    ResponderData& link = responderChain[i];
    if (!link.responder) {
      responderChain.RemoveAt(i--);
      continue;
    }
    const TouchType mask = link.responder->GetRespondsToTouchTypesMask();
    if (!SharesAny(mask, free)) {
      Cancel(link);
      continue;
    }
    free = Without(free, mask);
    // The end of a touch is not held back, so a tap shorter than the delay still gets through.
    if (state != KeloTouchState::Ended && ShouldTouchBeDelayedForResponder(i)) continue;
    if (ShouldStopBeingResponder(i)) {
      // Cancel comes first, since `link` refers to the element that is removed.
      Cancel(link);
      responderChain.RemoveAt(i--);
      continue;
    }
    if (mask != TouchType::Tap) free = TouchType::None;
    Deliver(link, state);
  }
  return state == KeloTouchState::Ended || state == KeloTouchState::Cancelled;
}

bool KeloUITouchManager::TouchResponderData::ShouldTouchBeDelayedForResponder(int index) const {
  if (Time::Now() - touch.startTime >= DELAY_TOUCH_IN_SUBVIEWS_DURATION) return false;
  if (responderChain[index].responder->GetRespondsToTouchTypesMask() != TouchType::Tap) return false;
  return std::any_of(responderChain.begin() + index + 1, responderChain.end(), [](const ResponderData& later) {
    return later.responder && later.responder->ShouldDelayTouchesInSubviews();
  });
}

// A tap responder gives way once the touch has become a pan that a responder farther out can take;
// without one it keeps the touch.
bool KeloUITouchManager::TouchResponderData::ShouldStopBeingResponder(int index) const {
  const TouchType type = touch.GetTouchType();
  if (type == TouchType::Tap || SharesAny(responderChain[index].responder->GetRespondsToTouchTypesMask(), type)) {
    return false;
  }
  return std::any_of(responderChain.begin() + index + 1, responderChain.end(), [](const ResponderData& later) {
    return later.responder && SharesAny(later.responder->GetRespondsToTouchTypesMask(), TouchType::Pan);
  });
}

// The first event is TouchBegan, even if the touch has moved on during a delay. Once begun, a
// state other than Updated or Ended cancels, so the finger must be reported between two updates: a
// second Began turns into Cancelled. `state` is a reference so that the rest of the chain and
// Dispatch see this.
void KeloUITouchManager::TouchResponderData::Deliver(ResponderData& link, KeloTouchState& state) {
  if (!link.hasResponded) {
    if (state == KeloTouchState::Cancelled) return;
    link.hasResponded = true;
    Send(link.responder, &IKeloResponder::TouchBegan);
    if (state == KeloTouchState::Ended) Send(link.responder, &IKeloResponder::TouchEnded);
  } else if (state == KeloTouchState::Updated) {
    Send(link.responder, &IKeloResponder::TouchUpdated);
  } else if (state == KeloTouchState::Ended) {
    Send(link.responder, &IKeloResponder::TouchEnded);
  } else {
    state = KeloTouchState::Cancelled;
    Cancel(link);
  }
}

// Clearing the flag keeps a second cancel silent, and lets a responder still in the chain start
// anew with TouchBegan.
void KeloUITouchManager::TouchResponderData::Cancel(ResponderData& link) {
  if (std::exchange(link.hasResponded, false)) Send(link.responder, &IKeloResponder::TouchCancelled);
}

// An exception must not keep an ended touch in the list, to end again in every frame.
void KeloUITouchManager::TouchResponderData::Send(Ref<IKeloResponder> responder,
                                                  void (IKeloResponder::*method)(const KeloInternalTouch&)) {
  if (responder) Guarded([&] { ((*responder).*method)(touch); });
}
