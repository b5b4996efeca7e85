// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "presentation/photo/RecordingManager.h"

auto RecordingManager::IsRecordingEnabledInSettings() -> bool {
  NotBuiltYet("RecordingManager::IsRecordingEnabledInSettings");
}
auto RecordingManager::WiggleRecordingGui() -> void { NotBuiltYet("RecordingManager::WiggleRecordingGui"); }
auto RecordingManager::OnFirstFrame() -> void { NotBuiltYet("RecordingManager::OnFirstFrame"); }
auto RecordingManager::ResetRecordingScreen() -> void { NotBuiltYet("RecordingManager::ResetRecordingScreen"); }
