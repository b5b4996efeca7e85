#pragma once

#include "kit/view/KeloUITouchManager.h"
#include "placement/TouchInputParser.h"

/// A parser that competes only for fingers that come down on a responding view.
class VimoUITouchInputParser : public TouchInputParser {
 public:
  KeloUITouchManager touchManager;

  void MyTouchTest(VTouch& touch) override;
};
