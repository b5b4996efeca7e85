/*
 * Works out the best connection that the system's network interfaces offer, unless Pretend has set
 * an answer to give instead.
 */
#include "engine/web/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <string_view>

namespace engine::Network {
namespace {

std::optional<Reachability> pretendedReach;

Reachability ReachOf(const ifaddrs& interface) {
  const bool hasAddress =
      interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
  // Entries can have no address or one of another family, and the loopback interface runs without
  // any network.
  if (!hasAddress || !(interface.ifa_flags & IFF_RUNNING) || (interface.ifa_flags & IFF_LOOPBACK)) {
    return Reachability::None;
  }
  // Judged by name alone: "wwan0" counts as carrier data, "wlan0" as a local network.
  const bool isModem = std::string_view(interface.ifa_name).starts_with("ww");
  return isModem ? Reachability::CarrierData : Reachability::LocalAreaNetwork;
}

}  // namespace

Reachability Reach() {
  if (pretendedReach) return *pretendedReach;
  Reachability best = Reachability::None;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return best;
  // With several interfaces, the order of Reachability's values decides which one wins.
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) best = std::max(best, ReachOf(*each));
  freeifaddrs(interfaces);
  return best;
}

// An empty value brings back the real answer.
void Pretend(std::optional<Reachability> reachability) { pretendedReach = reachability; }

}  // namespace engine::Network
