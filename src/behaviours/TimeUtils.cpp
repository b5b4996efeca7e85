/*
 * Describes the timer by its Interval alone; the last tick time isn't listed.
 */
#include "behaviours/TimeUtils.h"

DESCRIBE(TimeUtils::TimerStruct, void, Interval);
