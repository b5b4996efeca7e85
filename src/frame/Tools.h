#pragma once

#include <string>

#include "engine/core/Time.h"

namespace Tools {

/// Tells one build from another. Empty while the device has no "BundleVersionCode".
const std::string& CommitID();
void SetCachedCommitID();

/// Seconds since 1970 began in UTC.
double UnixTimestamp();
engine::DateTime UnixTimeStampToLocalDateTime(double seconds);

}  // namespace Tools
