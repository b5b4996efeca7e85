#pragma once

#include <string>

/// Sends the home designer's analytics events.
class HomeDesignerTrackingManager {
 public:
  /// Starts timing how long the editable district stays in view, when the map has just started on it.
  static void BeginHDDistrictFocus();
  static void EndHDDistrictFocus();

 private:
  static void OnSceneLoadedWhileFocusedOnHDDistrict(const std::string& scene);

  static inline float _districtFocusStartTime = -1;  ///< Engine time; −1 while no focus runs.
};
