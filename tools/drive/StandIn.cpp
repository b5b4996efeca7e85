/*
 * Runs two small HTTP services on the loopback address in a forked child process: one serves the
 * mix's settings, pictures and page and takes orders, the other plays the game server with its
 * gift calendar. The constructor binds both listeners before it forks, so the driver knows both
 * addresses while the child does the answering. In the child, each connection is read, routed by
 * listener and path, answered and closed, or held open while the calendar stalls. The calendar
 * that answers lives in the child's memory, so the driver changes it by sending an order over
 * HTTP. The destructor ends the child and waits for it.
 */
#include "tools/drive/StandIn.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <stb/stb_image_write.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <vector>

namespace drive {
namespace {

// Bounds what Receive gathers: it reads no further once it holds this many bytes.
constexpr size_t kMostRequestBytes = 8 << 10;

/// A colour with its cover, for pictures drawn shape by shape.
struct Paint {
  // Each channel runs from 0 to 255. The cover is worked out for each pixel in Fill.
  float r, g, b;
};

// Takes 0xRRGGBB: 0x3596d6 gives 53, 150, 214.
Paint FromHex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff), static_cast<float>((rgb >> 8) & 0xff),
          static_cast<float>(rgb & 0xff)};
}

/// A picture of the palette's colours, drawn with soft edges: a rounded card, and circles on it.
class Canvas {
 public:
  // Four bytes a pixel, row by row, all zero at first, so what no shape covers stays transparent.
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height * 4, 0) {}

  /// `distance` gives a point's distance outside the shape, negative within.
  template <class Distance>
  void Fill(uint32_t rgb, Distance distance) {
    const Paint paint = FromHex(rgb);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // Measured at the pixel's centre, which gives an edge one pixel wide: a centre on the
        // outline is covered by half, one 0.25 pixels outside by a quarter, and one half a pixel
        // inside fully.
        const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
        if (cover <= 0) continue;
        uint8_t* pixel = &pixels_[(y * width_ + x) * 4];
        const float alpha = pixel[3] / 255.f;
        // The colours are stored unmultiplied by alpha, so mix divides by the joint cover, which
        // is above 0 because uncovered pixels were skipped. Half cover on an empty pixel keeps the
        // paint's full colour and stores an alpha of 128.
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

  // Distance to a rectangle shrunk by the radius, less the radius, which rounds the corners. With
  // a width of 240, no inset and a radius of 28, x = 240 at mid-height gives 120 - 92 - 28 = 0,
  // just on the edge. The middle is only as deep as the radius, so a radius under 0.5 would leave
  // it partly transparent.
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
    // The writer takes a plain function pointer, so append captures nothing and gets the string
    // through the context argument. The last argument is the length of a row in bytes.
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
  // Sizes and heights are in hundredths of the picture's height and centres across are shares of
  // its width, so circles stay round at either shape. At 240 by 200 the record's centre is at
  // 86.4, 108 with a radius of 68. Later shapes cover earlier ones.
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

// A status without a case here goes out as "Not Found" whatever its number, so a new one needs its
// own line.
std::string StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Not Found";
  }
}

// Keeps the length, so a position found in the lowered copy holds in the original too; Header
// relies on that. The unsigned char keeps bytes above 127 from reaching tolower as negative
// numbers.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

/// The value of a header, in a request's head; empty when it has none.
std::string_view Header(std::string_view head, std::string_view name) {
  // The line break in the key makes the name match only at the start of a line, never inside
  // another header's value.
  const std::string lowered = Lowered(head), key = fmt::format("\r\n{}:", Lowered(name));
  const size_t at = lowered.find(key);
  if (at == std::string::npos) return {};
  size_t start = at + key.size();
  const size_t end = head.find("\r\n", start);
  while (start < end && head[start] == ' ') ++start;
  // A view into the caller's head, not into the lowered copy, so it lasts as long as that text
  // does.
  return head.substr(start, end - start);
}

/// Listens on the loopback address, on the port given or a free one when it is 0.
int ListenOn(uint16_t port) {
  // Close-on-exec keeps the socket out of programs started later. Address reuse lets the same port
  // be bound again soon after it was closed, as the `back` order needs.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int reuse = 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
      bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 16) != 0) {
    if (listener >= 0) close(listener);
    throw std::runtime_error("the stand-in services cannot listen on this machine");
  }
  return listener;
}

uint16_t PortOf(int listener) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  // After a bind to port 0, only the socket itself can tell which port the system chose.
  if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the stand-in services cannot listen on this machine");
  return ntohs(address.sin_port);
}

// One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a peer that has
// gone a plain failure here instead of a SIGPIPE that would end the process.
bool SendAll(int connection, std::string_view bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += count;
  }
  return true;
}

