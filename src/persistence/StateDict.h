#pragma once

#include "objects/ComponentContainer.h"
#include "persistence/IDcomponent.h"

using SaveRecord = ComponentContainer::SerializableInternalCC;
/// The record of a base object.
using BaseRecord = ComponentContainer::SerializableBaseCC;
/// The state of one scene: a record for each of its objects.
using StateDict = Table<IDcomponent, Shared<SaveRecord>>;
