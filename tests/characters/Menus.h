/*
 * Builds expression bars for tests out of small node trees. A drag applier goes into an icon, one
 * icon into a page, and the page into a menu, which takes the page as its template and copies it.
 * Tests choose the icon settings and can then read back how the icons were spread over the copied
 * pages.
 */
#pragma once

#include "characters/CEDragApplier.h"
#include "characters/CEDragOrigin.h"
#include "characters/CEMenu.h"
#include "characters/CEMenuAnalyticsFacade.h"
#include "characters/CEMenuAudioFacade.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "frame/LocalAppMetrics.h"
#include "graphics/animation/UISvg.h"
#include "tests/characters/Faces.h"

/// The pieces of an expression bar, as content lays them out.
class Menus : public Faces {
 protected:
  Menus() { LocalAppMetrics::SetLocationLoadCount(4); }

  static Ref<UiRect> Rect(const std::string& name, Ref<Node> parent) {
    return Node::Create(name, parent)->AddComponent<UiRect>();
  }

  /// An applier, to be copied or used as it is.
  static Ref<CEDragApplier> MakeApplier(Ref<Node> parent) {
    // Position, scale and tilt each get a node of their own, one inside the other, so that
    // changing one leaves the values of the others alone.
    Ref<UiRect> position = Rect("Applier", parent);
    Ref<Node> scale = Node::Create("Scale", position->node());
    Ref<Node> tilt = Node::Create("Tilt", scale);
    Ref<UISvg> sprite = Node::Create("Sprite", tilt)->AddComponent<UISvg>();
    return position->node()->AddComponent<CEDragApplier>([&](CEDragApplier& applier) {
      applier.PositionTransform = position;
      applier.ScaleTransform = scale;
      applier.TiltTransform = tilt;
      applier.SpriteImage = sprite;
    });
  }

  static void MakeIcon(Ref<Node> page) {
    Ref<UiRect> slot = Rect("Icon", page);
    Ref<UiRect> hider = Rect("Hider", slot->node());
    // The image and the applier lie under the stretching node, while the dashed line is its
    // sibling: it goes with the hider but does not stretch.
    Ref<UiRect> mover = Rect("Stretch", hider->node());
    Ref<UISvg> image = Node::Create("Image", mover->node())->AddComponent<UISvg>();
    Ref<UiRect> dash = Rect("Dash", hider->node());
    Ref<CEDragApplier> applier = MakeApplier(mover->node());
    slot->node()->AddComponent<CEDragOrigin>([&](CEDragOrigin& icon) {
      icon.Hider = hider;
      icon.ConnectedDragMover = mover;
      icon.DragRect = slot;
      icon.TargetImage = image;
      icon.DashedLine = dash;
      icon.DragApplierTemplate = applier;
    });
  }

  /// A bar with these icons, each showing `Happy`'s mouth drawing.
  Ref<CEMenu> MakeMenu(const List<CEMenu::ExpressionIconConfig>& icons, Ref<Node> parent = {}) {
    Ref<UiRect> root = Rect("Menu", parent);
    root->node()->AddComponent<CEMenuAnalyticsFacade>();
    root->node()->AddComponent<CEMenuAudioFacade>();
    Ref<UiRect> page = Rect("Page", root->node());
    // A single icon is enough, as the page serves as the template for every page and its icon as
    // the pattern for the rest.
    MakeIcon(page->node());
    Ref<UiImage> dot = Node::Create("Dot", root->node())->AddComponent<UiImage>();
    return root->node()->AddComponent<CEMenu>([&](CEMenu& menu) {
      menu.Mover = root;
      menu.OpenButton = Rect("Open", root->node());
      menu.CloseButton = Rect("Close", root->node());
      menu.PackPanelTemplate = page;
      menu.PageIndicatorTemplate = dot;
      menu.EmojiConfigs = icons;
      menu.ResetIconConfig = {Drawing("mouth#0"), CharacterExpression::Neutral, ""};
    });
  }

  static List<CEMenu::ExpressionIconConfig> Icons(int count, const std::string& flag = "") {
    List<CEMenu::ExpressionIconConfig> icons;
    for (int i = 0; i < count; ++i) {
      // Expressions run from 6 to 25 and then repeat, so icon 20 has 6 again. The flag goes to the
      // last two: of five icons, numbers 3 and 4. With one or two icons, all have it.
      icons.Add({Drawing("mouth#2"), static_cast<CharacterExpression>(6 + i % 20), i >= count - 2 ? flag : ""});
    }
    return icons;
  }

  /// The pages as built: the number of icons of each, the reset icon included.
  static std::string Pages(Ref<CEMenu> menu) {
    std::string pages;
    for (Ref<Node> child : menu->transform()->Children()) {
      // The template itself is named "Page" and is passed over; only its copies count.
      if (child->Name != "Page(Clone)") continue;
      // Icons on inactive pages count too. Pages of 8 and 3 icons give "8 3 ", with a space after
      // the last.
      pages += fmt::format("{} ", child->GetComponentsInChildren<CEDragOrigin>(Search::IncludeInactive).Count());
    }
    return pages;
  }
};