/// A whole message, its head and as much body as it announces; empty when none comes within a second.
std::string Receive(int connection) {
  std::string message;
  char buffer[1024];
  // Stays at npos until the head is complete, and no message is that long, so reading goes on
  // until then.
  size_t length = std::string::npos;
  while (message.size() < kMostRequestBytes) {
    const size_t headEnd = message.find("\r\n\r\n");
    if (headEnd != std::string::npos && length == std::string::npos) {
      // Keeps the line break after the last header, so that Header finds the end of every value.
      const std::string_view head = std::string_view(message).substr(0, headEnd + 2);
      const std::string_view announced = Header(head, "Content-Length");
      size_t body = 0;
      std::from_chars(announced.data(), announced.data() + announced.size(), body);
      // With the head's end at 96 and 20 bytes announced, the whole is 96 + 4 + 20 = 120. The cap
      // keeps a huge announcement from wrapping the sum round. A missing or unreadable length
      // leaves the body at 0.
      length = headEnd + 4 + std::min(body, kMostRequestBytes);
      // A client that asks this may hold its body back until it hears the go-ahead. It is sent
      // once, as the length is set only once.
      if (Lowered(Header(head, "Expect")) == "100-continue") SendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (message.size() >= length) return message;
    pollfd waiting{connection, POLLIN, 0};
    // The second counts anew for each read; silence drops even what has already come.
    if (poll(&waiting, 1, 1000) <= 0) return {};
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    // A peer that closes early yields nothing before the head is complete, and after that whatever
    // part of the body arrived.
    if (count <= 0) return length == std::string::npos ? std::string() : message;
    message.append(buffer, count);
  }
  return message;
}

// One answer a connection: the head announces the close, and the caller does the closing. A client
// that has already gone is ignored.
void Send(int connection, const StandInServices::Answer& answer) {
  const std::string head =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                  answer.status, StatusText(answer.status), answer.type, answer.body.size());
  SendAll(connection, head + answer.body);
}

}  // namespace

StandInServices::StandInServices() {
  listener_ = ListenOn(0);
  address_ = fmt::format("http://127.0.0.1:{}", PortOf(listener_));
  gameListener_ = ListenOn(0);
  gamePort_ = PortOf(gameListener_);
  gameServer_ = fmt::format("http://127.0.0.1:{}", gamePort_);
  // Clients that heed this variable, such as libcurl, then reach the loopback address directly
  // even where a proxy is set. It replaces any value the driver had.
  setenv("no_proxy", "127.0.0.1", true);
  // Output still in the buffers would be copied by the fork and could be written twice.
  std::fflush(nullptr);
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("no process can be started for the stand-in services");
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // It goes with the driver, however that ends.
    // Never returns, so the child goes no further in this constructor.
    Serve();
  }
  // The server's alone, and no launch of the game inherits them.
  close(listener_);
  // Were the driver to keep its copy open, the port would go on taking connections after the child
  // closes its own for `away`.
  close(gameListener_);
  listener_ = gameListener_ = -1;
}

// Waiting reaps the child, and a wait cut short by a signal is taken up again.
StandInServices::~StandInServices() {
  kill(server_, SIGTERM);
  while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) continue;
}

