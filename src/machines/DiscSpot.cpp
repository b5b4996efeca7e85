/*
 * Plays the video of whichever disc is attached to the player on a linked television, and hides
 * the disc while the player is on. Attach and detach events from the depth sorter lead to
 * ReceiveDvd and LoseDisc, while the on and off events of the tappable part lead to OnTurnedOn and
 * OnTurnedOff. The two pairs meet in containedDvd, the disc inside, which SetDiscShown and
 * PlayContainedDisc act on. It therefore has to be set before either is called and cleared only
 * after the disc has been shown again. The saved record holds the tappable's state, from which
 * loading also sets the screen's light.
 */
#include "machines/DiscSpot.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "machines/TvAnimation.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

DESCRIBE(DiscSpot, ComponentContainer, TappableObject, DiscArea, EjectSpot, Screen, extraTouchParser);
PERSIST(DiscSpot::SerializableDiscSpot, ComponentContainer::SerializableInternalCC, SerializableDiscSpot,
        serializableTappableObject);

namespace {

/// A disc restored with the location this soon after it loaded leaves a switched-off player off.
constexpr float kLoadSettleTime = 0.5f;

}  // namespace

// Life.

void DiscSpot::OnCreate() {
  AddParts(TappableObject);
  ComponentContainer::OnCreate();
}

void DiscSpot::OnActivate() {
  AllDiscSpots.Add(this);
  BehaviourUpdater::TickBehaviours.Add(this);
  TappableObject.OnActivate();
  TappableObject.OnTurnedOn.Add(this, &DiscSpot::OnTurnedOn);
  TappableObject.OnTurnedOff.Add(this, &DiscSpot::OnTurnedOff);
  DepthSorting.OnAttachPost.Add(this, &DiscSpot::ReceiveDvd);
  DepthSorting.OnDetachPost.Add(this, &DiscSpot::LoseDisc);
  if (extraTouchParser) extraTouchParser->OnRelease.Add(this, &DiscSpot::SwitchState);
}

// Takes back each registration made in OnActivate. The two lists must stay paired, or a player
// that is switched off and on again would be called twice for one event.
void DiscSpot::OnDeactivate() {
  AllDiscSpots.Remove(this);
  BehaviourUpdater::TickBehaviours.Remove(this);
  TappableObject.OnDeactivate();
  TappableObject.OnTurnedOn.Remove(this, &DiscSpot::OnTurnedOn);
  TappableObject.OnTurnedOff.Remove(this, &DiscSpot::OnTurnedOff);
  DepthSorting.OnAttachPost.Remove(this, &DiscSpot::ReceiveDvd);
  DepthSorting.OnDetachPost.Remove(this, &DiscSpot::LoseDisc);
  if (extraTouchParser) extraTouchParser->OnRelease.Remove(this, &DiscSpot::SwitchState);
}

void DiscSpot::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // A missing part is only logged. The code below checks Screen and EjectSpot before each use, so
  // the player carries on without them.
  if (!DiscArea) Log::Error("{} is missing it's disc area!", NodeName());
  if (!EjectSpot) Log::Error("{} is missing it's eject transform!", NodeName());
  if (!Screen) Log::Error("{} is missing it's screen!", NodeName());
  TappableObject.OnFirstFrame();
}

// The tappable is a plain member of this class, so its tick, like its other life cycle calls, has
// to be passed on by hand.
void DiscSpot::ManagedTick() { TappableObject.Tick(Time::Delta()); }

void DiscSpot::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  TappableObject.SyncLoadStateWhenInstantiated();
}

Shared<ComponentContainer::SerializableInternalCC> DiscSpot::ConstructSerializableObject() {
  return MakeShared<SerializableDiscSpot>();
}

// Discs.

