#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace engine {
class SoundSource;
}

/// Lets a scene's sound go on where it stopped when the child comes back in the same run of the app.
class RememberSoundTime : public Behaviour {
 public:
  /// By scene and clip; never written to disk.
  static inline std::map<std::string, float> SavedTimes;

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void Tick() override;

  std::string id_;
  float currentTime_ = 0;  ///< Seconds.
  Ref<SoundSource> audioSource_;
};
