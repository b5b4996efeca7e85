/*
 * Describes a marker that has no fields or hooks of its own.
 */
#include "frame/HideOnHideUi.h"

DESCRIBE(HideOnHideUi, Behaviour);
