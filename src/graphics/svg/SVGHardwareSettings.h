#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

namespace Kelo {

enum class SVGToleranceLevel { Default, HighDetail };

/// How finely drawings are cut into triangles.
class SVGHardwareSettings : public Asset {
 public:
  struct Setting {
    // How far an edge may stray from its curve, in units.
    float defaultTolerance = 0;
    float highDetailTolerance = 0;

    float GetToleranceForLevel(SVGToleranceLevel level) const {
      return level == SVGToleranceLevel::HighDetail ? highDetailTolerance : defaultTolerance;
    }
  };

  float zOffset = 0;       ///< Units from one shape of a drawing to the next.
  List<Setting> hardware;  ///< One for each class of hardware.
};

}  // namespace Kelo
