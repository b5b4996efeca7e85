/*
 * Keeps the chosen test version in the preferences as a number.
 */
#include "online/config/ABTesting.h"

#include "engine/storage/Preferences.h"

namespace ABTesting {

constexpr const char* kVersionKey = "active_ab_test_version";

Version ActiveVersion() {
  const auto stored = static_cast<Version>(engine::Preferences::GetInt(kVersionKey));
  // A is 0 and Z is 25, so a stored 26 or -1 gives A.
  return stored >= Version::A && stored <= Version::Z ? stored : Version::A;
}

void SetActiveVersion(Version version) { engine::Preferences::SetInt(kVersionKey, static_cast<int>(version)); }

}  // namespace ABTesting
