#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

/// One entry of the log viewer. The selected one shows its trace in the viewer's shared field.
class LogEntry : public Behaviour {
 public:
  Color errorColor;
  Ref<engine::UiImage> background;
  Ref<engine::UiImage> image;
  Ref<engine::UiText> text;
  Ref<engine::UiText> stackTraceText;
  std::string stackTraceString;
  Ref<engine::UiImage> selectionOutline;

  static inline Ref<LogEntry> selectedLogEntry;
  static constexpr const char* stuff = "• ";

  void Setup(const std::string& message, const Color& icon, bool error, Ref<engine::UiText> sharedStackTraceText,
             const std::string& newStackTraceString);
  void SetStackTraceText();
  void Deselect();

 protected:
  void OnDestroyed() override;
};
