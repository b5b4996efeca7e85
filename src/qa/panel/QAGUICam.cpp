/*
 * Describes QAGUICam, a behaviour with no fields, to the engine.
 */
#include "qa/panel/QAGUICam.h"

DESCRIBE(QAGUICam, Behaviour);
