/*
 * Sets the colour once, on the first frame, if the node has a drawing.
 */
#include "characters/SetBodyMeshColor.h"

DESCRIBE(SetBodyMeshColor, Behaviour, Tag, Color);

void SetBodyMeshColor::OnFirstFrame() {
  if (auto mesh = GetComponent<SvgMeshInterface>())
    mesh->SetAlternateColor(Color, Tag, true, SvgMeshInterface::GetColorKey());
}
