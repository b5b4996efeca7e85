#include "machines/RobotCafePowerController.h"

DESCRIBE(RobotCafePowerController, Hook);
