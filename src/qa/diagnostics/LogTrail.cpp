/*
 * Keeps a short history of scenes and touched objects in two lists that last as long as the
 * process, and joins it with times, device and migration details into one text. Scene names are
 * handed in by callers, while touched objects arrive through the pick event that Init subscribes
 * to.
 */
#include "qa/diagnostics/LogTrail.h"

#include <fmt/ranges.h>

#include "engine/storage/Preferences.h"
#include "frame/Extensions.h"
#include "frame/LoadingManager.h"
#include "frame/LocalAppMetrics.h"
#include "frame/WexoNative.h"
#include "persistence/VimoSaveMigration.h"
#include "placement/TouchInputParser.h"

namespace {

using TrailRing = std::array<std::string, 5>;  ///< The oldest entry comes first.

// Both lists start with five empty strings, which are printed too: after one scene named Menu the
// line reads ", , , , Menu".
TrailRing fiveLastScenesLoaded;
TrailRing fiveLastPlaysetObjectsTouched;

void PushOnto(TrailRing& ring, std::string entry) {
  // Drops the oldest entry and frees the last place for the new one: after A to F the list holds B
  // to F.
  std::shift_left(ring.begin(), ring.end(), 1);
  ring.back() = std::move(entry);
}

std::string GetTimeSpent() {
  return fmt::format("Time spend in last scene: {} sec\nTime spend since launch: {} sec\nWexo launched {} times\n",
                     LoadingManager::GetTimeSpentInScene(), Time::Now(),
                     Preferences::GetInt(LocalAppMetrics::kLaunchCountKey));
}

std::string GetLastScenesLoaded() {
  return fmt::format("Last fives scenes loaded: \n{}\nIs currently loading scene: {}\n",
                     fmt::join(fiveLastScenesLoaded, ", "),
                     LoadingManager::IsLoadingScene ? LoadingManager::IsLoadingSceneWithName : "NO");
}

std::string GetLastObjectsTouched() {
  return fmt::format("Last fives objects touched \n{}\n", fmt::join(fiveLastPlaysetObjectsTouched, "\n"));
}

std::string GetMigrationInfo() {
  return fmt::format("Did migration this play session: {}\nHas made the following migrations: {}\n",
                     VimoSaveMigration::DidMigrationThisPlaySession() ? "True" : "False",
                     VimoSaveMigration::GetMigrationInfo());
}

}  // namespace

// Until this has run, touched objects are not recorded; scene names do not depend on it.
void LogTrail::Init() { TouchInputParser::OnObjectPickStatic.Add(&AddLastObjectPicked); }

void LogTrail::AddLastSceneLoaded(const std::string& scene) { PushOnto(fiveLastScenesLoaded, scene); }

void LogTrail::AddLastObjectPicked(Ref<Node> object) {
  // The scene's name is taken at the time of the touch, so the entry keeps it after a scene
  // change.
  PushOnto(fiveLastPlaysetObjectsTouched, Scenes::ActiveName() + " -> " + Extensions::HierarchyName(object));
}

std::string LogTrail::GenerateMessage() {
  // Each helper ends its text with a line break, so only the device line needs one here.
  return fmt::format("{}Device ID: {}\n{}{}{}", GetTimeSpent(), WexoNative::GetDeviceId(), GetLastScenesLoaded(),
                     GetLastObjectsTouched(), GetMigrationInfo());
}