void DiscSpot::ReceiveDvd(Ref<ComponentContainer> newObject) {
  const auto disc = newObject.As<Item>();
  if (!disc) return;
  const Vec3 slot = transform()->Position();
  CSTransform::SetXAndY(disc->transform(), slot.x, slot.y);
  // The old disc goes out while containedDvd still names it. The same disc arriving again is not
  // ejected.
  if (containedDvd && containedDvd != disc) Eject();
  containedDvd = disc;
  recievedDvdFrame_ = Time::FrameCount();
  // A disc restored into a switched-off player stays in sight, and the player stays off.
  if (Time::SinceSceneLoad() < kLoadSettleTime && !TappableObject.IsOn()) return;
  // Needs containedDvd to be set already, since OnTurnedOn shows static when it finds no disc. A
  // player that is already on gets no such event, so the two calls below hide and play the disc
  // for it.
  if (!TappableObject.IsOn()) TappableObject.SwitchState();  // Which plays the disc.
  SetDiscShown(false);
  PlayContainedDisc();
}

/// Pushes the disc inside out to the eject point, to make room for the next.
void DiscSpot::Eject() {
  const Ref<Item> old = containedDvd;
  // Cleared before the detach at the end, so that a LoseDisc raised by it finds nothing inside and
  // does not unload the screen.
  containedDvd = {};
  if (EjectSpot) {
    const Vec3 out = EjectSpot->Position();
    CSTransform::SetXAndY(old->transform(), out.x, out.y);
  }
  // Undoes by hand what SetDiscShown(false) did, because that method works on containedDvd, which
  // is empty by now.
  old->SetRendererEnabled(true);
  if (old->TouchParser) {
    old->TouchParser->SetEnabled(true);
    old->TouchParser->TouchBusy = false;
  }
  old->DepthSorting.DetachFromParentDepthSorter();
}

void DiscSpot::LoseDisc(Ref<ComponentContainer> /*object*/) {
  if (Time::FrameCount() == recievedDvdFrame_) return;  // The disc that the new one pushed out.
  if (!containedDvd) return;
  // Has to come before the clearing, as SetDiscShown does nothing once containedDvd is empty.
  SetDiscShown(true);
  containedDvd = {};
  if (Screen) Screen->Unload();
}

void DiscSpot::OnTurnedOn(bool /*silently*/, bool /*remotely*/) {
  if (containedDvd) {
    SetDiscShown(false);
    PlayContainedDisc();
  } else if (Screen) {
    Screen->PlayDisc(STATIC_VIDEO, /*playSound=*/false);
  }
}

void DiscSpot::OnTurnedOff(bool /*silently*/, bool /*remotely*/) {
  if (containedDvd) SetDiscShown(true);  // So that the child can take it out.
  // containedDvd is kept, so turning the player on again plays the same disc.
  if (Screen) Screen->StopDisc();
}

void DiscSpot::SwitchState(const VTouch& /*touch*/, bool /*inside*/) { TappableObject.SwitchState(); }

void DiscSpot::SetDiscShown(bool shown) {
  if (!containedDvd) return;
  containedDvd->SetRendererEnabled(shown);
  if (containedDvd->TouchParser) {
    containedDvd->TouchParser->SetEnabled(shown);
    // A hidden disc is marked busy as well as having its touch switched off. Both are undone
    // together when it is shown.
    containedDvd->TouchParser->TouchBusy = !shown;
  }
}

void DiscSpot::PlayContainedDisc() {
  if (Screen && containedDvd) Screen->PlayDisc(containedDvd->Attachable.VideoFileName, /*playSound=*/true);
}

// Its record.

Shared<ComponentContainer::SerializableInternalCC> DiscSpot::SerializableDiscSpot::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableDiscSpot>(target);
  copy->serializableTappableObject = serializableTappableObject;
  return SerializableInternalCC::Clone(copy);
}

void DiscSpot::SerializableDiscSpot::Save() {
  serializableTappableObject.Save(Live<DiscSpot>().TappableObject);
  SerializableInternalCC::Save();
}

void DiscSpot::SerializableDiscSpot::Load() {
  auto& player = Live<DiscSpot>();
  // Loaded first, because the light below is set from the restored IsOn.
  serializableTappableObject.Load(player.TappableObject);
  if (player.Screen) {
    LightSource& light = player.Screen->LightComponent;
    player.TappableObject.IsOn() ? light.TurnOn(/*silently=*/true) : light.TurnOff(/*silently=*/true);
  }
  SerializableInternalCC::Load();
}
