/*
 * Connects the touches on a tractor to the tool hitched to it. Attaching and detaching both call
 * the member Wire, which reads the kind from the node's name and adds or removes the handlers of
 * the matching part. OnConnectedTool also puts an item into its held state and, later than the
 * first second of a scene, adds a puff and a sound.
 */
#include "rides/TractorSpot.h"

#include "engine/audio/SoundClip.h"
#include "frame/ResourcePackageField.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/CropCollector.h"

DESCRIBE(TractorSpot, Magnet, OwnerTouchParser);

namespace {

/// Tools put on with the location, in its first second, go on without a sound.
constexpr float kQuietAfterLoad = 1;
constexpr float kPoofNearer = 2;

// Holding and moving share one handler, and so do a normal and a forced release. Using the same
// pairs for both directions keeps each Add matched by a Remove.
template <class Part>
void Wire(TouchInputParser& touches, Part* part, void (Part::*hold)(const VTouch&, bool),
          void (Part::*release)(const VTouch&, bool), bool connect) {
  if (!part) return;
  for (auto* event : {&touches.OnHold, &touches.OnMove}) connect ? event->Add(part, hold) : event->Remove(part, hold);
  for (auto* event : {&touches.OnRelease, &touches.OnForceRelease}) {
    connect ? event->Add(part, release) : event->Remove(part, release);
  }
}

}  // namespace

void TractorSpot::OnActivate() {
  DepthSorting.OnAttachPost.Add(this, &TractorSpot::OnConnectedTool);
  DepthSorting.OnDetachPost.Add(this, &TractorSpot::OnDisconnectedTool);
  Magnet::OnActivate();
}

void TractorSpot::OnDeactivate() {
  DepthSorting.OnAttachPost.Remove(this, &TractorSpot::OnConnectedTool);
  DepthSorting.OnDetachPost.Remove(this, &TractorSpot::OnDisconnectedTool);
  Magnet::OnDeactivate();
}

TractorSpot::ToolKind TractorSpot::KindOf(const std::string& name) {
  std::string bare = name;
  // The search starts over after each removal, so every occurrence goes: TractorPlow becomes Plow.
  // In what is left, the first match in the order below decides.
  for (size_t at; (at = bare.find("Tractor")) != std::string::npos;) bare.erase(at, 7);
  if (bare.find("Harvester") != std::string::npos) return ToolKind::Harvester;
  if (bare.find("Sower") != std::string::npos) return ToolKind::Sower;
  if (bare.find("Plow") != std::string::npos) return ToolKind::Plow;
  return ToolKind::None;
}

void TractorSpot::OnConnectedTool(Ref<ComponentContainer> tool) {
  // Wiring comes before the returns below, so a tool attached during loading works as well.
  Wire(tool, true);
  auto item = tool.As<Item>();
  if (!item) return;
  item->Attachable.Magnimate(ItemAnimator::StateEnum::Held);
  if (Time::SinceSceneLoad() <= kQuietAfterLoad) return;
  auto field = ResourcePackageField::Instance();
  if (!field) return;
  if (field->Pfx_RustyPoof) Instantiate(field->Pfx_RustyPoof, item->transform()->Position() - Vec3(0, 0, kPoofNearer));
  if (field->Sfx_AttachTractor) AudioManager::Play(AudioParams::Create(field->Sfx_AttachTractor));
}

void TractorSpot::OnDisconnectedTool(Ref<ComponentContainer> tool) { Wire(tool, false); }

void TractorSpot::Wire(Ref<ComponentContainer> tool, bool connect) {
  if (!OwnerTouchParser || !tool) return;
  TouchInputParser& touches = *OwnerTouchParser;
  auto item = tool.As<Item>();
  // The name is read on attaching and again on detaching, so it must not change in between or the
  // handlers stay behind. The leading :: below reaches the template, which the member Wire would
  // otherwise hide.
  switch (KindOf(tool->NodeName())) {
    case ToolKind::Harvester:
      ::Wire(touches, tool->GetComponentInChildren<CropCollector>().Get(), &CropCollector::OnHoldTouch,
             &CropCollector::OnReleaseTouch, connect);
      break;
    case ToolKind::Sower:
      if (item) {
        ::Wire(touches, &item->SpawnerComponent, &ObjectSpawner::OnTouchingFromTouch,
               &ObjectSpawner::OnReleaseFromTouch, connect);
      }
      break;
    case ToolKind::Plow:
      if (item) {
        ::Wire(touches, &item->DiggerComponent.Make(), &MassTapper::OnHoldTouch, &MassTapper::OnReleaseTouch, connect);
        item->Wake();
      }
      break;
    case ToolKind::None: break;
  }
}
