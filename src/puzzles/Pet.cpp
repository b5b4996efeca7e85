/*
 * Runs an animal as an item with extra parts: the engine callbacks drive its blinking, walking,
 * health and dirt beside the item's own handling. Touch ties into sleep: a pick wakes the pet, a
 * release may settle it on a bed, and BedReact starts the snoring, dream and sleepy face that
 * WakeUp ends. The seated flag, set by SitReact and cleared when a held pet is released, decides
 * between toilet sounds and the pet's voice. The colour setters share one list of body meshes,
 * collected on first use, and the record carries health and dirt beside the item's state.
 */
#include "puzzles/Pet.h"

#include "characters/BodyPartsCache.h"
#include "characters/CharacterPool.h"
#include "characters/FaceAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Mouth.h"
#include "objects/VimoDestroyer.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(Pet, Item, BlinkBehaviour, FaceAnimator, Dirtiness, SleepParticles, SleepBubble, MouthTransform, SleepRotation,
         Voice);
PERSIST(Pet::SerializablePet, Item::SerializableItem, SerializablePet, serializableHealthComponent,
        serializableDirtComponent);

namespace {

constexpr float kTapFaceTime = 1;  ///< Seconds.

constexpr const char* kToiletTag = "Toilet";
// A tap on a pet on the toilet.
constexpr float kToiletPitch = 1.4f, kToiletPitchRange = 0.4f;
constexpr float kFlushChance = 0.4f;  ///< Else it farts.
constexpr float kToiletMaxDistance = 60, kToiletMinDistance = 3;
// Snoring.
constexpr float kSnoreVolume = 0.1f;
constexpr float kSnoreMaxDistance = 30, kSnoreMinDistance = 3;
constexpr float kLieDownQuietTime = 0.1f;  ///< Seconds after activation in which lying down makes no sound.
constexpr float kSleepBubbleChance = 0.1f;
constexpr Vec3 kSleepParticleAngles{-45, 90, 0};
constexpr float kStartScreenBobFrequency = 6;

}  // namespace

// Life.

void Pet::OnCreate() {
  AddParts(BlinkBehaviour, WalkingComponent, Voice);
  BodyParts = GetComponent<BodyPartsCache>();
  AddParts(Health, Dirtiness);
  Item::OnCreate();
  if (FaceAnimator) FaceAnimator->SetupOwnerPet(this);
  // Inactive nodes are searched too, so a mouth that is switched off at creation still gets its
  // owner.
  MyMouth = GetComponentInChildren<Mouth>(Search::IncludeInactive);
  if (MyMouth) MyMouth->ownerPet = this;
  skinHelper_ = SkinHelper(transform());
}

void Pet::OnFirstFrame() {
  // Kept in a named local so that it lives until the method returns, through the item's step and
  // those of the parts; an unnamed temporary would be gone at the semicolon.
  const auto aside = ParadeDraw::Aside();
  Item::OnFirstFrame();
  // The bubble starts hidden and without a sprite, however the scene had it set.
  ShowDream(false);
  BlinkBehaviour.OnFirstFrame();
  WalkingComponent.OnFirstFrame(this);
  Dirtiness.OnFirstFrame();
}

void Pet::OnActivate() {
  Dirtiness.OnActivate();
  Item::OnActivate();
}

void Pet::OnDeactivate() {
  Dirtiness.OnDeactivate();
  Item::OnDeactivate();
}

void Pet::ManagedTick() {
  const auto aside = ParadeDraw::Aside();
  Item::ManagedTick();
  BlinkBehaviour.Tick(Time::Delta());
  WalkingComponent.Tick(Time::Delta());
}

void Pet::ManagedLateTick() {
  const auto aside = ParadeDraw::Aside();
  Item::ManagedLateTick();
  // Health has its step here rather than in ManagedTick, after the item's late tick, and skips it
  // while disabled.
  if (Health._Enabled_()) Health.LateTick();
}

Shared<ComponentContainer::SerializableInternalCC> Pet::ConstructSerializableObject() {
  return MakeShared<SerializablePet>();
}

// Touch.

void Pet::OnPick(const VTouch& touch, bool inside) {
  // Names the PlaysetObject version, so an override in Item would be bypassed.
  PlaysetObject::OnPick(touch, inside);
  // The flag is cleared no earlier than the release, so lifting a seated pet off makes the sound
  // as well as tapping it.
  if (SittingOnToilet) PlayToiletSound();
  // Runs for a pet that is awake too: there is then no snoring to stop, and the face just goes to
  // neutral.
  WakeUp();
}

