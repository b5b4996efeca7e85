#pragma once

#include "engine/Engine.h"

/// "events.log" in the data folder, where analytics, attribution and crash details go: a JSON object on each line.
/// When it is full it becomes "events.old.log", in place of the one before.
namespace EventFile {

inline constexpr size_t kMaxBytes = 256 << 10;

/// A failure is a warning: an error would be reported as one more event.
void Append(std::string_view kind, const std::string& text, Data properties = {});

}  // namespace EventFile
