#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Sets the rectangles of its node's active children in a row or a column. They keep their sizes.
class UiLayoutGroup : public Component {
 public:
  enum class Flow { Horizontal, Vertical };

  Flow Direction = Flow::Horizontal;
  Anchor ChildAlignment = Anchor::MiddleCenter;
  float Spacing = 0;
  int PaddingLeft = 0;
  int PaddingRight = 0;
  int PaddingTop = 0;
  int PaddingBottom = 0;
  bool FitToChildren = false;  ///< Makes its own rectangle just long enough for them.

  /// `UiRect::LayOut` calls this.
  void Arrange();
};

}  // namespace engine
