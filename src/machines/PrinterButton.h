#pragma once

#include "frame/KeloTemplateReference.h"

class EffectObject;
class Item;

/// The print button of an office computer: it prints the paper of the page that the computer shows, and hides while
/// the computer is off or the printer is empty.
class PrinterButton : public Behaviour {
 public:
  Ref<EffectObject> Computer;  ///< Its step tappable pages; frame 0 is off.
  Ref<Item> Printer;
  List<KeloTemplateReference> PaperTemplates;  ///< Entry i for page i + 1.
  List<Ref<Node>> hideTransforms;              ///< Shown only while the button can be used.

  bool IsHidden() const { return isHidden; }
  void SetHidden(bool hidden);
  void PrintPaper();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void LateTick() override;
  int Page() const;

  bool isHidden = false;
  Ref<EffectObject> Button;
};
