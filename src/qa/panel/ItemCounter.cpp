#include "qa/panel/ItemCounter.h"

#include "engine/ui/UiText.h"
#include "objects/Item.h"

DESCRIBE(ItemCounter, Behaviour);

constexpr float kCountInterval = 1;  ///< Seconds.

// The count restarts whenever the page that holds it shows again, since routines end with their node.
void ItemCounter::OnActivate() {
  text = node()->GetComponent<UiText>();
  if (!text) {
    Log::Error("{} has an ItemCounter without a text", node()->Path());
    SetEnabled(false);
    return;
  }
  Count();
  CallRepeatedly(kCountInterval, kCountInterval, [this] { Count(); });
}

void ItemCounter::Count() {
  if (text) text->Text = fmt::format("Amount of items: {}", Scenes::FindAll<Item>().Count());
}
