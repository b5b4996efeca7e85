#pragma once

#include <string>

/// The host's way back into the game.
namespace HostMessages {

/// Has the parents' section's method of this name called, in the first frame in which the game is not suspended.
void Post(std::string method, std::string argument = {});

}  // namespace HostMessages
