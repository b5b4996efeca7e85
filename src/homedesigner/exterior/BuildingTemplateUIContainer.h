#pragma once

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "homedesigner/exterior/BuildingTemplateLibrary.h"

class UISvg;

namespace HomeDesigner::Exterior {

/// Shows a house's preview: copies of its graphic for the entry's drawings, in the entry's order, and a wobble when
/// it is chosen.
class BuildingTemplateUIContainer : public Behaviour {
 public:
  Ref<UISvg> svgTemplate;                     ///< Copied for every drawing; the template itself stays hidden.
  AnimationCurve focusWobbleX, focusWobbleY;  ///< Scales over seconds.
  Ref<Node> wobbleTransform;

  void SetTemplate(const BuildingTemplateLibrary::Entry& entry);
  void ClearExisting();
  void Wobble() { wobbleTimer = 0; }
  const List<Ref<UISvg>>& Graphics() const { return instantiatedGraphics; }

 protected:
  void Tick() override;

 private:
  List<Ref<UISvg>> instantiatedGraphics;
  float wobbleTimer = std::numeric_limits<float>::max();
};

}  // namespace HomeDesigner::Exterior
