/*
 * On creation, stores itself in its owner; without an owner it just logs an error.
 */
#include "objects/OverrideSortBehaviour.h"

#include "objects/ComponentContainer.h"

DESCRIBE(OverrideSortBehaviour, Behaviour, Owner);

void OverrideSortBehaviour::OnCreate() {
  if (!Owner) return Log::Error("{}'s OverrideSortBehaviour is missing its owner!", NodeName());
  Owner->OverrideSortBehaviour = this;
}
