/*
 * Plays one movie on a page by a clock of its own. Play only stores the movie and sets up the
 * page; the first Advance opens the decoder through Start, and from then on Advance moves the
 * picture to the clock's time, fits it and draws the progress. Touch pauses the clock and the
 * sound together.
 */
#include "host/HostMoviePage.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiImage.h"
#include "engine/video/VideoDecoder.h"

DESCRIBE(HostMoviePage, HostPage, Backdrop, Picture, CloseButton, Controls, Progress, Speaker);
DESCRIBE_METHODS(HostMoviePage, Touch);

HostMoviePage::HostMoviePage() = default;

HostMoviePage::~HostMoviePage() = default;

void HostMoviePage::Play(Host::Movie movie) {
  movie_ = std::move(movie);
  time_ = movie_.startTime;
  Backdrop->color = movie_.background;
  CloseButton->SetActive(movie_.closeButton);
  Controls->SetActive(movie_.showControls);
}

void HostMoviePage::Advance() {
  try {
    if (!decoder_) Start();
    if (decoder_->AdvanceTo(time_)) Picture->Picture->SetBytes(decoder_->Pixels());
  } catch (const std::runtime_error& error) {
    Log::Error("The movie {} cannot be played: {}", movie_.path, error.what());
    return Close();
  }
  FitPicture();
  // Unscaled time keeps the movie running while game time is slowed or stopped. The clock stops at
  // the duration, so the progress bar cannot pass 1.
  if (!paused_) time_ = std::min(time_ + Time::UnscaledDelta(), decoder_->Duration());
  Progress->SetAnchors({0, 0}, {time_ / decoder_->Duration(), 1});
  if (time_ >= decoder_->Duration() && movie_.closeOnFinish) Close();
}

void HostMoviePage::Touch() {
  if (movie_.closeOnTouch) return Close();
  if (!movie_.showControls) return;
  paused_ = !paused_;
  paused_ ? Speaker->Pause() : Speaker->Play();
}

void HostMoviePage::OnDestroyed() { decoder_.reset(); }

void HostMoviePage::Start() {
  const std::optional<std::filesystem::path> file = movie_.inPackage ? Files::PackagePath(movie_.path) : movie_.path;
  if (!file) throw FileError("it is not in the package");
  decoder_ = std::make_unique<VideoDecoder>(*file);
  Picture->Picture = Own(Assets::Create<Texture>(decoder_->Width(), decoder_->Height()));
  Picture->Picture->SetBytes(decoder_->Pixels());
  Picture->SetEnabled(true);

  Waveform sound = VideoDecoder::ReadSound(*file);
  if (sound.Frames() == 0) return;
  Speaker->Clip = Own(Assets::Create<SoundClip>(std::move(sound)));
  Speaker->IgnoreListenerVolume = true;  // That is turned down under a movie.
  Speaker->SetTime(time_);
  Speaker->Play();
}

void HostMoviePage::FitPicture() {
  const Vec2 size(decoder_->Width(), decoder_->Height());
  // A 1920 by 1080 picture on a 1024 by 768 backdrop gives scales of 0.53 and 0.71. Fit takes 0.53
  // for both and leaves bars, Fill takes 0.71 and overflows the sides, and otherwise each axis is
  // stretched by its own scale.
  Vec2 scale = Backdrop->rect()->Size() / size;
  if (movie_.aspect == Host::Movie::Aspect::Fit) scale = Vec2(std::min(scale.x, scale.y));
  if (movie_.aspect == Host::Movie::Aspect::Fill) scale = Vec2(std::max(scale.x, scale.y));
  Picture->rect()->SetSize(size * scale);
}
