/*
 * Bakes a recipe into the bytes of an MP4 file. For each frame, Stage poses and renders the scene
 * at a larger size, Converter shrinks the picture into the encoder's frame, and Muxer encodes it
 * and writes the packets to a temporary file. Sound, if there is any, follows after the pictures
 * as a second stream. Streams must be opened before Muxer::Begin writes the header, and each must
 * be flushed before End, which reads the file back.
 */
#include "tools/bake/movie/MovieBaker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <unistd.h>

#include <atomic>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "graphics/svg/SvgMeshInterface.h"

namespace bake::movie {
namespace {

constexpr int kSamplesAcross = 2;  ///< Each pixel is the mean of this many squared, for smooth edges.
constexpr int kSoundBitRate = 96000;
constexpr double kLastFade = 0.05;  ///< Seconds over which a cut sound fades out.
constexpr const char* kVideoEncoder = "libx264";

// FFmpeg calls report failure as a negative number; zero and above pass.
void Check(int result, const char* what) {
  if (result < 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(fmt::format("the movie could not be encoded: {}: {}", what, text));
  }
}

template <class T>
T* Made(T* made, const char* what) {
  if (!made) throw std::runtime_error(fmt::format("the movie could not be encoded: no {}", what));
  return made;
}

/// The scene of a movie: a camera, and the drawings in order, each nearer than those before it. The engine runs
/// meanwhile, as renderers only draw while it does.
class Stage {
 public:
  // Keeps a reference to the recipe, which must outlive the stage. The engine's playing state is
  // remembered so that the destructor can restore it.
  Stage(const Recipe& recipe, Vec2i size) : recipe_(recipe), wasPlaying_(App::IsPlaying()) {
    App::SetPlaying(true);
    root_ = Node::Create("Movie");
    camera_ = root_->AddComponent<Camera>();
    // The camera stands at -Far / 2 and Shoot puts the drawings at -2, -4, -6 and so on, so later
    // ones lie closer to it. That half of the depth is all the room the drawings have.
    root_->SetPosition(Vec3(0, 0, -camera_->Far / 2));
    camera_->HalfHeight = recipe.view / 2;
    camera_->Background = recipe.background;
    camera_->Target = camera_->Own(Assets::Create<RenderTexture>(size.x * kSamplesAcross, size.y * kSamplesAcross));
    for (const Actor& actor : recipe.actors) {
      const Ref<Node> node = Node::Create("Actor", root_);
      const Ref<Node> drawing = Node::Create("Drawing", node);
      // Two nodes per actor make it scale and turn about its centre: with a centre of (3, 1) the
      // drawing sits at (-3, -1) in the outer node, which brings the centre to that node's origin.
      drawing->SetLocalPosition(WithZ(-actor.centre, 0));
      const Ref<SvgMeshInterface> look = drawing->AddComponent<SvgMeshInterface>();
      look->isTransparent = true;
      look->SetMesh({actor.bundle, actor.hash});
      look->SetFloat("_GlobalDayNight", 1);
      actors_.push_back({node, look});
    }
  }
  // Takes the scene down before the engine gets its earlier playing state back.
  ~Stage() {
    DestroyNow(root_);
    App::SetPlaying(wasPlaying_);
  }

  /// RGBA, bottom row first.
  List<Color32> Shoot(float time) {
    // Sets the whole pose from `time` alone, so no frame depends on the one before. `actors_` runs
    // parallel to the recipe's actors.
    for (size_t i = 0; i < actors_.size(); ++i) {
      const Placement placement = Recipe::PlacementOf(recipe_.actors[i], time);
      const auto& [node, look] = actors_[i];
      node->SetPosition(Vec3(placement.at, -2.f * static_cast<float>(i + 1)));
      node->SetLocalScale(Vec3(placement.scale, placement.scale, 1));
      node->SetLocalRotation(AngleAxis(placement.turn, Vec3(0, 0, 1)));
      look->SetColor(Color(1, 1, 1, placement.fade));
    }
    camera_->Render();
    List<Color32> picture = camera_->Target->ReadBack();
    // A picture that is empty or holds nothing but default pixels counts as a failed render, so a
    // recipe can't have a frame that is meant to look like that.
    if (std::ranges::all_of(picture, [](Color32 pixel) { return pixel == Color32(); }))
      throw std::runtime_error("nothing could be drawn: is there a graphics driver?");
    return picture;
  }

 private:
  const Recipe& recipe_;
  bool wasPlaying_;
  Ref<Node> root_;
  Ref<Camera> camera_;
  std::vector<std::pair<Ref<Node>, Ref<SvgMeshInterface>>> actors_;
};

/// Shrinks a supersampled picture into a frame of the encoder's own format, turning it top row first.
class Converter {
 public:
  // SWS_AREA averages each block of source pixels into one; the last two flags ask for exact
  // arithmetic, to keep bakes repeatable.
  explicit Converter(Vec2i size)
      : size_(size),
        scaler_(Made(
            sws_getContext(size.x * kSamplesAcross, size.y * kSamplesAcross, AV_PIX_FMT_RGBA, size.x, size.y,
                           AV_PIX_FMT_YUV420P, SWS_AREA | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr),
            "scaler")) {}
  ~Converter() { sws_freeContext(scaler_); }

