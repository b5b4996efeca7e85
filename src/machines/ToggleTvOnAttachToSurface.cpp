/*
 * Changes a television's clip when something is attached to one of the watched surfaces, and
 * brings back its default clip on a detach. Both handlers end in the television's `PlayDisc`,
 * which does the switching; this class only picks the path, by tag and by device.
 */
#include "machines/ToggleTvOnAttachToSurface.h"

#include "machines/TvAnimation.h"
#include "placement/VudizSurface.h"

DESCRIBE(ToggleTvOnAttachToSurface, Behaviour, surfaces, tv, specialBehaviorTag, specialBehaviorVideoPath,
         specialBehaviorVideoPathLowEnd, standardVideoPath, standardVideoPathLowEnd);

void ToggleTvOnAttachToSurface::OnActivate() {
  // Read at activation, since `PlayDisc` changes the clip but not this path.
  if (tv) idleVideoPath_ = tv->DefaultVideoFilePath;
  for (Ref<VudizSurface> surface : surfaces) {
    if (!surface) continue;
    surface->OnAttachPost.Add(this, &ToggleTvOnAttachToSurface::ToggleTvAttach);
    surface->OnDetachPost.Add(this, &ToggleTvOnAttachToSurface::ToggleTvDetach);
  }
}

void ToggleTvOnAttachToSurface::OnDeactivate() {
  for (Ref<VudizSurface> surface : surfaces) {
    if (!surface) continue;
    surface->OnAttachPost.Remove(this, &ToggleTvOnAttachToSurface::ToggleTvAttach);
    surface->OnDetachPost.Remove(this, &ToggleTvOnAttachToSurface::ToggleTvDetach);
  }
}

void ToggleTvOnAttachToSurface::ToggleTvAttach(Ref<ComponentContainer> cc) {
  // What the location puts back as it loads leaves the television as it is.
  if (!tv || tv->LoadedThis != ComponentContainer::LoadType::LOADED) return;
  if (!tv->node()->IsActiveSelf()) tv->node()->SetActive(true);
  // Without a container there is no tag to look at, so the standard clip is chosen.
  const bool special = cc && cc->HasTag(specialBehaviorTag);
  const std::string& path = special
                                ? TvAnimation::PathForDevice(specialBehaviorVideoPath, specialBehaviorVideoPathLowEnd)
                                : TvAnimation::PathForDevice(standardVideoPath, standardVideoPathLowEnd);
  // An empty path means the clip is left alone; passed on, it would make the television's routine
  // throw.
  if (!path.empty()) tv->PlayDisc(path, /*playSound=*/true);
}

void ToggleTvOnAttachToSurface::ToggleTvDetach(Ref<ComponentContainer> /*cc*/) {
  if (tv && !idleVideoPath_.empty()) tv->PlayDisc(idleVideoPath_, /*playSound=*/true);
}