// Starts from the flush and swaps it for a fart when the roll is above the flush chance and the
// list has at least two: a roll of 0.3 flushes, one of 0.7 farts. The pitch lies between 1.4 and
// 1.8, so an offset of 0.25 gives 1.65.
void Pet::PlayToiletSound() {
  Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance();
  if (!sounds) return;
  const float offset = Random::Float(0, kToiletPitchRange);
  Ref<SoundClip> clip = sounds->Sfx_PutInToilet;
  // The first of the farts is never chosen here.
  if (Random::Value() > kFlushChance && sounds->Sfx_Farts.Count() > 1) {
    clip = sounds->Sfx_Farts[Random::Int(1, sounds->Sfx_Farts.Count())];
  }
  // Comes before the clip test, so it is done even when there is nothing new to play.
  AudioHelper::StopEventSound(transform(), AudioParams::SoundEvents::Custom);
  if (!clip) return;
  AudioManager::Play(AudioParams::Create(clip, transform(), 1, true, false, 0, kToiletPitch + offset, {},
                                         kToiletMaxDistance, kToiletMinDistance));
}

void Pet::OnRelease(const VTouch& touch, bool inside) {
  if (HoldStart) SittingOnToilet = false;  // A pet that is only tapped stays seated.
  // The voice answers a tap that ends on the pet. A seated pet has already made its sound in
  // OnPick, and one that was held stays silent.
  if (!HoldStart && inside && !SittingOnToilet && Voice.Enabled) {
    Voice.Play();
    if (FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kTapFaceTime);
  }
  Item::OnRelease(touch, inside);
}

// Returns true once the pet has been placed. The item's own handling goes first; beds are tried
// only when it declines, and the first one in the list that overlaps and accepts the pet wins, not
// the nearest.
bool Pet::MiddleOnRelease(const VTouch& touch) {
  if (Item::MiddleOnRelease(touch)) return true;
  const Ref<CollisionArea> area = Attachable.AttachDetectionArea;
  if (!area) return false;
  // Walks a copy, so the loop is not disturbed if attaching the pet changes the shared list.
  for (Ref<SurfaceCollider> bed : VudizSurface::BedColliders.Copy()) {
    if (!bed || !bed->OverlapDetectionArea || !bed->OverlapDetectionArea->Touches(area)) continue;
    const Ref<VudizSurface> surface = bed->GetVudizSurface();
    if (!surface || !surface->IsAllowedToAttach(this)) continue;
    DepthSorting.AttachToParentDepthSorter(surface->transform());
    MoveToCollider(XY(transform()->Position()), bed);
    return true;
  }
  return false;
}

void Pet::SitReact(Ref<Node> seat) {
  // Other seats leave the flag as it is; clearing it is left to OnRelease, after a hold.
  if (seat && seat->Tag == kToiletTag) SittingOnToilet = true;
}

void Pet::SetupForStartScreen() { SetBobFrequency(kStartScreenBobFrequency); }

// Sleep.

Vec2 Pet::GetBedPos(Ref<Collider> collider, Vec2 point, DirectionX bedDirection) {
  // Answers a question without moving the pet: it is turned to its lying angle just for the
  // clamping, which then works on the pose it will have in bed, and its angles are put back
  // afterwards. The height comes from the top of the bed, not from the point: for a point at (7,
  // 1) and a bed whose top is at 4, the clamping starts from (7, 4).
  const Vec3 angles = transform()->LocalEulerAngles();
  CSTransform::SetLocalEulerAngleZ(transform(), bedDirection == DirectionX::Left ? SleepRotation : -SleepRotation);
  const Vec3 position = VudizCollisionDetector.GetClampedPosition(collider, {point.x, collider->WorldBounds().Max().y});
  transform()->SetLocalEulerAngles(angles);
  return XY(position);
}

void Pet::BedReact(DirectionX /*bedDirection*/, bool animateFace, bool rotate, bool /*animateArms*/,
                   bool playSoundAndParticles) {
  // Sounds and particles need the sleepy face as well; a call with either flag off puts the pet to
  // bed quietly. About one sleep in ten also shows a dream.
  if (animateFace && playSoundAndParticles) {
    StartSnoring();
    if (Random::Value() < kSleepBubbleChance) ShowDream(true);
  }
  if (animateFace && FaceAnimator) {
    FaceAnimator->SetExpressionAndStay(CharacterExpression::Sleepy, false, true);
    // Blinking pauses while the sleepy face stays on; WakeUp starts it again.
    BlinkBehaviour.Active = false;
  }
  if (rotate) StartCountedRoutine(LerpAngle(SleepRotation, RotateLerpTime));
}

