#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class EffectObject;
class SvgMeshInterface;

/// Fades a stage from one backdrop to the next at the tap of a button.
class ScenographyLayerController : public ComponentContainer {
 public:
  class SerializableScenographyLayerController;

  /// The first always shows. The others are drawn over it, one at a time, with all that is below them.
  List<Ref<SvgMeshInterface>> backgroundObjects;
  Ref<EffectObject> rightButton, leftButton;  ///< Their stateless tappables.
  int currentIndex = 0;
  Ref<ComponentContainer> parentObject;  ///< Sorted again after each change.
  float fadeTime = 0.1f;                 ///< Seconds.
  float timeToLock = 0.5f;               ///< Seconds from one tap to the next that counts.
  Ref<MeshAnimator> screenAnimator;      ///< Shows the index as its frame.

  void ScrollRight() { Scroll(+1); }
  void ScrollLeft() { Scroll(-1); }
  int GetCurrentIndex() const { return currentIndex; }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  struct Layer {
    List<Ref<SvgMeshInterface>> meshes;
    List<Ref<EffectObject>> props;

    void SetAlpha(float alpha) const;
    void SetTappable(bool tappable) const;
  };

  void Tick() override;
  void Scroll(int step);
  void SetButtonsBusy(bool busy);
  Routine ChangeBackground(int indexModifier);

  List<Layer> layers;  ///< The first is empty.
  float lockTimer = 0;
};

class ScenographyLayerController::SerializableScenographyLayerController : public SerializableInternalCC {
 public:
  int currentIndex = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
