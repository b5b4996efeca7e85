#pragma once

#include <string>
#include <string_view>

/// What the host asks of the operating system.
namespace DesktopSystem {

struct LanguageAndCountry {
  std::string language, country;
};

/// Reads "sv", "pt-BR" or "de_AT.UTF-8@euro". What names no language, as "C" does, gives English.
LanguageAndCountry ParseLocale(std::string_view name);
/// The one that the environment names for messages.
std::string LocaleName();

std::string TimeZone();
int KernelVersion();
std::string Architecture();
/// An entry of the firmware's description of the computer, such as "board_name". Empty when there is none.
std::string FirmwareEntry(std::string_view name);
bool HasCamera();
/// Whether there is a desktop entry of that id.
bool HasApplication(const std::string& id);

/// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view url);
/// Tells whether the desktop's opener could be started.
bool OpenInBrowser(const std::string& url);

}  // namespace DesktopSystem
