/*
 * Runs a vessel for liquid: filling and emptying it, boiling it on heat, catching a creature in
 * it, and drinking or pouring from it while it is held. Filling goes through Fill into the Liquid,
 * and a boil ends in the Liquid's reaction, which calls Empty back. OnHold looks for taps, mouths
 * and other vessels in shared lists and tilts the vessel at a new contact with a mouth or vessel;
 * TryPour acts once the tilt is reached and the contact has lasted. The time in lastTimeFilled_
 * spaces these transfers out.
 */
#include "food/LiquidContainer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "food/CookingArea.h"
#include "food/LiquidManager.h"
#include "food/LiquidSource.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ResourcePackageWater.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/Mouth.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(LiquidContainer, KeloComponent, Enabled, Infinite, Unfillable, Drinkable, CanFillOthers, ShowParticles,
         CanFish, FillAngle, FishedItemPosition, FishedItemParent, SpriteRend, MeshComponent, DefaultLiquidAttachment,
         MouthDetectionArea, PouringArea, PouringAreaMirrored, LiquidComponent);
PERSIST(LiquidContainer::SerializableLiquidContainer, void, SerializableLiquidContainer, serializableLiquid, UnFillable,
        HasBeenDrunkFrom);

namespace {

constexpr float kTiltTime = 0.75f;  ///< Seconds, to the fill angle.
constexpr float kEaseBackTime = 0.3f;
constexpr float kReleaseTurnTime = 0.7f;
constexpr float kAngleTolerance = 0.5f;  ///< Degrees.
constexpr float kSplashZ = -2;

bool AlmostEqualAngles(float a, float b) { return std::abs(DeltaAngle(a, b)) <= kAngleTolerance; }

void PlayAt(Ref<SoundClip> clip, Ref<Node> emitter) {
  if (clip) AudioManager::Play(AudioParams::Create(clip, emitter));
}

}  // namespace

// Keeps hold of the first candidate touched and times the contact from that moment; others are
// ignored until that one is reported as no longer touched. If B is tested before A in the call
// where A lets go, B is picked up only at the next call. Untouched candidates have to be reported
// too, or a lost target would stay.
template <class T>
void LiquidContainer::Aim<T>::Note(Ref<T> candidate, bool touched) {
  if (touched) {
    touching = true;
    if (target) return;
    isNew = true;
    target = candidate;
    since = Time::Now();
  } else if (target == candidate) {
    target = {};
  }
}

// Life.

void LiquidContainer::OnCreate(Ref<ComponentContainer> container) {
  itemOwner_ = container.As<Item>();
  if (!SubComponents.Contains(&LiquidComponent)) SubComponents.Add(&LiquidComponent);
  if (MeshComponent) {
    mySVGMeshInterface_ = MeshComponent->GetComponent<SvgMeshInterface>();
    if (mySVGMeshInterface_) mySVGMeshInterface_->UpdateTransparencyShader(/*transparent=*/true, /*setUnlit=*/false);
  }
  KeloComponent::OnCreate(container);
}

void LiquidContainer::OnActivate() {
  // OnDeactivate makes the same test, so Enabled must not be switched off between the two, or the
  // vessel would stay in the list with its callbacks attached.
  if (!Enabled) return;
  LiquidContainers.Add(this);
  if (itemOwner_ && itemOwner_->TouchParser) itemOwner_->TouchParser->OnPick.Add(this, &LiquidContainer::OnHeldInHand);
  if (mySVGMeshInterface_) mySVGMeshInterface_->OnUpdatedShader.Add(this, &LiquidContainer::UpdateSVGMeshInterface);
}

void LiquidContainer::OnDeactivate() {
  if (!Enabled) return;
  LiquidContainers.Remove(this);
  if (itemOwner_ && itemOwner_->TouchParser) {
    itemOwner_->TouchParser->OnPick.Remove(this, &LiquidContainer::OnHeldInHand);
  }
  if (mySVGMeshInterface_) mySVGMeshInterface_->OnUpdatedShader.Remove(this, &LiquidContainer::UpdateSVGMeshInterface);
}

