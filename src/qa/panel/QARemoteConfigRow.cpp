/*
 * Shows one configuration value as key, text and type name, and flips a yes-or-no value on a
 * click. The click writes the opposite to the mock-up values and asks the manager to refresh; it
 * leaves the row's own value and labels as Init set them.
 */
#include "qa/panel/QARemoteConfigRow.h"

#include "engine/ui/UiText.h"
#include "online/config/MockupRemoteConfigs.h"
#include "online/config/RemoteConfigManager.h"

DESCRIBE(QARemoteConfigRow, Behaviour, keyTextLabel, valueTextLabel, typeTextLabel);

namespace {

std::string TypeNameOf(const Data& value) {
  if (value.IsBool()) return "Boolean";
  // Tested before IsNumber, so that a whole number such as 5 is named Int64 even if it counts as a
  // number too.
  if (value.IsInteger()) return "Int64";
  if (value.IsNumber()) return "Double";
  if (value.IsText()) return "String";
  return "Null";
}

std::string TextOf(const Data& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  // Text is shown bare, without the quotes that JSON would put around it.
  return value.IsText() ? value.AsText() : value.ToJson();
}

}  // namespace

void QARemoteConfigRow::Init(const std::string& newKey, const Data& newValue) {
  key = newKey;
  value = newValue;
  node()->Name = key;
  if (keyTextLabel) keyTextLabel->Text = key;
  if (valueTextLabel) valueTextLabel->Text = TextOf(value);
  if (typeTextLabel) typeTextLabel->Text = TypeNameOf(value);
}

void QARemoteConfigRow::OnPointerClick(const PointerEvent&) {
  if (!value.IsBool()) return;
  MockupRemoteConfigs::RefreshConfigValue(key, Data(!value.AsBool()));
  RemoteConfigManager::I()->Refresh();
}
