#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/EventAreaBase.h"

class ComponentContainer;
class Container;
class PlaysetObject;
namespace engine {
class ParticleSystem;
}

/// A fountain of chocolate. What is dropped in one of its bowls is coated after a while; what a finger holds in its
/// flow is coated at once, except a pet, which only gets muddy. The coating is chosen by the thing's size.
class ChocolateFountain : public Behaviour {
 public:
  List<Ref<Container>> chocolateContainers;  ///< The bowls.
  List<KeloTemplateReference> wrappings;     ///< Ten coatings, by size.
  float timeBeforeWrap = 1;                  ///< Seconds in a bowl before the coating.

  /// What was held in the flow long enough.
  void OnHoldingAbove(Ref<PlaysetObject> object);
  /// The coating for a touch area of this height and width, in units.
  KeloTemplateReference GetAppropriateChocolateTemplate(float height, float width) const;
  static int ChocolateTemplateIndex(float height, float width, int count);

  static bool IsPending(Ref<PlaysetObject> object) { return objectsToWrap.Contains(object); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  /// Shared by every fountain, so that a thing is coated only once.
  static inline List<Ref<PlaysetObject>> objectsToWrap;

  void OnAttachToContainer(Ref<ComponentContainer> thing);
  KeloTemplateReference WrapperFor(Ref<PlaysetObject> object) const;
  static Routine WrapObjectWithDelay(Ref<PlaysetObject> object, KeloTemplateReference wrapper, float delay);

  Ref<ComponentContainer> fountainObject_;
};

/// The flow of a chocolate fountain: what a finger holds in it long enough goes to the fountain.
class ChocolateFountainArea : public EventAreaBase {
 public:
  Ref<ChocolateFountain> chocolateFountain;
  float chocolateDelay = 0.6f;  ///< Seconds of holding.
  Ref<Node> chocolateSplashParticles;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;
  void ActivateArea(Ref<PlaysetObject> object);

  bool IsTiming(Ref<PlaysetObject> object) const { return activeTimers_.Contains(object); }

 protected:
  void Tick() override;

 private:
  Ref<ParticleSystem> activeParticles_;
  Table<Ref<PlaysetObject>, float> activeTimers_;
  List<Ref<PlaysetObject>> timersToRemove_;
};
