/*
 * Plays the panel's animation by day and rests it on frame 0 at night, acting only when the
 * animator's playing state disagrees with the sun.
 */
#include "rides/TreehouseSolarPanel.h"

#include "graphics/animation/MeshAnimator.h"
#include "presentation/sky/Sun.h"

DESCRIBE(TreehouseSolarPanel, Behaviour, animator, light);

void TreehouseSolarPanel::Tick() {
  if (!animator) return;
  if (Sun::IsDay()) {
    if (animator->IsPlaying()) return;
    animator->Play(1);
    if (light) light->Jump(1);
  } else if (animator->IsPlaying()) {
    animator->Stop();
    animator->Jump(0);
    if (light) light->Jump(0);
  }
}
