/*
 * Keeps its instance in a static reference; creating a second one throws.
 */
#include "objects/RecycleContainerSurface.h"

DESCRIBE(RecycleContainerSurface, Behaviour);

void RecycleContainerSurface::OnCreate() {
  if (instance_) throw Fault("An instance of RecycleContainerSurface already exists!");
  instance_ = this;
}
