/*
 * Caches the build's code as text and converts between Unix seconds and clock times.
 */
#include "frame/Tools.h"

#include "kit/reachkit/Facade.h"

static std::string cachedCommitString;

const std::string& Tools::CommitID() {
  // An empty text counts as not cached, so the device is asked again at each call until it has a
  // code.
  if (cachedCommitString.empty()) SetCachedCommitID();
  return cachedCommitString;
}

void Tools::SetCachedCommitID() {
  // Null when the value is not text, which leaves the cache empty.
  const std::string* code = std::get_if<std::string>(Kelo::ReachKit::Facade::DeviceInfo().Find("BundleVersionCode"));
  cachedCommitString = code ? *code : "";
}

double Tools::UnixTimestamp() { return std::chrono::duration<double>(Time::Utc().time_since_epoch()).count(); }

DateTime Tools::UnixTimeStampToLocalDateTime(double seconds) {
  auto sinceEpoch = std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(seconds));
  return Time::ToLocal(UtcTime(sinceEpoch));
}
