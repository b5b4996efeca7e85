/*
 * Registers the id's two fields with the engine and cuts the migration helper's hash down to 32
 * bits.
 */
#include "persistence/IDcomponent.h"

#include "engine/Engine.h"
#include "persistence/IDComponentHashesMigrationHelper.h"

DESCRIBE(IDcomponent, void, SceneID, OriginalScene);

uint32_t IDcomponent::GetHashCode() const {
  return static_cast<uint32_t>(IDComponentHashesMigrationHelper::GetIDComponentHashCode_LegacyV2(*this));
}
