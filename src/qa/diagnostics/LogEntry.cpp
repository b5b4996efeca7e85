/*
 * Fills one row of a log list and keeps at most one row selected, through a static reference
 * shared by all entries. Setup stores the trace and the shared text field; SetStackTraceText later
 * writes the one into the other, so Setup has to come first.
 */
#include "qa/diagnostics/LogEntry.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

DESCRIBE(LogEntry, Behaviour, errorColor, background, image, text, selectionOutline);
DESCRIBE_METHODS(LogEntry, SetStackTraceText);

constexpr float kSelectedOutlineAlpha = 0.5f;

namespace {

/// Every line of the trace begins with a bullet, and no empty line ends it.
std::string Bulleted(std::string trace) {
  while (!trace.empty() && (trace.back() == '\r' || trace.back() == '\n')) trace.pop_back();
  // The trace "a\nb\n" becomes "• a\n• b"; an empty trace still gives a single bullet.
  std::string bulleted = LogEntry::stuff;
  for (const char c : trace) {
    bulleted += c;
    if (c == '\n') bulleted += LogEntry::stuff;
  }
  return bulleted;
}

}  // namespace

void LogEntry::Setup(const std::string& message, const Color& icon, bool error, Ref<UiText> sharedStackTraceText,
                     const std::string& newStackTraceString) {
  if (text) text->Text = message;
  if (image) image->color = icon;
  // Other entries keep the background colour they came with.
  if (error && background) background->color = errorColor;
  stackTraceText = sharedStackTraceText;
  stackTraceString = Bulleted(newStackTraceString);
}

void LogEntry::SetStackTraceText() {
  // Deselecting comes before the outline is shown, so selecting the same entry twice leaves it
  // outlined.
  if (selectedLogEntry) selectedLogEntry->Deselect();
  selectedLogEntry = Ref<LogEntry>(this);
  if (stackTraceText) stackTraceText->Text = stackTraceString;
  if (selectionOutline) selectionOutline->SetAlpha(kSelectedOutlineAlpha);
}

void LogEntry::Deselect() {
  if (selectionOutline) selectionOutline->SetAlpha(0);
}

void LogEntry::OnDestroyed() { selectedLogEntry = {}; }
