#pragma once

#include <optional>
#include <string_view>

#include "frame/LoadingManager.h"

/// Reads the links of in-app messages.
namespace URLParser {

struct Destination {
  Shared<PlaysetScene> scene;
  Shared<LoadingManager::LoadArgs> args;
};

/// Nothing for a link that names nothing the game can open.
std::optional<Destination> ParseURL(std::string_view link);

}  // namespace URLParser
