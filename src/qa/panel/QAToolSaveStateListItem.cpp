/*
 * Describes the title and button of a list row, but not its Id and json.
 */
#include "qa/panel/QAToolSaveStateListItem.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

DESCRIBE(QAToolSaveStateListItem, Behaviour, Title, Button);
