/*
 * Describes QACounter to the engine: two buttons and a label.
 */
#include "qa/panel/QACounter.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

DESCRIBE(QACounter, Behaviour, UpButton, DownButton, Text);
