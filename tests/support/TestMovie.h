/*
 * Encodes a short MPEG-4 clip into an MP4 file, so that a test has a movie whose pictures it can
 * foretell. One frame buffer is repainted for each picture and encoded, and its packet goes to the
 * muxer before the next is painted; the trailer is written while the file is still open.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "tests/support/Support.h"

inline constexpr int kMovieSide = 32;
inline constexpr int kMovieRate = 10;

/// A second long. The lower half is black, and the upper half gets brighter with every picture.
inline void WriteMovie(const std::filesystem::path& path) {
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
    // In whole numbers, the first picture gets 16 + 219 * 1 / 10 = 37 and the tenth 16 + 219 =
    // 235, while the rows below keep the 16 just set.
    std::memset(frame->data[0], 16 + 219 * (frame->pts + 1) / kMovieRate, frame->linesize[0] * kMovieSide / 2);
    for (int plane : {1, 2}) std::memset(frame->data[plane], 128, frame->linesize[plane] * kMovieSide / 2);
    avcodec_send_frame(encoder, frame);
    ASSERT_EQ(avcodec_receive_packet(encoder, packet), 0);
    packet->duration = 1;
    // Writing the header may have changed the stream's time base, so the stamps are converted from
    // the encoder's tenths of a second.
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
