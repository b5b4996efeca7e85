#include "online/gifts/PostOfficeGiftIconAnimator.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "online/services/ContinuousOnlineCheck.h"
#include "online/services/GiftServiceManager.h"

DESCRIBE(PostOfficeGiftIconAnimator, Behaviour, hasGiftSVG, noGiftSVG);

void PostOfficeGiftIconAnimator::OnActivate() {
  GiftServiceManager::I();  // The map's post office asks for gifts, so that its tooltip can tell of those that wait.
  meshInterface = GetComponent<SvgMeshInterface>();
  if (const Ref<ContinuousOnlineCheck> check = ContinuousOnlineCheck::Instance())
    check->OnConnectionStateChanged.Add(this, &PostOfficeGiftIconAnimator::OnConnectionStateChanged);
}

void PostOfficeGiftIconAnimator::OnDeactivate() {
  if (const Ref<ContinuousOnlineCheck> check = ContinuousOnlineCheck::Instance())
    check->OnConnectionStateChanged.Remove(this, &PostOfficeGiftIconAnimator::OnConnectionStateChanged);
}

void PostOfficeGiftIconAnimator::OnConnectionStateChanged(bool online) {
  // The new drawing takes the map's materials as it comes, lit as the rest of the map.
  if (meshInterface) meshInterface->SetMesh(online ? hasGiftSVG : noGiftSVG);
}