void LiquidContainer::OnFirstFrame() {
  if (!Enabled) return;
  if (HasBeenDrunkFrom && DefaultLiquidAttachment) DefaultLiquidAttachment->SetActive(false);
  // Runs before the test for contents, since it empties a vessel whose liquid is already reacting.
  LiquidComponent.OnFirstFrame();
  if (Filled()) {
    SetRendererEnabled(true);
    ColorLiquid(LiquidComponent.LiquidColor);
  } else {
    Empty();
  }
  ReportSetUpFaults();
  if (CanFish && FishedItemParent) FindFishedItem();
  if (itemOwner_ && itemOwner_->ScaleComponent.Enabled && itemOwner_->ScaleComponent.ScaleTransform) {
    resetAngle_ = itemOwner_->ScaleComponent.ScaleTransform->LocalEulerAngles().z;
  }
}

void LiquidContainer::ReportSetUpFaults() const {
  const std::string& name = MyTransform ? MyTransform->Name : std::string();
  if (CanFillOthers && !PouringArea) Log::Error("{} is marked as CanFillOthers but is missing a PouringArea", name);
  const bool mirrors = itemOwner_ && (itemOwner_->MirrorWhenHeldInHand != PlaysetObject::MirrorInHand::None ||
                                      itemOwner_->Drag.MirrorInDragDirection != Draggable::MirrorDirection::Nope);
  if (mirrors && CanFillOthers && !PouringAreaMirrored) {
    Log::Error("{} is marked as CanFillOthers but is missing a MirroredPouringArea", name);
  }
  if (CanFish && !FishedItemParent) Log::Error("{} is missing it's Fished Item Parent!", name);
}

void LiquidContainer::FindFishedItem() {
  for (Ref<Item> item : FishedItemParent->GetComponentsInChildren<Item>()) {
    if (item->node() == FishedItemParent) continue;
    fishedItem = item;
    break;
  }
  if (!fishedItem) return;
  KeepWaterForCreature();
  if (Filled()) return;
  Liquid water;
  water.ClearAmount = 1;
  AddLiquid(water);
}

// Infinite makes Boil and an unforced Empty do nothing, so the creature's water can't be drunk,
// poured off or boiled away. FillAndFish puts the old value back; a second call before that would
// store true as the old value.
void LiquidContainer::KeepWaterForCreature() {
  oldInfinite_ = Infinite;
  Infinite = true;
}

void LiquidContainer::OnDestroyed() {
  rotateRoutine_ = {};
  boilRoutine_ = {};
  LiquidComponent.OnDestroyed();
}

void LiquidContainer::OnHeldInHand(const VTouch& /*touch*/, bool /*inside*/) {
  if (Filled()) LiquidComponent.UpdateAllParticles();
}

void LiquidContainer::UpdateSVGMeshInterface() {
  if (mySVGMeshInterface_) mySVGMeshInterface_->SetColor(LiquidComponent.LiquidColor);
}

// Showing.

void LiquidContainer::ColorLiquid(Color color) {
  if (SpriteRend) SpriteRend->Tint = color;
  if (mySVGMeshInterface_) mySVGMeshInterface_->SetColor(color);
}

void LiquidContainer::SetRendererEnabled(bool enabled) {
  if (SpriteRend) SpriteRend->SetEnabled(enabled);
  if (MeshComponent) {
    if (const auto renderer = MeshComponent->GetMeshRenderer()) renderer->SetEnabled(enabled);
  }
}

// Filling and emptying.

void LiquidContainer::AddLiquid(Liquid& liquid, bool silently) {
  if (Unfillable) return;
  Fill(liquid, silently);
  // FillAndFish calls Fill directly and so starts no boil; a path that should heat the liquid has
  // to come through here.
  if (StandsOnHeat()) Boil();
}

