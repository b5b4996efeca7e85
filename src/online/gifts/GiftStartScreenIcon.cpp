/*
 * Switches the picture's mesh on and off as the online check reports a change. The first frame
 * finds the mesh and hides it, and the reports are followed only while the icon is active.
 */
#include "online/gifts/GiftStartScreenIcon.h"

#include "engine/render/MeshRenderer.h"
#include "online/services/ContinuousOnlineCheck.h"

DESCRIBE(GiftStartScreenIcon, Behaviour);

void GiftStartScreenIcon::OnFirstFrame() {
  renderer = GetComponent<MeshRenderer>();
  if (renderer) renderer->SetEnabled(false);
}

void GiftStartScreenIcon::OnActivate() {
  if (const Ref<ContinuousOnlineCheck> check = ContinuousOnlineCheck::Instance())
    check->OnConnectionStateChanged.Add(this, &GiftStartScreenIcon::OnConnectionStateChanged);
}

void GiftStartScreenIcon::OnDeactivate() {
  if (const Ref<ContinuousOnlineCheck> check = ContinuousOnlineCheck::Instance())
    check->OnConnectionStateChanged.Remove(this, &GiftStartScreenIcon::OnConnectionStateChanged);
}

void GiftStartScreenIcon::OnConnectionStateChanged(bool online) {
  // Without a mesh on the node a report has no effect.
  if (renderer) renderer->SetEnabled(online);
}
