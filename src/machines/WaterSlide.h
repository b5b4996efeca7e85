#pragma once

#include "engine/render/MeshRenderer.h"
#include "objects/ComponentContainer.h"

class Container;
class Item;
class PlaysetObject;
class VudizSurface;

/// One thing sliding down the tube.
struct SlidingObject {
  Ref<PlaysetObject> playObject;
  float timer = 0;     ///< Seconds left in the tube.
  float duration = 0;  ///< Its whole time in the tube.
  float timeBetweenLights = 0;
};

/// A tube slide: whoever is put on its top, or whatever is dropped in, shrinks away down the tube behind a row of
/// running lights, and comes out at the bottom with a splash, a character on its feet and an item sliding off.
class WaterSlide : public ComponentContainer {
 public:
  float duration = 2;  ///< Mean seconds in the tube.
  List<Ref<VudizSurface>> characterSurfaces;
  Ref<Container> itemContainer;
  Ref<Node> exitTransformCharacters, exitTransformItems;
  List<Ref<ComponentContainer>> progressLights;  ///< Along the tube, the top first.
  Ref<Node> exitSplashParticles;                 ///< A particle template.
  float itemRotateDuration = 0.3f;               ///< Seconds for an item to stand upright.

  List<bool> objectsOnEachStep;
  List<int> indexesToRemove;
  Ref<MeshRenderer> lastLightRenderer;
  List<SlidingObject> slidingObjects;

  void AddAndLockObject(Ref<ComponentContainer> cc);
  Routine SlideAndDrop(Ref<Item> item);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Slide(SlidingObject& sliding, int index);
  void LetOut(const SlidingObject& sliding);
  void ShowLight(int index, bool shown);
  bool LastLightShown() const;
};
