#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

namespace Kelo {

/// How finely a drawing is cut. The coarse levels are for drawings shown small: each doubles the default tolerance.
enum class SVGToleranceLevel { Default, HighDetail, Coarse2, Coarse4, Coarse8 };

/// How finely drawings are cut into triangles.
class SVGHardwareSettings : public Asset {
 public:
  struct Setting {
    // How far an edge may stray from its curve, in units.
    float defaultTolerance = 0;
    float highDetailTolerance = 0;

    float GetToleranceForLevel(SVGToleranceLevel level) const {
      switch (level) {
        case SVGToleranceLevel::Default: return defaultTolerance;
        case SVGToleranceLevel::HighDetail: return highDetailTolerance;
        case SVGToleranceLevel::Coarse2: return defaultTolerance * 2;
        case SVGToleranceLevel::Coarse4: return defaultTolerance * 4;
        case SVGToleranceLevel::Coarse8: return defaultTolerance * 8;
      }
      return defaultTolerance;
    }
  };

  float zOffset = 0;       ///< Units from one shape of a drawing to the next.
  List<Setting> hardware;  ///< One for each class of hardware.
};

}  // namespace Kelo
