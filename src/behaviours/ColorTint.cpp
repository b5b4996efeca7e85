/*
 * Gives each listed mesh the same colour; a later change needs another ApplyColor.
 */
#include "behaviours/ColorTint.h"

#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(ColorTint, Behaviour, color, SVGs);

void ColorTint::ApplyColor() {
  for (Ref<SvgMeshInterface> svg : SVGs) svg->SetColor(color);
}
