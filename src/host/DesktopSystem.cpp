/*
 * Reads what the host needs from environment variables, `uname` and Linux's system files, and
 * starts the browser through `xdg-open`. The functions keep no state and can be called in any
 * order. Where the system gives no answer they fall back to a plain value, such as "UTC", 0 or an
 * empty text, instead of reporting an error.
 */
#include "host/DesktopSystem.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/text/Unicode.h"

namespace DesktopSystem {
namespace {

// A variable that is set but empty counts as unset.
std::string EnvironmentValue(const char* name, std::string fallback = {}) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

utsname SystemNames() {
  // Cleared first, so that if `uname` fails the names are empty and the kernel version comes out
  // as 0.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

LanguageAndCountry ParseLocale(std::string_view name) {
  // Cuts off encoding, variant and the rest of a list: "de_AT.UTF-8@euro" becomes "de_AT", and
  // "sv:en" becomes "sv".
  name = name.substr(0, name.find_first_of(".@:"));
  const std::string_view language = name.substr(0, name.find_first_of("_-"));
  // Language codes have two or three letters, so "C", "POSIX" and an empty name all end here.
  if (language.size() < 2 || language.size() > 3) return {"en", ""};
  // Without a separator `find_last_of` gives npos, and adding 1 wraps to 0, so `last` is the whole
  // name. For "sv" the comparison with `language` below keeps "SV" from becoming the country.
  // "zh_Hans_CN" gives "CN".
  const std::string_view last = name.substr(name.find_last_of("_-") + 1);
  const bool hasCountry = name != language && last.size() <= 3;  // Four letters name a script.
  return {engine::Unicode::ToLower(language), hasCountry ? engine::Unicode::ToUpper(last) : ""};
}

std::string LocaleName() {
  // The usual order of precedence: `LC_ALL` overrides `LC_MESSAGES`, which overrides `LANG`.
  return EnvironmentValue("LC_ALL", EnvironmentValue("LC_MESSAGES", EnvironmentValue("LANG")));
}

std::string TimeZone() {
  constexpr std::string_view kDatabase = "zoneinfo/";
  std::error_code ignored;
  // `/etc/localtime` is usually a link into the zone database, so
  // "/usr/share/zoneinfo/Europe/Stockholm" is cut to "Europe/Stockholm". If it is no link, the
  // path is empty and the answer is "UTC".
  std::string zone = EnvironmentValue("TZ", std::filesystem::read_symlink("/etc/localtime", ignored).string());
  if (const size_t at = zone.find(kDatabase); at != zone.npos) zone.erase(0, at + kDatabase.size());
  // `TZ` may begin with a colon, as in ":Europe/Stockholm".
  if (zone.starts_with(':')) zone.erase(0, 1);
  return zone.empty() ? "UTC" : zone;
}

// `atoi` stops at the first character that is no digit, so "6.8.0" gives 6.
int KernelVersion() { return std::atoi(SystemNames().release); }

std::string Architecture() { return SystemNames().machine; }

std::string FirmwareEntry(std::string_view name) {
  std::string value;
  // Only the first line is read; a file that cannot be opened leaves the value empty.
  std::getline(std::ifstream(fmt::format("/sys/class/dmi/id/{}", name)), value);
  return value;
}

bool HasCamera() { return access("/dev/video0", F_OK) == 0; }

bool HasApplication(const std::string& id) {
  // The id becomes part of a path below, and a slash would lead the search out of the applications
  // folder.
  if (id.find('/') != id.npos) return false;
  // The user's own folder is searched first, then the system's, each with its customary default.
  std::istringstream folders(EnvironmentValue("XDG_DATA_HOME", EnvironmentValue("HOME") + "/.local/share") + ':' +
                             EnvironmentValue("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access(fmt::format("{}/applications/{}.desktop", folder, id).c_str(), F_OK) == 0) return true;
  }
  return false;
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = engine::Unicode::ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

bool OpenInBrowser(const std::string& url) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // The opener shares neither input nor output with the game's terminal.
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // In a session of its own, the browser outlives the game and its terminal.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  std::string program = "xdg-open", argument = url;
  // The address is passed as one argument with no shell between, so characters such as & and ;
  // have no special meaning. The list must end with a null pointer.
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // Someone must wait for the child, or it stays as a zombie after it exits. A detached thread
  // does so without holding up the game.
  if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return started;
}

}  // namespace DesktopSystem
