#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

/// The kinds of log messages, as the console shows them.
enum class LogType { Error, Assert, Warning, Log, Exception };

LogType LogTypeOf(LogLevel level);

/// One row of the in-game log console: the message, and below it the rest of its text, shown on a tap.
class QALogButton : public Behaviour {
 public:
  Ref<engine::UiButton> LogButton;
  Ref<engine::UiText> ErrorMessage;
  Ref<engine::UiText> StackTraceMessage;
  LogType Type = LogType::Log;
  Color ErrorColor, WarningColor, ExceptionColor, AssertColor, LogColor;

  void Set(Ref<engine::UiButton> button, const std::string& message, const std::string& stackTrace, LogType type);
  void ColorButton();
  void HideText();
  void ToggleStackTrace();
  void ColorText();
  LogType GetDebugType() const { return Type; }
  const std::string& GetErrorMessage() const;

 protected:
  void OnFirstFrame() override;
};
