/*
 * Plays sounds when the ice surface reports a bounce of this puck or a push by this paddle. The
 * events belong to IceSurface and not to one object, so each handler compares the reported object
 * with its owner before it plays. Both components subscribe on activation and unsubscribe on
 * deactivation.
 */
#include "rides/AirHockeyPuck.h"

#include "objects/Item.h"
#include "placement/IceSurface.h"

DESCRIBE(AirHockeyPuck, Behaviour, topSound, bottomSound, leftRightSound);
DESCRIBE(AirHockeyPaddle, Behaviour, pushSound);

namespace {

// An owner that is not an Item is left as it is.
void SetAttachesToContainers(Ref<PlaysetObject> owner, bool attaches) {
  if (const Ref<Item> item = owner.As<Item>()) item->Attachable.AttachToContainer = attaches;
}

}  // namespace

// While it slides, no container on the way swallows it; from its first frame on it may be put away again.
void AirHockeyPuck::OnActivate() {
  IceSurface::OnTopBounce.Add(this, &AirHockeyPuck::OnTopBounce);
  IceSurface::OnBottomBounce.Add(this, &AirHockeyPuck::OnBottomBounce);
  IceSurface::OnLeftRightBounce.Add(this, &AirHockeyPuck::OnLeftRightBounce);
  // Looked up here and not on the first frame, since the next line already needs it.
  owner = GetComponent<PlaysetObject>();
  SetAttachesToContainers(owner, false);
}

void AirHockeyPuck::OnDeactivate() {
  // Mirrors OnActivate; a handler left behind would be added again at the next activation.
  IceSurface::OnTopBounce.Remove(this, &AirHockeyPuck::OnTopBounce);
  IceSurface::OnBottomBounce.Remove(this, &AirHockeyPuck::OnBottomBounce);
  IceSurface::OnLeftRightBounce.Remove(this, &AirHockeyPuck::OnLeftRightBounce);
}

void AirHockeyPuck::OnFirstFrame() { SetAttachesToContainers(owner, true); }

void AirHockeyPuck::OnTopBounce(Ref<PlaysetObject> object) {
  if (object == owner) topSound.Play();
}

void AirHockeyPuck::OnBottomBounce(Ref<PlaysetObject> object) {
  if (object == owner) bottomSound.Play();
}

void AirHockeyPuck::OnLeftRightBounce(Ref<PlaysetObject> object) {
  if (object == owner) leftRightSound.Play();
}

void AirHockeyPaddle::OnActivate() { IceSurface::OnPush.Add(this, &AirHockeyPaddle::OnPush); }

void AirHockeyPaddle::OnDeactivate() { IceSurface::OnPush.Remove(this, &AirHockeyPaddle::OnPush); }

void AirHockeyPaddle::OnFirstFrame() { owner = GetComponent<PlaysetObject>(); }

void AirHockeyPaddle::OnPush(Ref<PlaysetObject> pusher) {
  // The paddle listens from its activation but finds its owner on the first frame. Until then
  // owner is null, and the second test keeps a push reported without a pusher silent.
  if (pusher == owner && owner) pushSound.Play();
}
