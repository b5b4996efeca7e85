/*
 * Holds the one host that the game talks to, creating a `DesktopHost` when none was installed
 * before the first use.
 */
#include "host/Host.h"

#include "host/DesktopHost.h"

namespace {

std::unique_ptr<Host> installedHost;

}  // namespace

Host& Host::Instance() {
  if (!installedHost) installedHost = std::make_unique<DesktopHost>();
  return *installedHost;
}

// Destroys the host before it, so references from `Instance` must not be kept across this call.
void Host::Install(std::unique_ptr<Host> host) { installedHost = std::move(host); }
