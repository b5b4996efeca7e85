/*
 * Keeps one settings template per platform in a list indexed by the platform's number, so
 * reordering the Platform enumerators would point stored lists at the wrong templates.
 */
#include "kit/platform/PlatformSettingsMultiplexer.h"

namespace Kelo::Platform {

DESCRIBE(PlatformSettingsTemplate, Behaviour, Platform);
DESCRIBE(PlatformSettingsMultiplexer, Behaviour, templates);

Ref<PlatformSettingsMultiplexer> PlatformSettingsMultiplexer::Instance() {
  return Assets::Load<PlatformSettingsMultiplexer>("PlatformSettingsMultiplexer");
}

Ref<PlatformSettingsTemplate> PlatformSettingsMultiplexer::GetTemplate(Platform platform) const {
  const int index = static_cast<int>(platform);
  return templates.HasIndex(index) ? templates[index] : nullptr;
}

void PlatformSettingsMultiplexer::SetTemplate(Platform platform, Ref<PlatformSettingsTemplate> settings) {
  const int index = static_cast<int>(platform);
  // The list only grows: storing GooglePlay, number 2, in an empty list makes it 3 long.
  if (index >= templates.Count()) templates.Resize(index + 1);
  templates[index] = settings;
}

}  // namespace Kelo::Platform
