/*
 * Turns landings on a surface into stain decals, or into spawned items on every second landing if
 * a spawner is set. The surface's landing event leads to OnShouldCreateStain, which filters by
 * kind and picks between the two. CreateStain can also be called directly; it builds the decal in
 * this node's local space, adds a splash and a sound, and hands the decal to `StainReceiver`. The
 * record carries the receiver's placed decals through saving and loading.
 */
#include "objects/StainMaker.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "objects/Item.h"
#include "objects/StainSettings.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"

DESCRIBE(StainMaker, ComponentContainer, StainSurface, SaveStains, StainReceiver, SpawnFlags, UseTheseStains, Colors,
         ItemSpawner, SetPitchBasedOnSize, OnStainSound);
PERSIST(StainMaker::SerializableStainMaker, ComponentContainer::SerializableBaseCC, SerializableStainMaker,
        PlacedStainDecals);

constexpr float kStainSpread = 1.2f;  ///< Its width over that of what made it.
constexpr float kStainHeight = 0.4f;
constexpr float kStainOpacity = 0.8f;
constexpr float kStainDropAfterFall = 0.15f;

void StainMaker::OnCreate() {
  StainSurface->MyStainMaker = this;
  // The parts are added before the base OnCreate, so that they are in place when it runs.
  AddParts(StainReceiver, OnStainSound);
  ComponentContainer::OnCreate();
}

void StainMaker::OnActivate() {
  if (UseTheseStains) StainSurface->OnObjectLandedOnThis.Add(this, &StainMaker::OnShouldCreateStain);
  StainReceiver.OnActivate();
}

void StainMaker::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StainReceiver.OnFirstFrame();
}

void StainMaker::OnDeactivate() {
  // Removed whatever `UseTheseStains` says now, so clearing that flag while active leaves no
  // handler behind.
  if (StainSurface) StainSurface->OnObjectLandedOnThis.Remove(this, &StainMaker::OnShouldCreateStain);
  StainReceiver.OnDeactivate();
}

Shared<ComponentContainer::SerializableInternalCC> StainMaker::ConstructSerializableObject() {
  return MakeShared<SerializableStainMaker>();
}

float StainMaker::GetPitchBasedOnSize(const PlaysetObject& object) {
  // Bigger objects sound lower: a width of 0.5 gives a pitch of 2, and a width of 2.5 gives 1.
  return 2.25f - 0.5f * object.GroundBox()->GetWidth();
}

bool StainMaker::StainsFor(Ref<Item> item) const {
  // Null, which is also what a landed object that is no Item becomes, leaves no stain.
  return item && SpawnFlagsContains(item.Is<Pet>() ? SpawnForAttachFlag::Pets : SpawnForAttachFlag::Items);
}

void StainMaker::OnShouldCreateStain(Ref<PlaysetObject> landed) {
  const auto item = landed.As<Item>();
  if (!StainsFor(item)) return;
  // Without a spawner this is always true. With one it alternates from false: the first landing
  // stains, the second spawns, the third stains. Landings that StainsFor turns down do not use up
  // a turn.
  lastTimeWasStain_ = !ItemSpawner || !lastTimeWasStain_;
  if (lastTimeWasStain_) return CreateStain(item, false);

  ObjectSpawner& spawner = ItemSpawner->SpawnerComponent;
  if (PlayRandomClip* sound = spawner.SpawnAudio.Find(); sound && SetPitchBasedOnSize) {
    // Set before SpawnObject, so that the spawn sound can use it.
    sound->Parameters.Pitch = GetPitchBasedOnSize(*item);
  }
  const Vec2 foot = item->GroundBox()->GetBottomCenterVudizPoint();
  // Only x and y move to the item's foot; the spawn point keeps its depth.
  CSTransform::SetXAndY(spawner.SpawnTransform, foot.x, foot.y);
  spawner.SpawnObject();
}

void StainMaker::CreateStain(Ref<Item> item, bool didFall, Ref<SoundClip> clip) {
  if (!StainsFor(item) || !StainReceiver.Enabled) return;
  if (clip) AudioManager::Play(AudioParams::Create(clip, item->transform()));

  Decals::Decal decal;
  decal.spriteIndex = Extensions::GetRandomIndex(StainSettings::Instance()->DefaultSprites);
  decal.rotation = Random::Int(0, 4);
  decal.size = {0, 0, kStainSpread * item->GroundBox()->GetVudizWidth(), kStainHeight};
  // An odd rotation lays the decal on its side, so its sides are swapped. For an item 2 wide the
  // size is 2.4 by 0.4, and 0.4 by 2.4 after the swap.
  if (decal.rotation % 2 == 1) std::swap(decal.size.width, decal.size.height);
  decal.position = transform()->InverseTransformPoint(WithZ(item->GroundBox()->GetBottomCenterVudizPoint()));
  // The depth comes from the receiver's node rather than from the item, converted to the same
  // local space as x and y.
  decal.position.z = transform()->InverseTransformPoint(StainReceiver.StainDepthTransform->Position()).z;
  if (didFall) decal.position.y -= kStainDropAfterFall;

  Splash(*item, XY(decal.position));
  // Only the alpha is scaled; the splash takes its colour without this factor.
  decal.color = PickColor(*item) * Color(1, 1, 1, kStainOpacity);
  if (SetPitchBasedOnSize) OnStainSound.Parameters.Pitch = GetPitchBasedOnSize(*item);
  OnStainSound.Play();
  StainReceiver.AddStain(decal);
}

Color StainMaker::PickColor(const Item& item) const {
  // With `UseTheseStains` each call draws anew from `Colors`; otherwise the colour is the item's
  // own.
  return UseTheseStains ? Extensions::GetRandom(Colors) : item.Trashable.FoodPrimary;
}

void StainMaker::Splash(const Item& item, Vec2 localPosition) const {
  const Ref<Node> original = StainSettings::Instance()->Particles->node();
  // Back from the decal's local space to the world, so the splash includes any drop after a fall.
  const Vec3 position = transform()->TransformPoint(WithZ(localPosition));
  Ref<Node> splash = VimoExtensions::SpawnUniqueAt(original, position, original->Rotation());
  splash->SetParent(StainReceiver.StainDepthTransform);
  // Set last, so it replaces the depth from the conversion with one 0.1 below the item's z.
  CSTransform::SetZ(splash, item.transform()->Position().z - 0.1f);
  splash->GetComponent<ParticleSystem>()->StartColor = PickColor(item);
}

Shared<ComponentContainer::SerializableInternalCC> StainMaker::SerializableStainMaker::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableStainMaker>(target);
  copy->PlacedStainDecals = PlacedStainDecals;
  // The base fills in the same copy, so that the decals and the base fields end up in one record.
  return SerializableBaseCC::Clone(copy);
}

void StainMaker::SerializableStainMaker::Save() {
  const auto& maker = Live<StainMaker>();
  // With `SaveStains` off an empty list is written, so loading that record leaves no stains.
  PlacedStainDecals = maker.SaveStains ? maker.StainReceiver.PlacedDecals : List<Decals::Decal>();
  SerializableBaseCC::Save();
}

void StainMaker::SerializableStainMaker::Load() {
  auto& maker = Live<StainMaker>();
  maker.StainReceiver.PlacedDecals = PlacedStainDecals;
  maker.StainSurface->MyStainMaker = &maker;
  SerializableBaseCC::Load();
}