void LiquidContainer::Fill(Liquid& liquid, bool silently) {
  SetRendererEnabled(true);
  LiquidComponent.Add(liquid);
  ColorLiquid(LiquidComponent.LiquidColor);
  // A vessel under a tap is filled again and again, so a new sound waits until the last one has
  // ended. Parameters that have no source count as still sounding.
  const bool soundIsFree =
      !pouringAudioParams_ || (pouringAudioParams_->Source && !pouringAudioParams_->Source->IsPlaying());
  if (!silently && soundIsFree) {
    if (const auto general = ResourcePackageGeneral::Instance(); general && general->Sfx_PourLiquid) {
      pouringAudioParams_ = AudioParams::Create(general->Sfx_PourLiquid, MyTransform);
      AudioManager::Play(pouringAudioParams_);
    }
  }
  lastTimeFilled_ = Time::Now();
  OnFilled.Raise();
}

// The heat comes from a parent, either a cooking surface or a cooking container, and it has to be
// switched on. A vessel that isn't an item is never heated.
bool LiquidContainer::StandsOnHeat() const {
  if (!itemOwner_) return false;
  const auto surface = itemOwner_->GetComponentInParent<VudizSurface>();
  if (surface && surface->Is(VudizSurface::SurfaceType::CookingSurface) && surface->CookingOn) return true;
  const auto container = itemOwner_->GetComponentInParent<Container>();
  return container && container->IsCookingContainer && container->CookingOn;
}

// Leaves an infinite vessel as it is unless forced, as Liquid does at the end of a reaction. An
// emptying that goes through marks the vessel as drunk from, even the one in OnFirstFrame for a
// vessel that starts out empty.
void LiquidContainer::Empty(bool despiteInfinite) {
  if (Infinite && !despiteInfinite) return;
  HasBeenDrunkFrom = true;
  if (DefaultLiquidAttachment) DefaultLiquidAttachment->SetActive(false);
  SetRendererEnabled(false);
  LiquidComponent.Clear();
  if (spawnedParticles) VimoDestroyer::Destroy(spawnedParticles->node());
  OnEmpty.Raise();
}

void LiquidContainer::FillAndFish(Liquid& liquid, const List<KeloTemplateReference>& fishableTemplateReferences) {
  if (!Enabled || !itemOwner_ || fishableTemplateReferences.Empty()) return;
  if (CanFish && fishedItem) {
    // Restored first, since Empty does nothing while Infinite is still set for the creature. A
    // vessel that was infinite before the catch keeps its liquid.
    Infinite = oldInfinite_;
    Empty();
    VimoDestroyer::Destroy(fishedItem->node());
    fishedItem = {};
    return;  // The creature swims off, and takes its water along.
  }
  if (CanFish && FishedItemPosition && FishedItemParent) {
    const auto creature = fishableTemplateReferences[Random::Int(0, fishableTemplateReferences.Count())];
    if (!Catch(creature)) return;
  }
  Fill(liquid, /*silently=*/false);
}

bool LiquidContainer::Catch(const KeloTemplateReference& creature) {
  if (const auto water = ResourcePackageWater::Instance()) {
    PlayAt(water->JarFill, MyTransform);
    if (water->PfxWaterPoof) {
      const Ref<Node> splash = Instantiate(water->PfxWaterPoof, FishedItemPosition->Position());
      splash->SetParent(MyTransform);
      CSTransform::SetLocalZ(splash, kSplashZ);
      if (const auto particles = splash->GetComponent<ParticleSystem>()) particles->Play();
    }
  }
  const Ref<Node> original = creature.GetTemplate();
  if (!original) return false;
  const Ref<Node> spawned =
      VimoExtensions::SpawnUniqueAt(original, FishedItemPosition->Position(), {1, 0, 0, 0}, creature.KeloTemplateGUID);
  fishedItem = spawned->GetComponent<Item>();
  if (fishedItem) fishedItem->DepthSorting.AttachToParentDepthSorter(FishedItemParent);
  KeepWaterForCreature();
  return true;
}

// Boiling.

