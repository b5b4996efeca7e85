#pragma once

#include <string>

#include "persistence/StateDict.h"

class PlaysetScene;

/// Brings saves of another version in line with what this version ships.
namespace VimoSaveMigration {

/// Migrates a scene's active table and writes it back. The first scene takes all other saved ones along.
void DoMigration(Shared<PlaysetScene> scene, int version);
/// The shipped record of an id that no active table holds, if there is one.
Shared<SaveRecord> TryGetSICCFromReverseMigration(const IDcomponent& id);

/// As in "21 -> 39;37 -> 39".
std::string GetMigrationInfo();
bool DidMigrationThisPlaySession();

}  // namespace VimoSaveMigration
