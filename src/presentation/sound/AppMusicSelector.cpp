/*
 * Turns the assigned music nodes off, then Connected on, so Connected must be set.
 */
#include "presentation/sound/AppMusicSelector.h"

DESCRIBE(AppMusicSelector, Behaviour, Connected, City, School);

void AppMusicSelector::OnFirstFrame() {
  for (const Ref<Node> music : {Connected, City, School}) {
    if (music) music->SetActive(false);
  }
  Connected->SetActive(true);
}