void LiquidContainer::Boil() {
  if (!Filled() || Infinite || Unfillable) return;
  if (boilRoutine_.IsRunning()) return;  // A pot topped up on the heat goes on with the boil that it has.
  const auto manager = LiquidManager::Instance();
  if (!manager) return;
  boilRoutine_ = manager->StartCountedRoutine(BoilRoutine());
}

Routine LiquidContainer::BoilRoutine() {
  IsBoiling = true;
  const float start = Time::Now();
  // BoilTime is read anew in each frame while the start stays, so topping up changes the boil
  // under way: 2 seconds in, 1 smoke added to 3 clear cuts the 3 seconds to 2.25 and leaves 0.25.
  while (Time::Now() - start < LiquidComponent.BoilTime) {
    co_await NextFrame();
    if (IsDestroyed()) co_return;  // A pot that is gone boils no more.
  }
  LiquidComponent.React();
}

// Stops only the wait: once BoilRoutine has called React, the reaction runs in a routine of its
// own and goes on.
void LiquidContainer::StopBoil() {
  IsBoiling = false;
  if (const auto manager = LiquidManager::Instance()) manager->StopCountedRoutine(boilRoutine_);
  boilRoutine_ = {};
}

// Carrying and pouring.

void LiquidContainer::OnMove() {
  if (!Enabled || !itemOwner_) return;
  CookingArea::OnItemMoved(itemOwner_);
}

void LiquidContainer::OnHold() {
  if (!Enabled || !itemOwner_) return;
  // Only the flags that belong to a single call are reset. The target and its start time carry
  // over, as they tell how long the contact has lasted.
  mouth_.touching = mouth_.isNew = false;
  receiver_.touching = receiver_.isNew = false;
  // Taps come first: a fill sets lastTimeFilled_, which holds off both checks below, so a vessel
  // being filled doesn't pour in the same call.
  CheckForDispensers();
  Ref<CollisionArea> area = itemOwner_->ScaleComponent.Mirrored ? PouringAreaMirrored : PouringArea;
  if (!area) area = MouthDetectionArea;
  CheckForMouths(area);
  CheckForLiquidContainers(area);
  // Turning only at a new contact lets the tilt finish; a turn at each call would start it over.
  if (mouth_.isNew || receiver_.isNew) {
    TurnTo(itemOwner_->ScaleComponent.Mirrored ? -FillAngle : FillAngle, kTiltTime, /*inWorld=*/true);
  }
  if (!TryPour()) ResetRotations();
}

void LiquidContainer::OnRelease() {
  if (!Enabled || !itemOwner_) return;
  mouth_ = {};
  receiver_ = {};
  ResetAngle();
}

void LiquidContainer::CheckForDispensers() {
  if (Unfillable || Time::Now() - lastTimeFilled_ < TIME_BETWEEN_FILLS) return;
  // Walked from the end, so that RemoveAt shifts only entries already visited; the mouths and
  // vessels are walked the same way. The first tap touched ends the walk, so one call fills from
  // one tap at most.
  List<Ref<LiquidSource>>& sources = LiquidSource::AllLiquidSources;
  for (int i = sources.Count() - 1; i >= 0; --i) {
    const Ref<LiquidSource> source = sources[i];
    if (!source) {
      sources.RemoveAt(i);
      continue;
    }
    if (!source->ContainerArea || !MouthDetectionArea || source->DispensesIndependently) continue;
    if (!source->ContainerArea->Touches(MouthDetectionArea)) continue;
    source->TurnOn(/*temporarily=*/true);
    AddLiquid(source->LiquidComponent);
    return;
  }
}

void LiquidContainer::CheckForMouths(Ref<CollisionArea> area) {
  if (!Drinkable || !Filled() || Time::Now() - lastTimeFilled_ < TIME_BETWEEN_FILLS) return;
  List<Ref<Mouth>>& mouths = Mouth::AllMouths;
  for (int i = mouths.Count() - 1; i >= 0; --i) {
    const Ref<Mouth> mouth = mouths[i];
    if (!mouth) {
      mouths.RemoveAt(i);
      continue;
    }
    // A mouth without an area of its own is tested by its position. If the vessel has no area to
    // test with, the mouth counts as untouched, and Note is still told.
    bool touched = false;
    if (area)
      touched = mouth->MouthArea ? area->Touches(mouth->MouthArea) : area->Contains(mouth->transform()->Position());
    mouth_.Note(mouth, touched);
  }
}

