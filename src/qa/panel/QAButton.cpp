/*
 * Describes QAButton to the engine with its three widget references.
 */
#include "qa/panel/QAButton.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

DESCRIBE(QAButton, Behaviour, Button, Text, Background);
