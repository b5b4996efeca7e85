/*
 * Copies the settings kept on this behaviour into the spawner of the item that it extends, once,
 * on creation. Later changes here don't reach the spawner.
 */
#include "tappables/ObjectSpawnerExtender.h"

#include "behaviours/ShakeBehaviour.h"
#include "machines/NumberAnimationController.h"
#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(ObjectSpawnerExtender, CountedBehaviour, itemExtendee, OrderedSpawning, AttachToContainer, AttachToSurface,
         NumberOfObjectsAnimator, shakeBehaviours, dummySpawnables);

void ObjectSpawnerExtender::OnCreate() {
  // A reference, since a copy would take the settings and be lost.
  ObjectSpawner& spawner = itemExtendee->SpawnerComponent;
  spawner.OrderedSpawning = OrderedSpawning;
  spawner.AttachToContainer = AttachToContainer;
  spawner.AttachToSurface = AttachToSurface;
  spawner.NumberOfObjectsAnimator = NumberOfObjectsAnimator;
  spawner.ShakeBehaviours = shakeBehaviours;
  spawner.DummySpawnables = dummySpawnables;
}
