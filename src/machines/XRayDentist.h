#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class Character;
class EffectObject;
class VudizSurface;
namespace engine {
class SoundClip;
}

/// An x-ray: while someone sits in its chair its button shows, and a tap puts the picture for that patient's age on
/// the screens and steps them on. The last picture is kept.
class XRayDentist : public ComponentContainer {
 public:
  class SerializableXRayDentist;

  List<Ref<MeshAnimationAsset>> xRayPictures;  ///< Indexed by `GetCorrespondingAnimationAsset`; six at least.
  Ref<EffectObject> xRayButton;
  List<Ref<EffectObject>> screens;
  List<Ref<EffectObject>> screenToggles;  ///< Switched on with each picture.
  Ref<Node> chair;                        ///< Carries a surface; the patient sits below it.
  Ref<SoundClip> activeTapClip, inactiveTapClip;

  int animation = 0;       ///< The current picture.
  int animationIndex = 0;  ///< The screens' frame of it.

  void TakeXRayPicture();
  int GetCorrespondingAnimationAsset(Ref<Character> character);
  void CycleScreens(Ref<MeshAnimationAsset> animationAsset);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void TurnedOn(Ref<ComponentContainer> cc);
  void TurnedOff(Ref<ComponentContainer> cc);
  Ref<Character> Patient() const;
  /// A saved index past the list falls back to the first picture.
  Ref<MeshAnimationAsset> Picture(int index) const;
  void ShowButton(bool shown);

  Ref<VudizSurface> chairSurface;
};

class XRayDentist::SerializableXRayDentist : public ComponentContainer::SerializableBaseCC {
 public:
  int animation = 0;
  int animationIndex = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
