#include "engine/video/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "tests/support/Support.h"

namespace {

constexpr int kMovieSide = 32;
constexpr int kMovieRate = 10;

/// A second long. The lower half is black, and the upper half gets brighter with every picture.
void WriteMovie(const std::filesystem::path& path) {
  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str());
  AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  frame->width = frame->height = encoder->width = encoder->height = kMovieSide;
  frame->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, kMovieRate};
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ASSERT_EQ(avcodec_open2(encoder, nullptr, nullptr), 0);
  AVStream* stream = avformat_new_stream(file, nullptr);
  avcodec_parameters_from_context(stream->codecpar, encoder);
  avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
  ASSERT_GE(avformat_write_header(file, nullptr), 0);

  av_frame_get_buffer(frame, 0);
  for (frame->pts = 0; frame->pts < kMovieRate; ++frame->pts) {
    av_frame_make_writable(frame);
    std::memset(frame->data[0], 16, frame->linesize[0] * kMovieSide);
    std::memset(frame->data[0], 16 + 219 * (frame->pts + 1) / kMovieRate, frame->linesize[0] * kMovieSide / 2);
    for (int plane : {1, 2}) std::memset(frame->data[plane], 128, frame->linesize[plane] * kMovieSide / 2);
    avcodec_send_frame(encoder, frame);
    ASSERT_EQ(avcodec_receive_packet(encoder, packet), 0);
    packet->duration = 1;
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    av_interleaved_write_frame(file, packet);
  }
  av_write_trailer(file);
  avio_closep(&file->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&encoder);
  avformat_free_context(file);
}

class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayerTest() {
    Files::SetPackageFolder(MakeTemporaryFolder());
    WriteMovie(Files::PackageFolder() / "ramp.mp4");
    player->OnEnded.Add([this] { ++ends; });
  }

  /// Counts from 1.
  int PictureShown() const { return RoundToInt(player->Picture()->Pixel(8, kMovieSide - 4).g / 255.f * kMovieRate); }

  Ref<VideoPlayer> player = Make<VideoPlayer>();
  int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsEachPictureInItsTimeOnItsScreensAndEndsOnce) {
  const auto screen = Make<MeshRenderer>();
  screen->SetSharedMaterial(Material::Default(Shader::kOpaque));
  player->Screens = {screen};
  player->Load("ramp.mp4");
  EXPECT_FALSE(player->IsPrepared());
  Frame::StepSeconds(0.45f);
  EXPECT_EQ(screen->SharedMaterial()->MainTexture(), player->Picture());
  EXPECT_EQ(PictureShown(), 5);
  EXPECT_LT(player->Picture()->Pixel(8, 4).g, 8);
  Frame::StepSeconds(2);
  EXPECT_EQ(PictureShown(), 10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, LoopsWithAnEventAtEveryEndAndStopRewinds) {
  player->Loop = true;
  player->Load("ramp.mp4");
  Frame::StepSeconds(2.38f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(PictureShown(), 4);
  player->Stop();
  Frame::StepSeconds(1);
  player->Play();
  Frame::StepSeconds(0.15f);
  EXPECT_EQ(PictureShown(), 2);
  EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileIsLoggedAndEnds) {
  LogCapture log;
  const std::string whole = *Files::ReadPackage("ramp.mp4");
  Files::Write(Files::PackageFolder() / "cut.mp4", whole.substr(0, whole.size() / 3));
  for (const char* name : {"missing.mp4", "cut.mp4"}) {
    player->Load(name);
    Frame::Step(5);
    EXPECT_TRUE(log.Contains(name));
  }
  EXPECT_EQ(ends, 2);

  for (size_t place = 0; place < whole.size(); place += 37) {
    Files::Write(Files::PackageFolder() / "scratched.mp4", std::string(whole).replace(place, 4, "\xFF\xFF\xFF\xFF"));
    player->Load("scratched.mp4");
    Frame::StepSeconds(1.1f);
  }
}

}  // namespace
