/*
 * Registers with the button on its own node, which must have one, and deactivates the target when
 * tapped.
 */
#include "behaviours/DeactivateOnTap.h"

DESCRIBE(DeactivateOnTap, Behaviour, objectToDeactivate);

void DeactivateOnTap::OnFirstFrame() { GetComponent<KeloButton>()->AddListener(this); }

void DeactivateOnTap::ButtonTapped(Ref<KeloButton> /*button*/) { objectToDeactivate->SetActive(false); }