  void Fill(const List<Color32>& picture, AVFrame& frame) {
    const int stride = size_.x * kSamplesAcross * 4;
    // Starts at the last row in memory and steps backwards, which turns the picture over without a
    // copy. For a 1280 by 720 frame the stride is 10240 bytes and the start is row 1439.
    const uint8_t* top = reinterpret_cast<const uint8_t*>(picture.data()) + (size_.y * kSamplesAcross - 1) * stride;
    const int strides[] = {-stride};
    // The encoder may still hold the buffers of the frame sent before; writing into them would
    // change that frame. This must come before frame.data is read.
    Check(av_frame_make_writable(&frame), "frame");
    sws_scale(scaler_, &top, strides, 0, size_.y * kSamplesAcross, frame.data, frame.linesize);
  }

 private:
  Vec2i size_;
  SwsContext* scaler_;
};

// Owns the codec, frame and packet, while `stream` belongs to the muxer's format context. One that
// was never opened holds nulls, which the free functions accept. Pass it by reference, as a copy
// would free the same pointers again.
struct Stream {
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;

  ~Stream() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
  }
};

/// Writes to a file of its own, which goes with it.
class Muxer {
 public:
  Muxer() {
    static std::atomic<int> count = 0;
    // The process id and the counter keep bakes apart that run at once, in other processes or
    // threads.
    file_ = std::filesystem::temp_directory_path() / fmt::format("wexo-movie-{}-{}.mp4", getpid(), ++count);
    Check(avformat_alloc_output_context2(&format_, nullptr, "mp4", file_.c_str()), "container");
    format_->flags |= AVFMT_FLAG_BITEXACT;
  }
  ~Muxer() {
    // The file is still open here only if an exception came between Begin and the end of End.
    if (format_ && format_->pb) avio_closep(&format_->pb);
    avformat_free_context(format_);
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  }

  // Expects stream.codec to be allocated and filled in. The flags must be set before
  // avcodec_open2, and the parameters copied after it, when the encoder has produced its headers.
  void Open(Stream& stream, const AVCodec* encoder, AVDictionary** options) {
    stream.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) stream.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(stream.codec, encoder, options), "encoder");
    stream.stream = Made(avformat_new_stream(format_, nullptr), "stream");
    // Only a wish: writing the header may choose another time base, which is why Send rescales.
    stream.stream->time_base = stream.codec->time_base;
    Check(avcodec_parameters_from_context(stream.stream->codecpar, stream.codec), "stream");
    stream.frame = Made(av_frame_alloc(), "frame");
    stream.packet = Made(av_packet_alloc(), "packet");
  }

  void Begin() {
    Check(avio_open(&format_->pb, file_.c_str(), AVIO_FLAG_WRITE), "file");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "+bitexact", 0);
    const int result = avformat_write_header(format_, &options);
    // Freed before the check, so that a throw doesn't leak it.
    av_dict_free(&options);
    Check(result, "header");
  }

  /// Sends a frame, or the end with none, and writes what comes out.
  void Send(Stream& stream, const AVFrame* frame) {
    Check(avcodec_send_frame(stream.codec, frame), "frame");
    // One frame may give no packet or several. EAGAIN means the encoder wants more input, and EOF
    // that it is drained after a null frame; no frames may follow that.
    for (;;) {
      const int result = avcodec_receive_packet(stream.codec, stream.packet);
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      Check(result, "packet");
      // With a codec base of 1/30 and a stream base of 1/15360, for example, a timestamp of 3
      // becomes 1536.
      av_packet_rescale_ts(stream.packet, stream.codec->time_base, stream.stream->time_base);
      stream.packet->stream_index = stream.stream->index;
      // Takes over the packet's data and leaves it blank for the next round. It may hold packets
      // back to order the streams by time, which lets the sound be sent after the pictures.
      Check(av_interleaved_write_frame(format_, stream.packet), "packet");
    }
  }

  std::string End() {
    Check(av_write_trailer(format_), "trailer");
    // Closing flushes the last bytes before the file is read, and nulls `pb` so that the
    // destructor doesn't close it again.
    avio_closep(&format_->pb);
    return Files::Read(file_);
  }

 private:
  std::filesystem::path file_;
  AVFormatContext* format_ = nullptr;
};

