#pragma once

#include "engine/Engine.h"
#include "kit/platform/Platform.h"

namespace Kelo::Platform {

/// Marks the node that carries one platform's settings.
class PlatformSettingsTemplate : public Behaviour {
 public:
  Kelo::Platform::Platform Platform = Kelo::Platform::Platform::Unknown;
};

/// The root of the resource that holds every platform's settings.
class PlatformSettingsMultiplexer : public Behaviour {
 public:
  List<Ref<PlatformSettingsTemplate>> templates;  ///< Indexed by platform.

  /// Null when the resource is missing.
  static Ref<PlatformSettingsMultiplexer> Instance();

  /// Null for a platform without settings.
  Ref<PlatformSettingsTemplate> GetTemplate(Platform platform = Platform::GooglePlay) const;
  void SetTemplate(Platform platform, Ref<PlatformSettingsTemplate> settings);

  template <class T>
  Ref<T> GetTemplateComponent(Platform platform = Platform::GooglePlay) const {
    const Ref<PlatformSettingsTemplate> settings = GetTemplate(platform);
    return settings ? settings->GetComponent<T>() : nullptr;
  }

  template <class T>
  List<Ref<T>> GetTemplateComponents(Platform platform = Platform::GooglePlay) const {
    const Ref<PlatformSettingsTemplate> settings = GetTemplate(platform);
    return settings ? settings->GetComponents<T>() : List<Ref<T>>();
  }
};

}  // namespace Kelo::Platform
