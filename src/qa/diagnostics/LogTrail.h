#pragma once

#include <string>

#include "engine/Engine.h"

/// Remembers the last five scenes loaded and objects touched, for a crash report.
class LogTrail {
 public:
  void Init();

  static void AddLastSceneLoaded(const std::string& scene);
  static std::string GenerateMessage();

 private:
  static void AddLastObjectPicked(Ref<Node> object);
};