void OpenPictures(Muxer& muxer, Stream& pictures, Vec2i size) {
  const AVCodec* encoder = Made(avcodec_find_encoder_by_name(kVideoEncoder), "picture encoder");
  pictures.codec = Made(avcodec_alloc_context3(encoder), "picture encoder");
  pictures.codec->width = size.x;
  pictures.codec->height = size.y;
  pictures.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  pictures.codec->time_base = {1, kFramesPerSecond};
  pictures.codec->framerate = {kFramesPerSecond, 1};
  // Sets a key frame at least every two seconds, which bounds how far a player must decode when it
  // seeks.
  pictures.codec->gop_size = kFramesPerSecond * 2;
  pictures.codec->thread_count = 1;  // Threads would make each bake differ.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "preset", "medium", 0);
  av_dict_set(&options, "crf", "18", 0);
  av_dict_set(&options, "tune", "animation", 0);
  av_dict_set(&options, "x264-params", "threads=1:sliced-threads=0:lookahead-threads=1", 0);
  muxer.Open(pictures, encoder, &options);
  av_dict_free(&options);
  pictures.frame->format = AV_PIX_FMT_YUV420P;
  pictures.frame->width = size.x;
  pictures.frame->height = size.y;
  // Allocates from the format and size, so these are set first.
  Check(av_frame_get_buffer(pictures.frame, 0), "frame");
}

void OpenSound(Muxer& muxer, Stream& sound, int sampleRate) {
  const AVCodec* encoder = Made(avcodec_find_encoder(AV_CODEC_ID_AAC), "sound encoder");
  sound.codec = Made(avcodec_alloc_context3(encoder), "sound encoder");
  sound.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  sound.codec->sample_rate = sampleRate;
  sound.codec->bit_rate = kSoundBitRate;
  // One tick per sample, so WriteSound can use a sample's index as its timestamp.
  sound.codec->time_base = {1, sampleRate};
  av_channel_layout_default(&sound.codec->ch_layout, 1);
  muxer.Open(sound, encoder, nullptr);
  sound.frame->format = AV_SAMPLE_FMT_FLTP;
  sound.frame->sample_rate = sampleRate;
  // The encoder settles its frame size when it is opened, so this can't move above Open.
  sound.frame->nb_samples = sound.codec->frame_size;
  Check(av_channel_layout_copy(&sound.frame->ch_layout, &sound.codec->ch_layout), "sound");
  Check(av_frame_get_buffer(sound.frame, 0), "sound");
}

/// The track at the movie's length, fading out where it is cut.
std::vector<float> Fitted(const std::vector<double>& sound, int sampleRate, float length) {
  // Starts as silence, which is what remains when the sound is shorter than the movie.
  std::vector<float> samples(static_cast<size_t>(std::lround(length * sampleRate)));
  const auto fade = static_cast<size_t>(kLastFade * sampleRate);
  for (size_t i = 0; i < samples.size() && i < sound.size(); ++i) {
    const size_t left = samples.size() - i;
    // Fades only if the sound is longer than the movie. At 48000 Hz the fade spans 2400 samples:
    // with 1200 left the factor is 0.5, and the last sample gets 1/2400.
    samples[i] = static_cast<float>(sound[i] * (sound.size() > samples.size() && left < fade
                                                    ? static_cast<double>(left) / static_cast<double>(fade)
                                                    : 1.0));
  }
  return samples;
}

void WriteSound(Muxer& muxer, Stream& stream, const std::vector<float>& samples) {
  const auto step = static_cast<size_t>(stream.frame->nb_samples);
  for (size_t at = 0; at < samples.size(); at += step) {
    Check(av_frame_make_writable(stream.frame), "sound");
    auto* out = reinterpret_cast<float*>(stream.frame->data[0]);
    // Fills up the last frame with silence: 2500 samples in steps of 1024 leave 452 for the third
    // frame and 572 zeros.
    for (size_t i = 0; i < step; ++i) out[i] = at + i < samples.size() ? samples[at + i] : 0.f;
    stream.frame->pts = static_cast<int64_t>(at);
    muxer.Send(stream, stream.frame);
  }
  muxer.Send(stream, nullptr);
}

}  // namespace

// With empty `sound` the file gets no sound stream at all. Failures throw, and the destructors
// then clear up the temporary file and the scene.
std::string BakeMovie(const Recipe& recipe, int height, const std::vector<double>& sound, int sampleRate) {
  av_log_set_level(AV_LOG_ERROR);
  // Sixteen to nine, with the width rounded up to an even number because YUV420P halves both
  // sides: a height of 480 gives 853, then 854. The height is used as given, so it must be even
  // already.
  const Vec2i size((height * 16 / 9 + 1) / 2 * 2, height);
  Muxer muxer;
  Stream pictures, track;
  OpenPictures(muxer, pictures, size);
  if (!sound.empty()) OpenSound(muxer, track, sampleRate);
  muxer.Begin();

  Stage stage(recipe, size);
  Converter converter(size);
  for (int i = 0; i < recipe.FrameCount(); ++i) {
    converter.Fill(stage.Shoot(static_cast<float>(i) / kFramesPerSecond), *pictures.frame);
    pictures.frame->pts = i;
    muxer.Send(pictures, pictures.frame);
  }
  // The encoder keeps frames back to look ahead; without this flush the end of the movie would be
  // lost.
  muxer.Send(pictures, nullptr);
  if (!sound.empty()) WriteSound(muxer, track, Fitted(sound, sampleRate, recipe.length));
  return muxer.End();
}

}  // namespace bake::movie
