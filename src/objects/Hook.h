#pragma once

#include "frame/RangeFloat.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Item;
namespace engine {
class ParticleSystem;
}

/// A peg, rail or notice board. It poses and pins the items that are attached to its sorter.
class Hook : public ComponentContainer {
 public:
  static inline List<Ref<Hook>> AllHooks;

  int maxHangAmount = 1;
  bool moveHangablesToCenter = true;  ///< Otherwise they stay where they are let go, within `hangArea`.
  bool canHangClothes = true;
  bool CanHangMisc = true;
  bool randomizeHangRotation = false;
  RangeFloat hangRotationMinMax;
  float hangRotation = 0;  ///< Degrees, for an item one unit tall; taller ones turn less.
  bool doesIgnoreBlockerAreas = false;
  Ref<CollisionArea> hangArea;  ///< Without one, an item must cover the hook's origin.
  Ref<Node> disableWhenHasObject;
  Ref<ComponentContainer> pinTemplate;
  PlayRandomClip OnHangSound, OnUnhangSound;
  Ref<ParticleSystem> OnHangParticle;  ///< A template.

  Event<Ref<ComponentContainer>> OnHangObject, OnUnhangObject;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  virtual void HangObject(Ref<ComponentContainer> object);
  virtual void UnhangObject(Ref<ComponentContainer> object);
  /// Lets the first item fall.
  void RemoteUnhang();
  bool CanHangMoreStuff() const { return transform()->ChildCount() < maxHangAmount; }
  float GetHangRotation() const;

  void TryAttachPin(Ref<Item> item);
  static void RemoveAllPins(Ref<ComponentContainer> object);
  static bool IsPin(Ref<ComponentContainer> object);

 private:
  bool Holds(Ref<Item> item) const;
  void Hang(Ref<Item> item);
  void PushInside(Ref<Item> item);
  Routine MoveToPoint(Vec2 start, Vec2 goal, Ref<Item> item);
  Routine FinishWhenStill(Ref<Item> item);
  /// The item has come to rest on the hook: a sound, the particles, and a pin where it takes one.
  void OnFinishAttach(Ref<Item> item);
};
