#pragma once

#include <string>

#include "host/Host.h"

/// The game server's token and the device's id, which the host keeps. Failures throw.
namespace WexoNative {

/// Empty when there is none.
inline std::string GetToken() { return Host::Instance().GetToken(); }
inline void SetToken(const std::string& token) { Host::Instance().SetToken(token); }
inline std::string GetDeviceId() { return Host::Instance().GetDeviceId(); }

}  // namespace WexoNative
