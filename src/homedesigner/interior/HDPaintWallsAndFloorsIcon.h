/*
 * Declares the brush's cursor, whose look follows from two private values, the kind of swatch and
 * whether it is allowed.
 */
#pragma once

#include "graphics/svg/SVGMeshResource.h"
#include "homedesigner/interior/HDPaintableSurface.h"

class SvgMeshInterfaceMaterialOverrider;
class TouchInputParser;

/// The cursor of the paint brush: what the swatch is, and whether the surface under it takes it.
class HDPaintWallsAndFloorsIcon : public Behaviour {
 public:
  // Show casts PaintParams::Surface to this type by number, so the values of the two enums must be
  // changed together.
  enum class IconType { None = 0, Paint = 1, Wallpaper = 2, Flooring = 3 };

  SVGMeshResource::Reference paintIcon, wallpaperIcon, flooringIcon, wallpaperDisallowedIcon, flooringDisallowedIcon;
  SVGMeshResource::Reference paintIconMask, wallpaperIconMask, flooringIconMask, wallpaperDisallowedIconMask,
      flooringDisallowedIconMask;
  Ref<SVGMeshComponent> icon, iconMask;
  Ref<::TouchInputParser> touchInputParser;
  Ref<SvgMeshInterfaceMaterialOverrider> iconMaskMaterialOverrider;

  Ref<::TouchInputParser> TouchInputParser() const { return touchInputParser; }
  IconType Type() const { return iconType; }
  bool Allowed() const { return allowed; }

  void Show(HDPaintableSurface::PaintParams::Surface allowedSurfaces);
  void Hide();
  void SetAllowed(bool value);
  void UpdateIconGraphics();

 private:
  IconType iconType = IconType::None;
  // Hide and Show leave this as it is, so a new swatch starts with the last answer until
  // SetAllowed changes it.
  bool allowed = true;
};