StandInServices::Answer StandInServices::Get(std::string_view path) const {
  if (path == "/mix/api/settings") {
    // The doubled braces are fmt's way to write single ones. The icon's address leads back to this
    // same service.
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

// The address must be that of the mix service, since the game server's listener takes no orders.
// The order has been carried out by the time a 200 comes back, so whatever follows meets the new
// state.
void StandInServices::Tell(const std::string& address, const std::string& order) {
  const size_t colon = address.rfind(':');
  uint16_t port = 0;
  std::from_chars(address.data() + colon + 1, address.data() + address.size(), port);
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(port);
  std::string reply;
  if (connection >= 0 && connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
      SendAll(connection, fmt::format("POST /stand-in HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                                      order.size(), order))) {
    reply = Receive(connection);
  }
  if (connection >= 0) close(connection);
  // No connection or no reply leaves this empty and fails too, then without a reason. A refusal
  // adds the body, as in ": no such order".
  if (!reply.starts_with("HTTP/1.1 200")) {
    const size_t body = reply.find("\r\n\r\n");
    throw std::runtime_error(fmt::format("the stand-in game server does not take '{}'{}", order,
                                         body == std::string::npos ? "" : ": " + reply.substr(body + 4)));
  }
}

/// Answers until the driver ends it.
[[noreturn]] void StandInServices::Serve() {
  while (true) {
    pollfd listeners[2] = {{listener_, POLLIN, 0}, {gameListener_, POLLIN, 0}};
    // While the game server is away its entry is left out of the poll, and its revents stay 0.
    // Connections are taken one at a time, and others wait in the listeners' queues.
    if (poll(listeners, gameListener_ < 0 ? 1 : 2, -1) <= 0) continue;
    for (const pollfd& listener : listeners) {
      if (listener.fd < 0 || !(listener.revents & POLLIN)) continue;
      const int connection = accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
      // An `away` taken earlier in this round closes the game listener after poll has marked it;
      // accept then fails and is passed over.
      if (connection >= 0) Take(connection, listener.fd == gameListener_);
    }
  }
}

// Owns the connection: each way out closes it or hands it to stalled_.
void StandInServices::Take(int connection, bool gameServer) {
  const std::string message = Receive(connection);
  // "GET /path HTTP/1.1"
  const size_t start = message.find(' ') + 1, end = message.find(' ', start), head = message.find("\r\n\r\n");
  // A find without a result is npos, and adding 1 wraps it to 0. An empty message from Receive
  // ends here as well.
  if (start == 0 || end == std::string::npos || head == std::string::npos) {
    close(connection);
    return;
  }
  std::string path = message.substr(start, end - start);
  // The query plays no part in routing: `/api/gifts?a=1` becomes `/api/gifts`.
  path = path.substr(0, path.find('?'));
  const Request request{message.substr(0, start - 1), path, message.substr(head + 4)};
  bool stall = false;
  const Answer answer = Serve(request, gameServer, stall);
  if (stall) {
    stalled_.push_back(connection);
    return;
  }
  Send(connection, answer);
  close(connection);
}

StandInServices::Answer StandInServices::Serve(const Request& request, bool gameServer, bool& stall) {
  if (!gameServer) {
    // Orders come in on the mix listener, so they get through even while the game server is away
    // or stalling.
    if (request.method == "POST" && request.path == "/stand-in") return Obey(request.body);
    return request.method == "GET" ? Get(request.path) : Answer{};
  }
  if (request.path == "/probe") return {200, "text/plain", "ok"};
  if (request.method == "POST" && request.path == "/api/accounts")
    return {200, "application/json", GiftCalendar::AnswerAccount()};
  if (request.path != "/api/gifts") return {};
  try {
    const std::optional<GiftCalendar::Reply> reply = calendar_.AnswerGifts(request.body);
    // No reply from the calendar means that the request is to be held; the empty Answer returned
    // then is not sent.
    stall = !reply;
    return reply ? Answer{reply->status, "application/json", reply->body} : Answer{};
  } catch (const std::exception& error) {
    // Caught here, a body the calendar rejects costs one request and not the whole server process.
    return {400, "text/plain", error.what()};
  }
}

StandInServices::Answer StandInServices::Obey(std::string_view order) {
  using Mode = GiftCalendar::Mode;
  // Splits at the first blank only: `garbage a b` gives the verb `garbage` and the rest `a b`.
  const size_t blank = order.find(' ');
  const std::string_view verb = order.substr(0, blank),
                         rest = blank == std::string::npos ? "" : order.substr(blank + 1);
  if (verb == "away") {
    // Gone with it are the requests it held: they end unanswered.
    if (gameListener_ >= 0) close(gameListener_);
    // Marks it as closed, so a second `away` does nothing more and `back` knows to open it again.
    gameListener_ = -1;
    for (const int connection : std::exchange(stalled_, {})) close(connection);
  } else if (verb == "back") {
    try {
      // The same port as before, since the game may already hold the address. When it is open
      // already, nothing changes.
      if (gameListener_ < 0) gameListener_ = ListenOn(gamePort_);
    } catch (const std::runtime_error& error) {
      return {400, "text/plain", error.what()};
    }
  } else if (verb == "answer" || verb == "fail" || verb == "garbage") {
    calendar_.SetMode(verb == "answer" ? Mode::Answer : verb == "fail" ? Mode::Fail : Mode::Garbage);
    calendar_.SetGarbage(std::string(rest));
    // Requests held until now get a 503, not an answer in the new mode; the client has to ask
    // again to see that.
    ReleaseStalled();
  } else if (verb == "stall") {
    calendar_.SetMode(Mode::Stall);
  } else if (verb == "gift" && rest.find(' ') != std::string_view::npos) {
    // `gift D1 red hat` adds `red hat` under `D1`: blanks after the second stay in the gift.
    // Without a second blank the order is refused below.
    const size_t date = rest.find(' ');
    calendar_.Add(std::string(rest.substr(0, date)), std::string(rest.substr(date + 1)));
  } else {
    return {400, "text/plain", "no such order"};
  }
  return {200, "text/plain", "ok"};
}

void StandInServices::ReleaseStalled() {
  // The exchange empties the list as it is walked, so no connection is answered or closed twice.
  for (const int connection : std::exchange(stalled_, {})) {
    Send(connection, {503, "text/plain", "released"});
    close(connection);
  }
}

}  // namespace drive
