/*
 * Describes the tolerance levels, one hardware setting and the asset that lists such settings.
 */
#include "graphics/svg/SVGHardwareSettings.h"

namespace Kelo {

DESCRIBE_ENUM(SVGToleranceLevel, Default, HighDetail, Coarse2, Coarse4, Coarse8);
DESCRIBE(SVGHardwareSettings::Setting, void, defaultTolerance, highDetailTolerance);
DESCRIBE(SVGHardwareSettings, Asset, zOffset, hardware);

}  // namespace Kelo
