#include "graphics/svg/SVGHardwareSettings.h"

namespace Kelo {

DESCRIBE_ENUM(SVGToleranceLevel, Default, HighDetail);
DESCRIBE(SVGHardwareSettings::Setting, void, defaultTolerance, highDetailTolerance);
DESCRIBE(SVGHardwareSettings, Asset, zOffset, hardware);

}  // namespace Kelo
