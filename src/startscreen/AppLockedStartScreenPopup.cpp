/*
 * Decides the lock twice: first from the remembered verdict, so the screen is covered without
 * waiting, then from the server's answer, which can put the popup up or take it away. An error or
 * an empty answer leaves the first verdict standing.
 */
#include "startscreen/AppLockedStartScreenPopup.h"

#include "frame/GameManager.h"
#include "online/server/VersionStateManager.h"
#include "startscreen/ReachKitVisibilityController.h"

DESCRIBE(AppLockedStartScreenPopup, Behaviour, popup);

void AppLockedStartScreenPopup::OnFirstFrame() {
  LockApp(VersionStateManager::HasCachedLockApp());
  GameManager::GetVersionStateManager()->GetVersionCheckState(
      {this, [this](const std::optional<VimoServerAPI::VersionCheckState>& state,
                    const std::optional<KeloServerAPI::Error>& error) {
         if (!error && state) LockApp(state->lockApp);
       }});
}

void AppLockedStartScreenPopup::LockApp(bool lock) {
  if (popup) popup->SetActive(lock);
  if (!lock) return;
  if (const Ref<ReachKitVisibilityController> reachKit =
          Scenes::Find<ReachKitVisibilityController>(Search::IncludeInactive))
    reachKit->HideReachKit();
}

// Goes by the scene and not by the last verdict: a popup under an inactive parent does not count
// as blocking.
bool AppLockedStartScreenPopup::IsBlockingApp() const { return popup && popup->IsActiveInHierarchy(); }
