#pragma once

#include "engine/Engine.h"

namespace engine {
class VideoPlayer;
}

/// Starts the video on its node anew each time the node is activated.
class VideoPlayerRestarter : public Behaviour {
 protected:
  void OnActivate() override;

 private:
  Routine ReloadNextFrame();

  Ref<VideoPlayer> videoPlayer_;
};
