/*
 * Registers the liquid part on creation, then passes every later lifecycle call to it before the
 * base class, so the liquid has gone through a stage by the time ComponentContainer does.
 */
#include "food/LiquidHolderSimple.h"

DESCRIBE(LiquidHolderSimple, ComponentContainer, LiquidHolder);

void LiquidHolderSimple::OnCreate() {
  AddParts(LiquidHolder);
  ComponentContainer::OnCreate();
}

void LiquidHolderSimple::OnActivate() {
  LiquidHolder.OnActivate();
  ComponentContainer::OnActivate();
}

void LiquidHolderSimple::OnFirstFrame() {
  LiquidHolder.OnFirstFrame();
  ComponentContainer::OnFirstFrame();
}

void LiquidHolderSimple::OnDeactivate() {
  LiquidHolder.OnDeactivate();
  ComponentContainer::OnDeactivate();
}

void LiquidHolderSimple::OnDestroyed() {
  LiquidHolder.OnDestroyed();
  ComponentContainer::OnDestroyed();
}
