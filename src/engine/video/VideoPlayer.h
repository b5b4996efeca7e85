#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class Renderer;
class SoundSource;
class Texture;
class VideoDecoder;

/// Plays an MP4 file of the package into a texture, by game time, and its sound track on a source that it adds to
/// its node. A missing or damaged file is logged, and counts as a clip that ends at once.
class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string FileName;         ///< From the top of the package. Loaded at the first frame, unless another is by then.
  bool AutoPlay = true;         ///< A clip starts by itself once it is prepared.
  bool Loop = false;            ///< Read when a clip is loaded.
  List<Ref<Renderer>> Screens;  ///< Each gets the picture as its own material's "_MainTex".

  /// Each time the clip reaches its end, looping or not.
  Event<> OnEnded;

  /// Replaces the clip with one that is prepared on a later frame. An empty name loads nothing.
  void Load(std::string fileName);
  /// Starts or resumes, as soon as the clip is prepared.
  void Play();
  /// Rewinds, and keeps the clip.
  void Stop();
  void Unload();

  bool IsPrepared() const { return decoder_ != nullptr; }
  bool IsPlaying() const { return IsPrepared() && playing_; }
  /// Seconds of the clip played so far; 0 before a clip starts and once it is stopped.
  double ClipTime() const { return atStart_ ? 0 : time_; }
  /// Empty until the first clip is prepared. It keeps the last picture between clips.
  Ref<Texture> Picture() const { return picture_; }

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void Tick() override;
  void Prepare();
  /// Returns whether the clip reached its end.
  bool Advance();
  void ShowPicture();

  std::unique_ptr<VideoDecoder> decoder_;
  Ref<Texture> picture_;
  Ref<SoundSource> speaker_;
  std::optional<int> loadedInFrame_;  ///< Set while a clip waits to be prepared.
  bool looping_ = false;
  bool playing_ = false;
  bool atStart_ = true;
  double time_ = 0;
};

}  // namespace engine
