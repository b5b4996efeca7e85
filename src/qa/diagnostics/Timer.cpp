#include "qa/diagnostics/Timer.h"

#include "engine/ui/UiText.h"

DESCRIBE(Timer, Behaviour, text);

constexpr float kCountInterval = 0.5f;  ///< Seconds.

void Timer::OnFirstFrame() {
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
