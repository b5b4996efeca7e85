#include "qa/diagnostics/Timer.h"

#include "engine/ui/UiText.h"

DESCRIBE(Timer, Behaviour, text);

constexpr float kCountInterval = 0.5f;  ///< Seconds.

// The count restarts whenever the page that holds it shows again, since routines end with their node.
void Timer::OnActivate() {
  if (!text) text = node()->GetComponent<UiText>();
  if (!text) {
    Log::Error("{} has a Timer without a text to show", node()->Path());
    SetEnabled(false);
    return;
  }
  CountTime();
  CallRepeatedly(kCountInterval, kCountInterval, [this] { CountTime(); });
}

void Timer::CountTime() { text->Text = fmt::format("Seconds: {}", static_cast<int>(Time::SinceSceneLoad())); }
