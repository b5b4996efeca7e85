/*
 * Shrinks an object, switches it off, or both, while activationContainer holds something. The
 * container's events set a goal for the scale, and Tick moves towards it if scaleContents is on.
 * Objects are switched off at the end of the shrinking but on at the start of the growing, so both
 * motions can be seen.
 */
#include "objects/HideContainerContentsWithLid.h"

#include "frame/CSTransform.h"
#include "objects/Container.h"

DESCRIBE(HideContainerContentsWithLid, Behaviour, activationContainer, affectedObject, extraAffectedObjects,
         scaleContents, time, setObjectsActiveState);

constexpr float kScaleUnderLid = 0.01f;

void HideContainerContentsWithLid::OnActivate() {
  activationContainer->OnAddContent.Add(this, &HideContainerContentsWithLid::OnLanded);
  activationContainer->OnRemoveContent.Add(this, &HideContainerContentsWithLid::OnDetach);
}

void HideContainerContentsWithLid::OnDeactivate() {
  if (!activationContainer) return;
  activationContainer->OnAddContent.Remove(this, &HideContainerContentsWithLid::OnLanded);
  activationContainer->OnRemoveContent.Remove(this, &HideContainerContentsWithLid::OnDetach);
}

void HideContainerContentsWithLid::OnLanded(Ref<ComponentContainer>) {
  ScaleTo(kScaleUnderLid);
  if (setObjectsActiveState && !scaleContents) SetObjectsActiveState(false);
}

void HideContainerContentsWithLid::OnDetach(Ref<ComponentContainer>) {
  // Only the removal of the last content uncovers the objects.
  if (activationContainer->HasContent) return;
  ScaleTo(1);
  if (setObjectsActiveState) SetObjectsActiveState(true);
}

void HideContainerContentsWithLid::ScaleTo(float scale) {
  // Starts from the present scale, so a lid lifted halfway through causes no jump.
  fromScale_ = XY(affectedObject->LocalScale());
  toScale_ = Vec2(scale);
  progress_ = 0;
}

void HideContainerContentsWithLid::Tick() {
  if (!scaleContents || progress_ >= 1) return;
  // With a time of 0.125 and frames of 0.05 seconds, progress goes 0.4, 0.8, 1. The cap makes the
  // last value exactly 1, which the comparison below relies on.
  progress_ = std::min(progress_ + Time::Delta() / time, 1.f);
  CSTransform::SetLocalScaleXAndYVector(affectedObject, Lerp(fromScale_, toScale_, progress_));
  if (progress_ == 1 && setObjectsActiveState && activationContainer->HasContent) SetObjectsActiveState(false);
}

void HideContainerContentsWithLid::SetObjectsActiveState(bool active) {
  List<Ref<Node>> objects{affectedObject};
  objects.AddRange(extraAffectedObjects);
  for (Ref<Node> object : objects) {
    // A container itself stays on and only its contents are switched.
    if (auto container = object->GetComponent<Container>()) {
      container->SetContentsActive(active);
    } else {
      object->SetActive(active);
    }
  }
}