void LiquidContainer::CheckForLiquidContainers(Ref<CollisionArea> area) {
  if (!CanFillOthers || !Filled() || Time::Now() - lastTimeFilled_ < TIME_TO_POUR) return;
  List<Ref<LiquidContainer>>& containers = LiquidContainers;
  for (int i = containers.Count() - 1; i >= 0; --i) {
    const Ref<LiquidContainer> other = containers[i];
    if (!other) {
      containers.RemoveAt(i);
      continue;
    }
    if (other == Ref<LiquidContainer>(this) || other->Unfillable) continue;
    receiver_.Note(other, area && other->MouthDetectionArea && area->Touches(other->MouthDetectionArea));
  }
}

// OnHold turns a mirrored vessel to -FillAngle, which is the same direction as 360 - FillAngle:
// for a FillAngle of 60, -60 and 300.
float LiquidContainer::PouringAngle() const {
  return itemOwner_->ScaleComponent.Mirrored ? 360 - FillAngle : FillAngle;
}

bool LiquidContainer::TryPour() {
  const Ref<Node> turned = itemOwner_->ScaleComponent.ScaleTransform;
  const bool tilted = turned && AlmostEqualAngles(turned->EulerAngles().z, PouringAngle());
  // A mouth goes before a vessel when both contacts have lasted. The contact is cleared
  // afterwards, so an infinite vessel has to wait the full time again before the next drink.
  if (tilted && mouth_.HasLasted(TIME_TO_DRINK)) {
    mouth_.target->ReactToDrinking(LiquidComponent);
    lastTimeFilled_ = Time::Now();
    if (!Infinite) Empty();
    mouth_ = {};
    return true;
  }
  if (tilted && receiver_.HasLasted(TIME_TO_POUR)) {
    // The receiver has to get the liquid before Empty clears it. An infinite vessel stays full, as
    // the unforced Empty does nothing there.
    receiver_.target->AddLiquid(LiquidComponent);
    Empty();
    lastTimeFilled_ = Time::Now();
    receiver_ = {};
    return true;
  }
  return false;
}

void LiquidContainer::ResetRotations() {
  if (mouth_.touching || receiver_.touching || !rotateRoutine_) return;
  mouth_ = {};
  receiver_ = {};
  TurnTo(resetAngle_, kEaseBackTime, /*inWorld=*/false);
}

void LiquidContainer::ResetAngle() { TurnTo(resetAngle_, kReleaseTurnTime, /*inWorld=*/false); }

// The last turn is stopped first, or two routines would pull at the same angle. Tilts are given in
// world space, which TryPour measures in, and turns back in local space, where resetAngle_ was
// read.
void LiquidContainer::TurnTo(float angle, float seconds, bool inWorld) {
  itemOwner_->StopCountedRoutine(rotateRoutine_);
  rotateRoutine_ =
      itemOwner_->StartCountedRoutine(itemOwner_->LerpAngle(angle, seconds, inWorld, /*rotateScaleTransform=*/true));
}

// Saving.

void LiquidContainer::SerializableLiquidContainer::Save(const LiquidContainer& container) {
  UnFillable = container.Unfillable;
  HasBeenDrunkFrom = container.HasBeenDrunkFrom;
  serializableLiquid.Save(container.LiquidComponent);
}

// Sets the data and not the look: OnFirstFrame is what shows or hides the liquid and its
// attachment by these values.
void LiquidContainer::SerializableLiquidContainer::Load(LiquidContainer& container) const {
  container.Unfillable = UnFillable;
  container.HasBeenDrunkFrom = HasBeenDrunkFrom;
  serializableLiquid.Load(container.LiquidComponent);
}
