#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

/// Listens on a free port of this machine for as long as it exists.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
    setenv("no_proxy", "127.0.0.1", true);
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { server_.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};
