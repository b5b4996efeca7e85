#include "machines/WashingMachine.h"

DESCRIBE(WashingMachine, ComponentContainer, Tappable);

void WashingMachine::OnCreate() {
  AddParts(Tappable);
  ComponentContainer::OnCreate();
}
