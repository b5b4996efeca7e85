/*
 * Fills one row of the log console and colours it by the kind of its message. Set stores the kind
 * first, since ColorText reads it to pick the colour of the message. The button's highlight and
 * the folding of the trace wait for the first frame, and a toggle then opens or closes the trace.
 */
#include "qa/panel/QALogButton.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception);
DESCRIBE(QALogButton, Behaviour, LogButton, ErrorMessage, StackTraceMessage, Type, ErrorColor, WarningColor,
         ExceptionColor, AssertColor, LogColor);
DESCRIBE_METHODS(QALogButton, ToggleStackTrace);

LogType LogTypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    case LogLevel::Assert: return LogType::Assert;
    case LogLevel::Exception: return LogType::Exception;
  }
  // A level without a case above counts as a plain log.
  return LogType::Log;
}

void QALogButton::Set(Ref<UiButton> button, const std::string& message, const std::string& stackTrace, LogType type) {
  LogButton = button;
  Type = type;
  if (ErrorMessage) ErrorMessage->Text = message;
  if (StackTraceMessage) StackTraceMessage->Text = stackTrace;
  ColorText();
}

void QALogButton::ColorButton() {
  if (!LogButton) return;
  const Color highlight = Type == LogType::Error       ? ErrorColor
                          : Type == LogType::Assert    ? AssertColor
                          : Type == LogType::Warning   ? WarningColor
                          : Type == LogType::Exception ? ExceptionColor
                                                       : LogColor;
  // Only the highlighted tint is replaced; the other selection states keep theirs.
  LogButton->Tints[static_cast<size_t>(UiButton::SelectionState::Highlighted)] = highlight;
}

void QALogButton::HideText() {
  if (StackTraceMessage && StackTraceMessage->node()->IsActiveSelf()) StackTraceMessage->node()->SetActive(false);
}

void QALogButton::ToggleStackTrace() {
  if (!StackTraceMessage) return;
  // The node's own active flag holds the open or closed state, so no separate field can fall out
  // of step with it.
  const bool shown = StackTraceMessage->node()->IsActiveSelf();
  // A message of one line has no trace, which would open an empty line under it.
  if (!shown && StackTraceMessage->Text.empty()) return;
  StackTraceMessage->node()->SetActive(!shown);
}

void QALogButton::ColorText() {
  if (!ErrorMessage) return;
  ErrorMessage->color = Type == LogType::Warning ? Color(1, 0.92f, 0.016f)
                        : Type == LogType::Log   ? Color::White()
                                                 : Color(1, 0.36f, 0.32f);  // A red that reads on the dark rows.
}

const std::string& QALogButton::GetErrorMessage() const {
  // Static, so that the returned reference stays valid after the call when the row has no message
  // text.
  static const std::string none;
  return ErrorMessage ? ErrorMessage->Text : none;
}

void QALogButton::OnFirstFrame() {
  // Set does not touch the highlight; it is tinted here from the Type the row has by now.
  ColorButton();
  HideText();
}
