/*
 * Builds a house's preview out of copies of one hidden template graphic and plays its wobble.
 * SetTemplate discards the old copies before making new ones, so a recycled cell can be refilled
 * at will. Tick scales the node while the wobble's timer runs.
 */
#include "homedesigner/exterior/BuildingTemplateUIContainer.h"

#include "engine/ui/UiRect.h"
#include "graphics/animation/UISvg.h"

namespace HomeDesigner::Exterior {

DESCRIBE(BuildingTemplateUIContainer, Behaviour, svgTemplate, focusWobbleX, focusWobbleY, wobbleTransform);

void BuildingTemplateUIContainer::SetTemplate(const BuildingTemplateLibrary::Entry& entry) {
  ClearExisting();
  if (!svgTemplate) return;
  // Drawings and positions are paired by index; with three drawings and two positions the third is
  // left out.
  const int count = std::min(entry.uiSvgReferences.Count(), entry.uiSvgPositions.Count());
  for (int i = 0; i < count; ++i) {
    // A graphic draws a few parts of a drawing; the rest go to further copies.
    for (int start = 0;;) {
      const Ref<UISvg> graphic = Instantiate(svgTemplate, svgTemplate->node()->Parent());
      graphic->node()->SetActive(true);
      int firstLeftOut = 0;
      const bool whole = graphic->SetSvgReference(entry.uiSvgReferences[i], start, firstLeftOut);
      if (const Ref<UiRect> rect = graphic->GetComponent<UiRect>()) rect->SetAnchoredPosition(entry.uiSvgPositions[i]);
      instantiatedGraphics.Add(graphic);
      // A copy that gets no further than its start would repeat forever, so the loop ends there
      // too.
      if (whole || firstLeftOut <= start) break;
      start = firstLeftOut;
    }
  }
}

void BuildingTemplateUIContainer::ClearExisting() {
  if (svgTemplate) svgTemplate->node()->SetActive(false);
  for (const Ref<UISvg>& graphic : instantiatedGraphics) {
    if (graphic) DestroyNow(graphic->node());
  }
  instantiatedGraphics.Clear();
}

void BuildingTemplateUIContainer::Tick() {
  // The timer starts at the largest float, so nothing moves until Wobble() sets it to 0. It is
  // tested before it advances: with curves ending at 0.5, a step from 0.49 to 0.51 is still
  // applied.
  if (wobbleTimer >= std::max(focusWobbleX.EndTime(), focusWobbleY.EndTime())) return;
  wobbleTimer += Time::Delta();
  if (wobbleTransform)
    wobbleTransform->SetLocalScale({focusWobbleX.Evaluate(wobbleTimer), focusWobbleY.Evaluate(wobbleTimer), 1});
}

}  // namespace HomeDesigner::Exterior
