#include "kit/view/KeloAspectRatio.h"

#include "engine/render/Camera.h"

DESCRIBE_ENUM(KeloAspectRatio, None, iPhone16x9, iPad4x3, iPhoneX812x375);
DESCRIBE(KeloAspectOverride, void, aspectRatio, size, uiPosition);

namespace KeloAspectRatioExtensions {

float FloatValue(KeloAspectRatio ratio) {
  switch (ratio) {
    case KeloAspectRatio::iPhone16x9: return 16.f / 9;
    case KeloAspectRatio::iPad4x3: return 4.f / 3;
    case KeloAspectRatio::iPhoneX812x375: return 812.f / 375;
    default: throw Fault(fmt::format("Float value for aspect ratio {} has not been implemented", EnumName(ratio)));
  }
}

KeloAspectRatio GetCurrentAspectRatio() {
  using enum KeloAspectRatio;
  constexpr float kTolerance = 0.01f;
  static float previousFailedAspectRatio = 0;

  const float aspect = Camera::Main()->Aspect();
  for (KeloAspectRatio ratio : {iPhone16x9, iPad4x3, iPhoneX812x375}) {
    if (std::abs(FloatValue(ratio) - aspect) < kTolerance) return ratio;
  }
  if (std::abs(aspect - std::exchange(previousFailedAspectRatio, aspect)) >= kTolerance) {
    Log::Warning("No aspect ratio matching aspect {}", aspect);
  }
  return None;
}

}  // namespace KeloAspectRatioExtensions
