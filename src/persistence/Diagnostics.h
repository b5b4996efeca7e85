#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

/// Texts that help to explain a later failure: the last 20 distinct ones for each key, kept in the preferences.
namespace Diagnostics {

void SaveDiagnosticsString(const std::string& key, const std::string& text);
std::optional<List<std::string>> TryGetDiagnosticsString(const std::string& key);
void RemoveLegacyDiagnosticPaths(const List<std::string>& prefixes);
/// The caller flushes the preferences.
void Save();

}  // namespace Diagnostics