void Pet::StartSnoring() {
  if (Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance()) {
    if (sounds->Sfx_SleepAdult) {
      // The parameters are kept because the clip loops: StopSnoring needs them to end it.
      sleepAP_ = AudioParams::Create(sounds->Sfx_SleepAdult, transform(), kSnoreVolume, /*force2D=*/false,
                                     /*loop=*/true, 0, 1, {}, kSnoreMaxDistance, kSnoreMinDistance);
      AudioManager::Play(sleepAP_, false);
    }
    // A pet activated at 10.0 s and laid down at 10.05 s makes no sound; at 10.2 s it does.
    if (sounds->Sfx_CharacterLieDown && Time::Now() - TimeEnabled > kLieDownQuietTime) {
      AudioManager::Play(AudioParams::Create(sounds->Sfx_CharacterLieDown, transform()));
    }
  }
  if (SleepParticles && !HasTag(Tag::Crumpet)) {
    const Ref<Node> at = MouthTransform ? MouthTransform : transform();
    // Plays a copy, parented to the mouth or the pet so that it moves along; the copy belongs to
    // this pet until StopSnoring destroys it.
    spawnedParticles_ = Instantiate(SleepParticles, at->Position(), FromEuler(kSleepParticleAngles), at);
    spawnedParticles_->Play();
  }
}

void Pet::WakeUp() {
  if (FaceAnimator) {
    FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, false, true);
    BlinkBehaviour.Active = true;
  }
  // Stands outside the face test, so a pet without a face animator also falls silent.
  StopSnoring();
  ShowDream(false);
}

// May be called at any time: both handles are tested and then emptied, so a second call does
// nothing.
void Pet::StopSnoring() {
  if (sleepAP_) AudioManager::Stop(sleepAP_);
  sleepAP_ = {};
  if (spawnedParticles_) VimoDestroyer::Destroy(spawnedParticles_->node());
  spawnedParticles_ = {};
}

void Pet::ShowDream(bool shown) {
  if (!SleepBubble) return;
  SleepBubble->SetActive(shown);
  if (auto bubble = SleepBubble->GetComponent<SpriteRenderer>())
    bubble->Sprite = shown ? ResourcePackageGeneral::SleepBubble : nullptr;
}

// The body's colours.

void Pet::TrySetupBodySVGS() {
  if (hasSetupBodySVGs_) return;
  // Set before collecting, so there is a single attempt even if it finds no meshes; ones added to
  // the body later are not picked up.
  hasSetupBodySVGs_ = true;
  BodySVGs = skinHelper_.TrySetupBodySVGs(/*isPet=*/true);
}

void Pet::SetBodyShaderColor(Color color, SkinHelper::ColorTypeEnum colorType) {
  // Each setter collects the meshes first, so callers need no set-up call of their own.
  TrySetupBodySVGS();
  SkinHelper::SetBodyShaderColor(BodySVGs, color, colorType);
}

void Pet::SetBodyShaderFloat(SkinHelper::ColorTypeEnum colorType, SkinHelper::FloatPurposeEnum purpose, float value) {
  TrySetupBodySVGS();
  SkinHelper::SetBodyShaderFloat(colorType, purpose, BodySVGs, value);
}

void Pet::SetBodyShaderTexture(SkinHelper::ColorTypeEnum colorType, Ref<Texture> texture) {
  TrySetupBodySVGS();
  SkinHelper::SetBodyShaderTexture(colorType, BodySVGs, texture);
}

// Its record.

Shared<ComponentContainer::SerializableInternalCC> Pet::SerializablePet::Clone(Record target) const {
  auto copy = GetObjAsType<SerializablePet>(target);
  // The pet's own parts are copied here and the rest by the item's Clone. A new field in the
  // record needs a line here as well as in Save, Load and the PERSIST list.
  copy->serializableHealthComponent = serializableHealthComponent;
  copy->serializableDirtComponent = serializableDirtComponent;
  return SerializableItem::Clone(copy);
}

void Pet::SerializablePet::Save() {
  auto& pet = Live<Pet>();
  serializableHealthComponent.Save(pet.Health);
  serializableDirtComponent.Save(pet.Dirtiness);
  SerializableItem::Save();
}

void Pet::SerializablePet::Load() {
  auto& pet = Live<Pet>();
  // A pet that the pool had parked comes back into the location before its parts are restored.
  if (CharacterPool::HasInstance() && pet.transform()->Parent() == CharacterPool::Instance()->ItemTransform) {
    pet.transform()->SetParent({});
  }
  serializableHealthComponent.Load(pet.Health);
  serializableDirtComponent.Load(pet.Dirtiness);
  SerializableItem::Load();
}
