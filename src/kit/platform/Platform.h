#pragma once

#include <cstdint>
#include <string>

namespace Kelo::Platform {

/// The store that a build is made for.
enum class Platform : int32_t {
  Unknown,
  iOS,
  GooglePlay,
  Kindle,
  KindleFreeTime,
  AmazonTeal,
  SmartEducation,
  Leapfrog,
  Putao,
  Thales,
  WindowsStore,
  WindowsPhone,
  Bemobi,
  Fingerprint,
  Ziosk,
  Panasonic,
  SamsungStore,
  Vanilla,
  Timwe,
  Appland,
  Renxo,
  Hatch,
  Nextbook,
  Turkcell,
  LinuxServer,
  macOS,
  Windows,
};

namespace PlatformExtensions {

/// "KELO_GOOGLE_PLAY" and so on. Empty for `Unknown` and for a value that is no platform.
std::string ToDefineSymbol(Platform platform);

}  // namespace PlatformExtensions
}  // namespace Kelo::Platform
