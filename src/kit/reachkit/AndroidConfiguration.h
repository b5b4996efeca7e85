#pragma once

/// Flags that the app's package carries.
namespace Kelo::ReachKit::AndroidConfiguration {

bool UsesExpansionFile();

}  // namespace Kelo::ReachKit::AndroidConfiguration
