/*
 * Describes the component's three references to the engine; it has no behaviour of its own.
 */
#include "qa/panel/QAInputField.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"

DESCRIBE(QAInputField, Behaviour, Button, Text, InputField);
