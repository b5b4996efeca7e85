#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

class EffectObject;
class Item;
class PlaysetObject;
class TouchInputParser;
class VudizSurface;
struct VTouch;

/// An office copier: with its lid open, whatever is laid on the glass comes out of the paper tray at a tap. A drawing
/// comes out as the same drawing, a person or an animal as a printed one, and an empty glass as a blank sheet.
class CopyingMachine : public ComponentContainer {
 public:
  /// The sheets by what lies on the glass.
  enum PaperTemplate { Blank, PlainA, PlainB, CharacterSheet, PetSheet, kPaperTemplates };

  Ref<TouchInputParser> TouchParser;  ///< By default the one on the copier.
  TappableObject Tappable;
  Ref<VudizSurface> Surface;  ///< The glass: what lies on it is its transform's child.
  Ref<EffectObject> Lid;      ///< On while open: only then does the machine copy.
  Ref<Item> PaperSpawner;     ///< The paper tray.
  List<KeloTemplateReference> PaperTemplates = List<KeloTemplateReference>(kPaperTemplates);
  Ref<Node> Display;  ///< Lit while the lid is open.

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void SyncLoadStateWhenInstantiated() override;
  void ManagedTick() override;

  void OnRelease(const VTouch& touch, bool inside);
  void PostSpawendPaper(Ref<Item> item);
  void OnWillSaveVudiz(bool pauseSaving);

  /// What lies on the glass, in hierarchy order.
  List<Ref<PlaysetObject>> ObjectsOnGlass() const;
  /// The template of the object, whether placed in a scene or made in play.
  static std::string TemplateGUID(const ComponentContainer& object);

 private:
  bool LidIsOpen() const;
  void SpawnSheet(const KeloTemplateReference& sheet);
  void ShowLid(bool open);

  bool prevLidStateOff = true;
};
