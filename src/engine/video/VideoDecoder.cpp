/*
 * Decodes MP4 pictures and sound through FFmpeg libraries that are loaded at run time. MediaTrack
 * opens a file and yields the frames of one stream, feeding packets to the decoder as it asks for
 * them. VideoDecoder keeps one frame of look-ahead, so it can tell when the current picture is due
 * to be replaced, and converts a picture only when its pixels are requested. ReadSound uses a
 * separate track and decodes it whole.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <functional>

#include "engine/storage/FormatError.h"
#include "engine/storage/SharedLibrary.h"

namespace engine {
namespace {

constexpr int kLargestVideoSide = 4096;

// Members are initialised in order, so the libraries must be declared before the functions taken
// from them; the constructor's body runs last, when av_log_set_level can be called. The file names
// carry the major version of the headers compiled against, since another major version may lay out
// its structures differently.
struct MediaLibraries {
  MediaLibraries() { av_log_set_level(AV_LOG_QUIET); }

  SharedLibrary formats{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  SharedLibrary scaling{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
  SharedLibrary resampling{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
  // The avcodec and avutil functions are also looked up through libavformat, which depends on both
  // libraries.
  IMPORT_FUNCTION(formats, av_find_best_stream);
  IMPORT_FUNCTION(formats, av_find_input_format);
  IMPORT_FUNCTION(formats, av_frame_alloc);
  IMPORT_FUNCTION(formats, av_frame_free);
  IMPORT_FUNCTION(formats, av_log_set_level);
  IMPORT_FUNCTION(formats, av_packet_alloc);
  IMPORT_FUNCTION(formats, av_packet_free);
  IMPORT_FUNCTION(formats, av_packet_unref);
  IMPORT_FUNCTION(formats, av_read_frame);
  IMPORT_FUNCTION(formats, av_seek_frame);
  IMPORT_FUNCTION(formats, av_strerror);
  IMPORT_FUNCTION(formats, avcodec_alloc_context3);
  IMPORT_FUNCTION(formats, avcodec_flush_buffers);
  IMPORT_FUNCTION(formats, avcodec_free_context);
  IMPORT_FUNCTION(formats, avcodec_open2);
  IMPORT_FUNCTION(formats, avcodec_parameters_to_context);
  IMPORT_FUNCTION(formats, avcodec_receive_frame);
  IMPORT_FUNCTION(formats, avcodec_send_packet);
  IMPORT_FUNCTION(formats, avformat_close_input);
  IMPORT_FUNCTION(formats, avformat_open_input);
  IMPORT_FUNCTION(scaling, sws_freeContext);
  IMPORT_FUNCTION(scaling, sws_getCachedContext);
  IMPORT_FUNCTION(scaling, sws_scale);
  IMPORT_FUNCTION(resampling, swr_alloc_set_opts2);
  IMPORT_FUNCTION(resampling, swr_convert);
  IMPORT_FUNCTION(resampling, swr_free);
  IMPORT_FUNCTION(resampling, swr_init);
};

const MediaLibraries& Media() {
  // Loaded at the first call. If loading throws, the next call tries again.
  static const MediaLibraries libraries;
  return libraries;
}

// FFmpeg reports failure as a negative number. Other results pass through, so a call can be
// checked and its value used in one expression.
int CheckMedia(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  Media().av_strerror(result, reason, sizeof reason);
  throw FormatError(reason);
}

template <class T>
using MediaHandle = std::unique_ptr<T, std::function<void(T*)>>;

template <class T>
MediaHandle<T> OwnMedia(T* object, void (*release)(T**)) {
  if (!object) throw std::bad_alloc();
  // FFmpeg's release functions take the address of a pointer and clear it; here that is the
  // deleter's own copy.
  return {object, [release](T* owned) { release(&owned); }};
}

MediaHandle<AVFrame> NewMediaFrame() { return OwnMedia(Media().av_frame_alloc(), Media().av_frame_free); }

/// The decoded frames of a file's pictures or of its sound.
class MediaTrack {
 public:
  MediaTrack(const std::filesystem::path& file, AVMediaType type) {
    AVFormatContext* opened = nullptr;
    // The prefix names the file protocol, so a colon in the path isn't taken for the end of
    // another protocol's name.
    const std::string address = "file:" + file.string();
    CheckMedia(Media().avformat_open_input(&opened, address.c_str(), Media().av_find_input_format("mp4"), nullptr));
    // Owned only after the check, because avformat_open_input frees the context itself when it
    // fails.
    file_ = OwnMedia(opened, Media().avformat_close_input);

    const AVCodec* codec = nullptr;
    const int index = Media().av_find_best_stream(opened, type, -1, -1, &codec, 0);
    // A missing stream is not an error and leaves Stream null; Seconds, Decode and Rewind must not
    // be called then. Other failures, such as a codec without a decoder, throw.
    if (index == AVERROR_STREAM_NOT_FOUND) return;
    stream_ = opened->streams[CheckMedia(index)];
    decoder_ = OwnMedia(Media().avcodec_alloc_context3(codec), Media().avcodec_free_context);
    CheckMedia(Media().avcodec_parameters_to_context(decoder_.get(), stream_->codecpar));
    // Set before the codec is opened. It limits the area and not each side: 8192 by 2048 is just
    // allowed.
    decoder_->max_pixels = kLargestVideoSide * kLargestVideoSide;
    CheckMedia(Media().avcodec_open2(decoder_.get(), codec, nullptr));
  }

  /// Null when the file has no such track.
  const AVStream* Stream() const { return stream_; }
  double Seconds(int64_t ticks) const { return ticks * av_q2d(stream_->time_base); }

  /// False at the end.
  bool Decode(AVFrame& frame) {
    for (;;) {
      const int result = Media().avcodec_receive_frame(decoder_.get(), &frame);
      if (result == AVERROR_EOF) return false;
      // EAGAIN means that the decoder needs more input, which can take several packets before a
      // frame comes out. Success is 0, so this returns true or throws.
      if (result != AVERROR(EAGAIN)) return CheckMedia(result) == 0;
      Feed();
    }
  }

  void Rewind() {
    CheckMedia(Media().av_seek_frame(file_.get(), stream_->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops frames held from the old position, and also lets a decoder that has been drained to
    // its end accept packets again.
    Media().avcodec_flush_buffers(decoder_.get());
  }

 private:
  void Feed() {
    int result;
    do {
      // Each read fills the packet anew, so the data of the previous one is released first.
      // Packets of other streams are skipped.
      Media().av_packet_unref(packet_.get());
      result = Media().av_read_frame(file_.get(), packet_.get());
    } while (result >= 0 && packet_->stream_index != stream_->index);
    if (result != AVERROR_EOF) CheckMedia(result);
    // At the end of the file a null packet starts draining, so the frames that the decoder still
    // holds come out before Decode returns false.
    CheckMedia(Media().avcodec_send_packet(decoder_.get(), result == AVERROR_EOF ? nullptr : packet_.get()));
  }

  // Declared first and so destroyed last: stream_ points into this context and is not owned.
  MediaHandle<AVFormatContext> file_;
  MediaHandle<AVCodecContext> decoder_;
  MediaHandle<AVPacket> packet_ = OwnMedia(Media().av_packet_alloc(), Media().av_packet_free);
  AVStream* stream_ = nullptr;
};

MediaHandle<SwrContext> NewStereoConverter(AVFrame& first) {
  SwrContext* created = nullptr;
  AVChannelLayout stereo{.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 2, .u = {AV_CH_LAYOUT_STEREO}};
  // The output is interleaved 16-bit stereo at the input's own rate, so each input frame gives one
  // output frame and nothing needs resampling.
  CheckMedia(Media().swr_alloc_set_opts2(&created, &stereo, AV_SAMPLE_FMT_S16, first.sample_rate, &first.ch_layout,
                                         static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr));
  // Owned before swr_init, so that a failure there still frees it.
  auto converter = OwnMedia(created, Media().swr_free);
  CheckMedia(Media().swr_init(created));
  return converter;
}

}  // namespace

struct VideoDecoder::State {
  explicit State(const std::filesystem::path& file) : track(file, AVMEDIA_TYPE_VIDEO) {}

  MediaTrack track;
  MediaHandle<AVFrame> current = NewMediaFrame();
  // The frame after the current one, valid while hasNext is true. Its timestamp tells how long the
  // current picture stays.
  MediaHandle<AVFrame> next = NewMediaFrame();
  bool hasNext = false;
  int width = 0;
  int height = 0;
  MediaHandle<SwsContext> converter{nullptr, Media().sws_freeContext};
  std::vector<uint8_t> pixels;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : state_(std::make_unique<State>(file)) {
  state_->hasNext = state_->track.Stream() && state_->track.Decode(*state_->next);
  // The order matters, as Duration needs a stream. The test also turns away an unset duration,
  // which FFmpeg marks with a large negative number.
  if (!state_->hasNext || Duration() <= 0) throw FormatError("The file holds no pictures");
  // The first picture fixes the size; Pixels scales later ones to it.
  state_->width = state_->next->width;
  state_->height = state_->next->height;
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return state_->width; }

int VideoDecoder::Height() const { return state_->height; }

double VideoDecoder::Duration() const { return state_->track.Seconds(state_->track.Stream()->duration); }

bool VideoDecoder::AdvanceTo(double time) {
  State& state = *state_;
  bool advanced = false;
  // Pictures that are already past are decoded but skipped. With pictures at 0, 0.04 and 0.08, a
  // time of 0.05 makes the second one current and returns true; 0.07 then returns false.
  while (state.hasNext && state.track.Seconds(state.next->best_effort_timestamp) <= time) {
    std::swap(state.current, state.next);
    state.hasNext = state.track.Decode(*state.next);
    advanced = true;
  }
  return advanced;
}

void VideoDecoder::Rewind() {
  // The current picture stays until AdvanceTo replaces it with the first one, which is now next.
  state_->track.Rewind();
  state_->hasNext = state_->track.Decode(*state_->next);
}

std::span<const uint8_t> VideoDecoder::Pixels() {
  constexpr int kOverrun = 64;  // The converter writes whole vectors, which can reach past a row's end.
  State& state = *state_;
  // Before the first AdvanceTo there is no current picture, so the first one of the file is shown.
  const AVFrame& frame = state.current->data[0] ? *state.current : *state.next;
  // sws_getCachedContext takes over the old context and either returns it or frees it for a new
  // one. The handle must therefore let go first, or it would free the context a second time.
  state.converter.reset(Media().sws_getCachedContext(
      state.converter.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), state.width,
      state.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!state.converter) throw FormatError("The picture's format is unknown");

  const int row = state.width * 4;
  const size_t size = static_cast<size_t>(row) * state.height;
  state.pixels.resize(size + kOverrun);
  uint8_t* const planes[4] = {state.pixels.data()};
  const int strides[4] = {row};
  CheckMedia(Media().sws_scale(state.converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));
  // Turns the picture upside down by swapping rows from both ends inwards. With three rows, the
  // first and last change places and the middle one stays.
  for (uint8_t *top = planes[0], *bottom = top + size - row; top < bottom; top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  // Leaves out the spare bytes. The span points into the decoder's buffer, so it holds only until
  // the next call or the decoder's end.
  return {state.pixels.data(), size};
}

Waveform VideoDecoder::ReadSound(const std::filesystem::path& file) {
  MediaTrack track(file, AVMEDIA_TYPE_AUDIO);
  const auto frame = NewMediaFrame();
  // The first frame is decoded ahead of the loop because the converter is set up from its format.
  if (!track.Stream() || !track.Decode(*frame)) return {};

  Waveform sound{frame->sample_rate, 2, {}};
  const auto converter = NewStereoConverter(*frame);
  const std::pair layout(frame->format, frame->ch_layout.nb_channels);
  do {
    // The converter was set up for the first frame's sample format and channel count, and would
    // misread any other.
    if (layout != std::pair(frame->format, frame->ch_layout.nb_channels)) throw FormatError("The sound changes format");
    const size_t filled = sound.Samples.size();
    sound.Samples.resize(filled + frame->nb_samples * sound.Channels);
    // Taken after the resize, which may move the samples. A frame of 1024 samples adds 2048
    // values, two for each.
    auto* target = reinterpret_cast<uint8_t*>(sound.Samples.data() + filled);
    CheckMedia(Media().swr_convert(converter.get(), &target, frame->nb_samples,
                                   const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples));
  } while (track.Decode(*frame));
  return sound;
}

}  // namespace engine
