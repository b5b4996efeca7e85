/*
 * Names the platforms for the engine's type descriptions and builds a define symbol from such a
 * name.
 */
#include "kit/platform/Platform.h"

#include "engine/Engine.h"

DESCRIBE_ENUM(Kelo::Platform::Platform, Unknown, iOS, GooglePlay, Kindle, KindleFreeTime, AmazonTeal, SmartEducation,
              Leapfrog, Putao, Thales, WindowsStore, WindowsPhone, Bemobi, Fingerprint, Ziosk, Panasonic, SamsungStore,
              Vanilla, Timwe, Appland, Renxo, Hatch, Nextbook, Turkcell, LinuxServer, macOS, Windows);

namespace Kelo::Platform {

std::string PlatformExtensions::ToDefineSymbol(Platform platform) {
  // Relies on Unknown being the first enumerator and Windows the last. One added after Windows
  // gets an empty symbol until this bound moves.
  if (platform <= Platform::Unknown || platform > Platform::Windows) return {};
  const std::string name = EnumName(platform);
  std::string symbol = "KELO_";
  for (size_t i = 0; i < name.size(); ++i) {
    // A capital starts a word only before a small letter: GooglePlay splits at "Pl", while iOS
    // stays whole as KELO_IOS. At the last letter, name[i + 1] is the terminating null, which is
    // not a small letter.
    const bool startsWord = i > 0 && std::isupper(name[i]) && std::islower(name[i + 1]);
    if (startsWord) symbol += '_';
    symbol += static_cast<char>(std::toupper(name[i]));
  }
  return symbol;
}

}  // namespace Kelo::Platform
