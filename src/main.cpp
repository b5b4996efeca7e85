/*
 * Starts the desktop game by handing `Launch` the names, the package folder and two callbacks, one
 * of which installs the host before it starts the app.
 */
#include "engine/Engine.h"
#include "engine/window/Launch.h"
#include "engine/window/Window.h"
#include "host/DesktopHost.h"

namespace {

std::filesystem::path PackageBesideProgram() {
  std::error_code ignored;
  // A program at `/opt/game/bin/wexo` gives `/opt/game/share/wexo`. If the link cannot be
  // resolved, the path is empty and the result is the relative `share/wexo`.
  return std::filesystem::canonical("/proc/self/exe", ignored).parent_path().parent_path() / "share/wexo";
}

void StartGame(const LaunchOptions& options) {
  Host::Install(std::make_unique<DesktopHost>(
      DesktopHost::Options{.language = options.Language, .attended = true, .muted = options.Mute}));
  Host::Instance().ForTesters = options.Testers;
  App::Start();
}

// From the desktop, nobody sees standard error: the player is told in a window of its own.
void TellAlreadyRunning(const std::string& why) {
  std::string sentence = why;
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  Window::ShowMessage("Wexo", sentence);
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's name, and leaves the list empty when `argc` is 0.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  return Launch({"wexo", "Wexo", WEXO_VERSION, PackageBesideProgram(), StartGame, TellAlreadyRunning}, arguments);
}
