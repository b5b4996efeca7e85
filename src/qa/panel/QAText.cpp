/*
 * Describes the text reference of a component without behaviour of its own.
 */
#include "qa/panel/QAText.h"

#include "engine/ui/UiText.h"

DESCRIBE(QAText, Behaviour, Text);
