#pragma once

#include "homedesigner/exterior/BuildingTemplateLibrary.h"

class UISvg;

namespace HomeDesigner::Exterior {

/// Shows a building's preview: one copy of its graphic for each drawing of the entry, in the entry's order.
class BuildingTemplateUIContainer : public Behaviour {
 public:
  Ref<UISvg> svgTemplate;  ///< Copied for every drawing; the template itself stays hidden.

  void SetTemplate(const BuildingTemplateLibrary::Entry& entry);
  void ClearExisting();
  const List<Ref<UISvg>>& Graphics() const { return instantiatedGraphics; }

 private:
  List<Ref<UISvg>> instantiatedGraphics;
};

}  // namespace HomeDesigner::Exterior
