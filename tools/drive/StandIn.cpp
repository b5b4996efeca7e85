#include "tools/drive/StandIn.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <stb/stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace drive {
namespace {

constexpr size_t kMostRequestBytes = 8 << 10;
constexpr int kPollMilliseconds = 50;

/// A colour with its cover, for pictures drawn shape by shape.
struct Paint {
  float r, g, b;
};

Paint FromHex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff), static_cast<float>((rgb >> 8) & 0xff),
          static_cast<float>(rgb & 0xff)};
}

/// A picture of the palette's colours, drawn with soft edges: a rounded card, and circles on it.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height * 4, 0) {}

  /// `distance` gives a point's distance outside the shape, negative within.
  template <class Distance>
  void Fill(uint32_t rgb, Distance distance) {
    const Paint paint = FromHex(rgb);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
        if (cover <= 0) continue;
        uint8_t* pixel = &pixels_[(y * width_ + x) * 4];
        const float alpha = pixel[3] / 255.f;
        const float out = cover + alpha * (1 - cover);
        const auto mix = [&](uint8_t below, float above) {
          return static_cast<uint8_t>(std::lround((above * cover + below * alpha * (1 - cover)) / out));
        };
        pixel[0] = mix(pixel[0], paint.r);
        pixel[1] = mix(pixel[1], paint.g);
        pixel[2] = mix(pixel[2], paint.b);
        pixel[3] = static_cast<uint8_t>(std::lround(out * 255));
      }
    }
  }

  void Card(uint32_t rgb, float inset, float radius) {
    const float halfWidth = width_ / 2.f - inset, halfHeight = height_ / 2.f - inset;
    Fill(rgb, [&](float x, float y) {
      const float dx = std::max(std::abs(x - width_ / 2.f) - (halfWidth - radius), 0.f);
      const float dy = std::max(std::abs(y - height_ / 2.f) - (halfHeight - radius), 0.f);
      return std::hypot(dx, dy) - radius;
    });
  }

  void Circle(uint32_t rgb, float cx, float cy, float radius) {
    Fill(rgb, [&](float x, float y) { return std::hypot(x - cx, y - cy) - radius; });
  }

  std::string Png() const {
    std::string file;
    const auto append = [](void* to, void* bytes, int count) {
      static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, width_, height_, 4, pixels_.data(), width_ * 4);
    return file;
  }

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

/// The mix's picture: a record on a sky card, with notes about it.
std::string MixPicture(int width, int height) {
  Canvas canvas(width, height);
  const float unit = height / 100.f;
  canvas.Card(0x3596d6, 0, 14 * unit);
  canvas.Card(0x4fbcf2, 4 * unit, 11 * unit);
  canvas.Circle(0x8edcff, width * 0.82f, 22 * unit, 30 * unit);
  canvas.Circle(0x221c33, width * 0.36f, 54 * unit, 34 * unit);
  canvas.Circle(0x352c45, width * 0.36f, 54 * unit, 28 * unit);
  canvas.Circle(0xffcf3f, width * 0.36f, 54 * unit, 12 * unit);
  canvas.Circle(0xfffdf7, width * 0.36f, 54 * unit, 3 * unit);
  canvas.Circle(0xf873a8, width * 0.7f, 66 * unit, 9 * unit);
  canvas.Circle(0x9bcf43, width * 0.84f, 50 * unit, 7 * unit);
  canvas.Circle(0xfb8f35, width * 0.62f, 30 * unit, 6 * unit);
  return canvas.Png();
}

std::string StatusText(int status) { return status == 200 ? "OK" : "Not Found"; }

}  // namespace

StandInServices::StandInServices() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the stand-in services cannot listen on this machine");
  address_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  setenv("no_proxy", "127.0.0.1", true);
  thread_ = std::jthread([this] { Serve(); });
}

StandInServices::~StandInServices() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

StandInServices::Answer StandInServices::Get(std::string_view path) const {
  if (path == "/mix/api/settings") {
    return {200, "application/json",
            fmt::format(R"({{"icon_image": "{}/mix/icon.png", "icon_size": "medium", )"
                        R"("latest_content_update": "2026-06-01T08:00:00Z"}})",
                        address_)};
  }
  if (path == "/mix/icon.png") return {200, "image/png", MixPicture(240, 200)};
  if (path == "/mix/page.png") return {200, "image/png", MixPicture(640, 360)};
  if (path == "/mix/") {
    return {200, "text/html",
            "<!doctype html><html><head><title>Wexo Mix: songs of the week</title></head><body>"
            R"(<img src="/mix/page.png"><a href="nollinews://;gotoscene;LoftApartment;0">Dance in the loft</a>)"
            "</body></html>"};
  }
  return {};
}

void StandInServices::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Reply(connection);
    close(connection);
  }
}

void StandInServices::Reply(int connection) const {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMostRequestBytes) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 1000) <= 0) return;
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) return;
    request.append(buffer, count);
  }
  // "GET /path HTTP/1.1"
  const size_t start = request.find(' ') + 1, end = request.find(' ', start);
  const bool get = request.starts_with("GET ") && end != std::string::npos;
  const Answer answer = get ? Get(std::string_view(request).substr(start, end - start)) : Answer{};
  std::string reply =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                  answer.status, StatusText(answer.status), answer.type, answer.body.size());
  reply += answer.body;
  for (size_t sent = 0; sent < reply.size();) {
    const ssize_t count = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += count;
  }
}

}  // namespace drive
