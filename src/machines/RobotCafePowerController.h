#pragma once

#include "objects/Hook.h"

/// The socket of the robot café. Its power is on while the plug hangs on it, which a `RemoteTapper` passes on.
class RobotCafePowerController : public Hook {};
