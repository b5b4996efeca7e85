#pragma once

#include "host/Host.h"
#include "host/HostPage.h"

namespace engine {
class SoundSource;
class UiImage;
class UiRect;
class VideoDecoder;
}  // namespace engine

/// Plays a movie over the whole window. One that is missing or damaged is a logged error, and closes the page.
class HostMoviePage : public HostPage {
 public:
  HostMoviePage();
  ~HostMoviePage() override;

  Ref<UiImage> Backdrop;
  Ref<UiImage> Picture;
  Ref<Node> CloseButton;
  Ref<Node> Controls;
  Ref<UiRect> Progress;  ///< Stretched over the part that has played.
  Ref<SoundSource> Speaker;

  /// The movie starts in the next frame.
  void Play(Host::Movie movie);
  void Advance() override;

  /// Closes the movie if it is one that a touch closes, or else pauses and resumes one with controls.
  void Touch();

 protected:
  void OnDestroyed() override;

 private:
  void Start();
  void FitPicture();

  Host::Movie movie_;
  std::unique_ptr<VideoDecoder> decoder_;
  double time_ = 0;
  bool paused_ = false;
};
