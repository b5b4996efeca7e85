#pragma once

/// Puts the QA panel's trigger in every scene of a game started for testers, and in no other.
class QAToolInitializer {
 public:
  static constexpr const char* QA_KEY = "QATool";
  static constexpr const char* QA_DEBUG_SEPARATOR = "::";
  static constexpr const char* kTriggerTemplate = "Templates/QATrigger";

  /// Whether the trigger stands.
  static inline bool initiated = false;

  /// Places the trigger, once, if the game was started for testers.
  static void Initiate();
};
