#pragma once

#include <string>

#include "frame/TypedHub.h"

enum class AvatarColorCategory { None, Skin, Eyebrows, Nose, Freckles, Wrinkles, Blush, Hair, FacialHair };

/// A range of colours that the character creator offers.
class AvatarColorSwatch : public Asset {
 public:
  std::string packID;
  int ID = 0;  ///< Avatar files store it.
  AvatarColorCategory Category = AvatarColorCategory::None;
  Color ColorA;
  Color ColorB;
};

class AvatarColorSwatchHub : public Kelo::Hub::TypedHub<AvatarColorSwatch> {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/AvatarColorSwatchHub";

  static Ref<AvatarColorSwatchHub> GetSharedInstance();

  Ref<AvatarColorSwatch> FindByID(int id) const;
};

/// A place within a swatch's range.
struct AvatarColorSelection {
  Ref<AvatarColorSwatch> ColorSwatch;
  float LerpAmount = 0;

  Color GetColor() const { return Lerp(ColorSwatch->ColorA, ColorSwatch->ColorB, LerpAmount); }
};
