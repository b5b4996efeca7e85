/*
 * Links a button to a computer and a printer: each late tick compares the computer's frame and the
 * printer's stock with isHidden, and a tap spawns the template of the current page. Without a
 * printer both do nothing.
 */
#include "machines/PrinterButton.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(PrinterButton, Behaviour, Computer, Printer, PaperTemplates, hideTransforms);

void PrinterButton::OnActivate() {
  Button = GetComponent<EffectObject>();
  if (Button) Button->StatelessTappable.OnTapped.Add(this, &PrinterButton::PrintPaper);
}

void PrinterButton::OnDeactivate() {
  if (Button) Button->StatelessTappable.OnTapped.Remove(this, &PrinterButton::PrintPaper);
}

void PrinterButton::OnFirstFrame() {
  if (Printer && Printer->SpawnerComponent.SpawnObjectTemplateReferences.Count() > 0) {
    Log::Error("{} is connected to {} but has its own spawnobjects, please clear those variables!", Printer->NodeName(),
               NodeName());
  }
}

int PrinterButton::Page() const { return Computer ? Computer->StepTappable.CurrentFrame : 0; }

void PrinterButton::LateTick() {
  if (!Printer) return;
  const bool empty = Printer->SpawnerComponent.GetNumberOfObjects() == 0;
  // With stock left, SetHidden runs only on a change; page 0 while already hidden matches neither
  // branch.
  if ((!isHidden && Page() == 0) || empty) {
    SetHidden(true);
  } else if (isHidden && Page() > 0) {
    SetHidden(false);
  }
}

void PrinterButton::SetHidden(bool hidden) {
  isHidden = hidden;
  if (Button) Button->StatelessTappable.MyEnabled = !hidden;
  for (Ref<Node> shown : hideTransforms) {
    if (shown) shown->SetActive(!hidden);
  }
}

void PrinterButton::PrintPaper() {
  if (!Printer || Page() == 0 || !PaperTemplates.HasIndex(Page() - 1)) return;
  ObjectSpawner& spawner = Printer->SpawnerComponent;
  // Page 3 takes entry 2. The printer's whole list is replaced, so a list of its own would be
  // lost; OnFirstFrame reports one.
  spawner.SpawnObjectTemplateReferences = {PaperTemplates[Page() - 1]};
  spawner.SpawnObject();
}
