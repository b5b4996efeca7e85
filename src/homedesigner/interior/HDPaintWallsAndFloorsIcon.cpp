/*
 * Picks the picture and mask that the brush's cursor wears. Show and Hide set the kind of swatch
 * and SetAllowed sets whether it may land; each passes through UpdateIconGraphics, which derives
 * both meshes from those two values.
 */
#include "homedesigner/interior/HDPaintWallsAndFloorsIcon.h"

#include <stdexcept>

#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterfaceMaterialOverrider.h"
#include "placement/TouchInputParser.h"

DESCRIBE_ENUM(HDPaintWallsAndFloorsIcon::IconType, None, Paint, Wallpaper, Flooring);
DESCRIBE(HDPaintWallsAndFloorsIcon, Behaviour, paintIcon, wallpaperIcon, flooringIcon, wallpaperDisallowedIcon,
         flooringDisallowedIcon, paintIconMask, wallpaperIconMask, flooringIconMask, wallpaperDisallowedIconMask,
         flooringDisallowedIconMask, icon, iconMask, touchInputParser, iconMaskMaterialOverrider);

void HDPaintWallsAndFloorsIcon::Show(HDPaintableSurface::PaintParams::Surface allowedSurfaces) {
  const int value = static_cast<int>(allowedSurfaces);
  if (value < 0 || value > 3) throw std::out_of_range("allowedSurfaces");
  // The cast relies on both enums sharing their numbers: All (1) becomes Paint, Wall (2) Wallpaper
  // and Floor (3) Flooring. Other numbers are refused above.
  iconType = static_cast<IconType>(value);
  UpdateIconGraphics();
}

void HDPaintWallsAndFloorsIcon::Hide() {
  iconType = IconType::None;
  UpdateIconGraphics();
}

void HDPaintWallsAndFloorsIcon::SetAllowed(bool value) {
  // The brush calls this on every tick with a camera, so an unchanged value must not set the
  // meshes again.
  if (value == allowed) return;
  allowed = value;
  UpdateIconGraphics();
}

void HDPaintWallsAndFloorsIcon::UpdateIconGraphics() {
  const SVGMeshResource::Reference* shown = nullptr;
  const SVGMeshResource::Reference* mask = nullptr;
  switch (iconType) {
    case IconType::None: break;
    // Paint has no disallowed picture, so it looks the same over any spot.
    case IconType::Paint:
      shown = &paintIcon;
      mask = &paintIconMask;
      break;
    case IconType::Wallpaper:
      shown = allowed ? &wallpaperIcon : &wallpaperDisallowedIcon;
      mask = allowed ? &wallpaperIconMask : &wallpaperDisallowedIconMask;
      break;
    case IconType::Flooring:
      shown = allowed ? &flooringIcon : &flooringDisallowedIcon;
      mask = allowed ? &flooringIconMask : &flooringDisallowedIconMask;
      break;
  }
  const auto idOf = [](const SVGMeshResource::Reference* reference) {
    // No picture, or an invalid reference, gives an empty id, which is how Hide clears both
    // meshes.
    return reference && reference->IsValid() ? std::optional(reference->ToResourceID()) : std::nullopt;
  };
  if (icon) icon->SetMesh(idOf(shown));
  if (iconMask) iconMask->SetMesh(idOf(mask));
  if (iconMaskMaterialOverrider) iconMaskMaterialOverrider->OverrideShaderUpdate(false, false, true);
}
