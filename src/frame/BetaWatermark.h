#pragma once

namespace BetaWatermark {

/// Shows the mark of a test build in this scene and all later ones.
void ApplyWatermark();

}  // namespace BetaWatermark
