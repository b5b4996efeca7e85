/*
 * Plays a video clip by game time, copying each new picture into a texture and starting the sound
 * alongside. Load only notes the request; a later Tick prepares the decoder and sound, and Advance
 * then moves the clip on. Stop and the clip's end just set atStart_, and the rewind happens when
 * Advance next runs. Failures end up in Tick, which unloads the clip and reports it as ended.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

DESCRIBE(VideoPlayer, Behaviour, FileName, AutoPlay, Loop, Screens);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Load(std::string fileName) {
  // Also resets the clip to its start and drops an earlier request that is still waiting.
  Unload();
  FileName = std::move(fileName);
  looping_ = Loop;
  playing_ = AutoPlay;
  if (!FileName.empty()) loadedInFrame_ = Time::FrameCount();
}

void VideoPlayer::Play() { playing_ = true; }

void VideoPlayer::Stop() {
  playing_ = false;
  atStart_ = true;
  if (speaker_) speaker_->Stop();
}

void VideoPlayer::Unload() {
  Stop();
  decoder_.reset();
  loadedInFrame_.reset();
  // Detaches the clip from the source before destroying it. The source itself stays for the next
  // clip.
  if (speaker_) Destroy(std::exchange(speaker_->Clip, nullptr));
}

void VideoPlayer::OnFirstFrame() {
  // A clip loaded or requested before the first frame takes precedence.
  if (!decoder_ && !loadedInFrame_) Load(FileName);
}

void VideoPlayer::OnDeactivate() {
  if (speaker_) speaker_->Stop();
}

void VideoPlayer::OnDestroyed() { Unload(); }

void VideoPlayer::Tick() {
  bool ended = false;
  try {
    if (loadedInFrame_ && *loadedInFrame_ < Time::FrameCount()) Prepare();
    ended = IsPlaying() && Advance();
  } catch (const std::runtime_error& error) {
    Log::Error("The video {} cannot be played: {}", FileName, error.what());
    // Without this, a damaged clip would fail and be logged again in every frame.
    Unload();
    ended = true;
  }
  // Raised last and outside the try, so a handler can load another clip, and an exception of its
  // own isn't taken for a broken video.
  if (ended) OnEnded.Raise();
}

void VideoPlayer::Prepare() {
  loadedInFrame_.reset();
  const auto file = Files::PackagePath(FileName);
  if (!file) throw FileError("it is not in the package");
  decoder_ = std::make_unique<VideoDecoder>(*file);
  // Shows the first picture at once, even if the clip isn't set to play.
  ShowPicture();

  Waveform sound = VideoDecoder::ReadSound(*file);
  if (sound.Frames() == 0) return;
  if (!speaker_) speaker_ = node()->AddComponent<SoundSource>();
  speaker_->Clip = Assets::Create<SoundClip>(std::move(sound));
  speaker_->Clip->Name = FileName;
}

bool VideoPlayer::Advance() {
  if (std::exchange(atStart_, false)) {
    // Time beyond the end of the last round is dropped, not carried into the next.
    time_ = 0;
    decoder_->Rewind();
    if (speaker_) speaker_->Play();
  }
  if (decoder_->AdvanceTo(time_)) ShowPicture();
  // Added after the picture is shown, so a clip starts with its picture for time 0.
  time_ += Time::Delta();
  if (time_ < decoder_->Duration()) return false;
  // A looping clip keeps playing and rewinds on its next turn; any other waits for Play, which
  // then starts it from the beginning.
  playing_ = looping_;
  atStart_ = true;
  return true;
}

void VideoPlayer::ShowPicture() {
  if (!picture_) picture_ = Own(Assets::Create<Texture>());
  if (picture_->Width() != decoder_->Width() || picture_->Height() != decoder_->Height()) {
    picture_->Resize(decoder_->Width(), decoder_->Height());
  }
  picture_->SetBytes(decoder_->Pixels());
  for (const auto screen : Screens) {
    // Repeated for each new picture, so a renderer added to Screens during playback receives the
    // texture too.
    if (screen) screen->OwnMaterial()->SetMainTexture(picture_);
  }
}

}  // namespace engine
