/*
 * Reads a single flag of the app's package through the host.
 */
#include "kit/reachkit/AndroidConfiguration.h"

#include "host/Host.h"

bool Kelo::ReachKit::AndroidConfiguration::UsesExpansionFile() {
  return Host::Instance().GetPackageFlag("uses_apk_expansion");
}
