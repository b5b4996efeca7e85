#pragma once

#include "engine/Engine.h"
#include "frame/KeloTemplateReference.h"

/// Puts the items of the plux puzzle below the middle of the screen, once.
class QAPluxPuzzleItemsLoader : public Behaviour {
 public:
  List<KeloTemplateReference> Items;

 protected:
  void OnFirstFrame() override;
};
