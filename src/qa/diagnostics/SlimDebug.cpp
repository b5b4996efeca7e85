#include "qa/diagnostics/SlimDebug.h"

#include "engine/Engine.h"

namespace SlimDebug {

// The engine's log carries no stack traces, so a plain message is all there is to write.
void Log(const std::string& message) { engine::Log::Info("{}", message); }

}  // namespace SlimDebug
