#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Where positional sounds are heard from, usually the main camera. Depth plays no part in hearing. Without
/// a listener, every sound is flat.
class SoundListener : public Component {
 public:
  /// The one activated last.
  static Ref<SoundListener> Current();
  /// 0 without a listener.
  static float DistanceTo(Ref<Node> node);

  /// Of all sound; kept within [0, 1].
  static float Volume();
  static void SetVolume(float volume);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
