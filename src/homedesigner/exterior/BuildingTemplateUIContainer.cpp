#include "homedesigner/exterior/BuildingTemplateUIContainer.h"

#include "engine/ui/UiRect.h"
#include "graphics/animation/UISvg.h"

namespace HomeDesigner::Exterior {

DESCRIBE(BuildingTemplateUIContainer, Behaviour, svgTemplate);

void BuildingTemplateUIContainer::SetTemplate(const BuildingTemplateLibrary::Entry& entry) {
  ClearExisting();
  if (!svgTemplate) return;
  svgTemplate->node()->SetActive(false);
  const int count = std::min(entry.uiSvgReferences.Count(), entry.uiSvgPositions.Count());
  for (int i = 0; i < count; ++i) {
    const Ref<UISvg> graphic = Instantiate(svgTemplate, node());
    const Ref<Node> copy = graphic->node();
    copy->SetActive(true);
    graphic->SetSvgReference(entry.uiSvgReferences[i]);
    if (const Ref<UiRect> rect = copy->GetComponent<UiRect>()) rect->SetAnchoredPosition(entry.uiSvgPositions[i]);
    instantiatedGraphics.Add(graphic);
  }
}

void BuildingTemplateUIContainer::ClearExisting() {
  for (const Ref<UISvg>& graphic : instantiatedGraphics) {
    if (graphic) DestroyNow(graphic->node());
  }
  instantiatedGraphics.Clear();
}

}  // namespace HomeDesigner::Exterior
