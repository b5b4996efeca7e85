/*
 * Gives out a sheet that depends on what lies on the glass when the machine is released with its
 * lid open. The chosen template goes into the first slot of the paper spawner, which then makes
 * the sheet. Each managed tick follows the lid's state and passes it on to the display, the
 * spawner and the glass.
 */
#include "rides/CopyingMachine.h"

#include "characters/Character.h"
#include "engine/physics/Collider.h"
#include "frame/BehaviourUpdater.h"
#include "frame/TemplatePathLookup.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

DESCRIBE(CopyingMachine, ComponentContainer, TouchParser, Tappable, Surface, Lid, PaperSpawner, PaperTemplates,
         Display);

namespace {

// The paper has to be an Item whose Tappable is off. A tagged sheet that is switched on does not
// count, and alone on the glass it leads to one of the plain sheets.
bool IsCopyablePaper(const PlaysetObject& object) {
  if (!object.TagBehaviour || !object.TagBehaviour->Tags.Contains(Tag::CopyablePaper)) return false;
  const auto* item = dynamic_cast<const Item*>(&object);
  return item && !item->Tappable.IsOn();
}

}  // namespace

void CopyingMachine::OnCreate() {
  AddParts(Tappable);
  ComponentContainer::OnCreate();
  if (!TouchParser) TouchParser = GetComponent<TouchInputParser>();
}

void CopyingMachine::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add(this, &CopyingMachine::OnWillSaveVudiz);
  if (TouchParser) TouchParser->OnRelease.Add(this, &CopyingMachine::OnRelease);
  Tappable.OnActivate(TouchParser);
  // A lid that is already open on activation counts as just opened, so the next tick lights the
  // display and animates the spawner.
  prevLidStateOff = true;
}

void CopyingMachine::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Remove(this, &CopyingMachine::OnWillSaveVudiz);
  if (TouchParser) TouchParser->OnRelease.Remove(this, &CopyingMachine::OnRelease);
  Tappable.OnDeactivate();
}

void CopyingMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (Tappable.Enabled) Tappable.OnFirstFrame();
}

void CopyingMachine::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

void CopyingMachine::OnWillSaveVudiz(bool /*pauseSaving*/) { StopCountedRoutines(); }

bool CopyingMachine::LidIsOpen() const { return Lid && Lid->Tappable.IsOn(); }

List<Ref<PlaysetObject>> CopyingMachine::ObjectsOnGlass() const {
  if (!Surface) return {};
  return Surface->GetComponentsInChildren<PlaysetObject>();
}

std::string CopyingMachine::TemplateGUID(const ComponentContainer& object) {
  // An instantiated object carries its template's GUID in its save state; for others the GUID is
  // looked up by their own ID.
  const SaveState& identity = object.MySaveState;
  return identity.Instantiated ? identity.TemplateGUID : TemplatePathLookup::GetGUID(identity.MyID);
}

void CopyingMachine::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (!PaperSpawner || !LidIsOpen()) return;
  const List<Ref<PlaysetObject>> onGlass = ObjectsOnGlass();
  if (onGlass.Empty()) return SpawnSheet(PaperTemplates[Blank]);
  const auto any = [&](auto test) { return std::ranges::any_of(onGlass, test); };
  // The tests run in order of rank: a character beats a pet, and a pet beats paper, so a character
  // and a sheet on the glass together give the character sheet.
  if (any([](Ref<PlaysetObject> object) { return object.Is<Character>(); })) {
    return SpawnSheet(PaperTemplates[CharacterSheet]);
  }
  if (any([](Ref<PlaysetObject> object) { return object.Is<Pet>(); })) return SpawnSheet(PaperTemplates[PetSheet]);

  ObjectSpawner& spawner = PaperSpawner->SpawnerComponent;
  bool foundPaper = false;
  for (Ref<PlaysetObject> object : onGlass) {
    if (!IsCopyablePaper(*object)) continue;
    if (spawner.SpawnObjectTemplateReferences.Empty()) spawner.SpawnObjectTemplateReferences.Add({});
    // Each match overwrites the same slot, so with several papers on the glass the last one found
    // is copied, and the single SpawnObject after the loop makes one sheet.
    spawner.SpawnObjectTemplateReferences[0] = KeloTemplateReference(TemplateGUID(*object));
    spawner.OnSpawnedItem.Add(this, &CopyingMachine::PostSpawendPaper);
    foundPaper = true;
  }
  if (foundPaper) return spawner.SpawnObject();
  SpawnSheet(PaperTemplates[Random::Int(0, 2) == 0 ? PlainA : PlainB]);
}

void CopyingMachine::SpawnSheet(const KeloTemplateReference& sheet) {
  ObjectSpawner& spawner = PaperSpawner->SpawnerComponent;
  // Slot 0 has to exist before it can be assigned, and a spawner may start with an empty list.
  if (spawner.SpawnObjectTemplateReferences.Empty()) spawner.SpawnObjectTemplateReferences.Add({});
  spawner.SpawnObjectTemplateReferences[0] = sheet;
  spawner.SpawnObject();
}

/// A copy comes out as the paper was when it was copied: face up.
void CopyingMachine::PostSpawendPaper(Ref<Item> item) {
  if (item) item->Tappable.State = TappableObject::StateEnum::Off;
  // Lets go of the spawner again, so that a sheet made later by other means keeps its own state.
  if (PaperSpawner) PaperSpawner->SpawnerComponent.OnSpawnedItem.Remove(this, &CopyingMachine::PostSpawendPaper);
}

void CopyingMachine::ManagedTick() {
  Tappable.Tick(Time::Delta());
  const bool open = LidIsOpen();
  // Runs only on the tick when the lid opens; prevLidStateOff is updated further down, after both
  // branches have read it.
  if (open && prevLidStateOff) {
    if (Display) Display->SetActive(true);
    if (PaperSpawner) PaperSpawner->SpawnerComponent.TryAnimate();
  } else if (!open && (!prevLidStateOff || (Display && Display->IsActiveSelf()))) {
    if (Display) Display->SetActive(false);
  }
  ShowLid(open);
  prevLidStateOff = !open;
  // The lid's Tappable is enabled only while nothing is attached to the glass.
  if (Lid && Surface) Lid->Tappable.MyEnabled = Surface->transform()->ChildCount() == 0;
}

/// The tray gives out sheets, and the glass takes things, only while the lid is open. The tray's spawner stays
/// enabled, since its count is saved only then: the machine stops it from spawning instead.
void CopyingMachine::ShowLid(bool open) {
  if (PaperSpawner) {
    ObjectSpawner& spawner = PaperSpawner->SpawnerComponent;
    spawner.SpawnOnTap = open && !spawner.SpawnObjectTemplateReferences.Empty();  // Until a sheet is chosen, none.
  }
  if (!Surface) return;
  Surface->SetIsEnabled(open);
  // The collider is switched along with the surface, so that a closed glass does not go on
  // catching touches.
  if (Ref<Collider> glass = Surface->GetComponent<Collider>()) glass->SetEnabled(open);
}
