/*
 * Finds what takes an item and sends it there. Attach tries mouths and then cash registers within
 * reach, while FindSpecialSurface searches the hits of a fall and moves the item to an opening.
 * ThrowAway launches a flying copy and can destroy the original. Both searches refuse an item that
 * contains something unthrowable. They rely on owner_ from OnCreate, and reach is measured with
 * the area given to OnFirstFrame.
 */
#include "objects/TrashableComponent.h"

#include "behaviours/TemporaryFlyingObject.h"
#include "characters/Character.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "machines/CashRegister.h"
#include "objects/HitSurface.h"
#include "objects/Item.h"
#include "objects/Mouth.h"
#include "objects/Trash.h"
#include "objects/VimoDestroyer.h"
#include "persistence/Persist.h"
#include "placement/SceneBlocker.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(TrashableComponent::EatTypeEnum, Normal, Crispy, Slushy, Swallow);
DESCRIBE(TrashableComponent, KeloComponent, Enabled, Edible, FoodPrimary, FoodSecondary, PostEatParticles, EatType,
         Cashable, TrashOnTap);
PERSIST(TrashableComponent::SerializableTrashableComponent, void, SerializableTrashableComponent,
        SliceComboFoodPrimaryColor, SliceComboFoodSecondaryColor);

namespace {

constexpr float kSwallowDelay = 0.2f;
constexpr float kBinArcHeight = 2;
constexpr float kPayTime = 0.25f;
constexpr float kPayArcHeight = 3;

Ref<SoundClip> ChewingSound(TrashableComponent::EatTypeEnum type) {
  auto sounds = ResourcePackageGeneral::Instance();
  // Follows the order of EatTypeEnum, so Slushy, value 2, picks Sfx_ChewSloppy. An enumerator
  // added without a sound makes at() throw.
  const std::array byType{sounds->Sfx_Chew, sounds->Sfx_ChewCrispy, sounds->Sfx_ChewSloppy, sounds->Sfx_ChewSwallow};
  return byType.at(static_cast<int>(type));
}

}  // namespace

void TrashableComponent::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void TrashableComponent::OnFirstFrame(Ref<CollisionArea> detectionArea) {
  trashDetectionArea = detectionArea;
  if (!Enabled) owner_->VudizCollisionDetector.ModifyLayermask(SurfaceCollider::LayerFlags::Trashbin, false, true);
}

void TrashableComponent::OnTap() {
  if (!Enabled || !TrashOnTap) return;
  auto general = ResourcePackageGeneral::Instance();
  Instantiate(general->Pfx_Confetti, MyTransform->TransformPoint({0, 0, -1}))->GetComponent<ParticleSystem>()->Play();
  AudioManager::Play(AudioParams::Create(general->Sfx_PartyPopper));
  VimoDestroyer::Destroy(MyTransform);
}

bool TrashableComponent::ContainsUnthrowable() const {
  // Inactive children count too, so a hidden character still prevents the loss of its carrier.
  return owner_->GetComponentInChildren<Character>(Search::IncludeInactive) ||
         std::ranges::any_of(owner_->GetComponentsInChildren<Item>(Search::IncludeInactive),
                             [](Ref<Item> item) { return !item->Trashable.Enabled; });
}

void TrashableComponent::ThrowAway(Ref<Node> receiver, bool destroy) {
  if (auto bin = receiver->GetComponent<Trash>()) {
    // Returns before the destruction below, so a refused item survives.
    if (!bin->Takes(*owner_)) return;
    owner_->DepthSorting.AttachToParentDepthSorter(receiver);
    bin->Ate(owner_, kSwallowDelay);
    // The arc grows with the item: a bottom 0.5 below its origin gives a height of 2.5.
    const float height = std::abs(owner_->GroundBox()->GetOffsetToBottom().y) + kBinArcHeight;
    TemporaryFlyingObject::ArcCopyToTrash(MyTransform, receiver, bin->FlyTime, height, {}, /*zeroZ=*/true);
  } else if (auto mouth = receiver->GetComponent<Mouth>()) {
    // Set before the launch, because the flight is handed PlayParticles as its callback.
    mouth->CurParticleColor = FoodPrimary;
    mouth->CurSubparticleColor = FoodSecondary;
    mouth->PostEatParticles = PostEatParticles;
    TemporaryFlyingObject::CubicCopyToTrash(MyTransform, receiver, kSwallowDelay, {mouth, &Mouth::PlayParticles});
  } else if (auto till = receiver->GetComponent<CashRegister>()) {
    TemporaryFlyingObject::ArcCopyToTrash(MyTransform, receiver, kPayTime, kPayArcHeight);
    till->EatCash();
  }
  // What flies is a copy, so the original can go at once.
  if (destroy) VimoDestroyer::Destroy(MyTransform);
}

bool TrashableComponent::FindSpecialSurface(const PlaysetObject::CollisionHits& hits, bool goingUp) {
  if (!Enabled || !owner_ || ContainsUnthrowable()) return false;
  const float bottom = owner_->GroundBox()->GetBottomVudizPoint().y;
  for (const auto& [target, collider, point] : HitsInOrder<ComponentContainer>(hits, goingUp)) {
    Ref<SurfaceCollider> opening;
    if (auto till = target.As<CashRegister>(); till && Cashable) opening = &till->Surface;
    // Only bins have a distance limit. With a MaxDropDistance of 0.25 and the item's bottom at
    // 1.0, a hit at 0.8 is taken and one at 0.7 is passed over for the next hit.
    if (auto bin = target.As<Trash>();
        bin && bin->Takes(*owner_) && std::abs(bottom - point.y) <= bin->MaxDropDistance) {
      opening = &bin->Surface;
    }
    if (!opening) continue;
    owner_->MoveToCollider(point, opening);
    return true;
  }
  return false;
}

bool TrashableComponent::Attach() {
  if (!Enabled || !(Edible || Cashable) || ContainsUnthrowable()) return false;
  // Being eaten comes first, and an item that a mouth took is not paid with as well.
  return (Edible && FeedToMouth()) || (Cashable && Pay());
}

// A missing area counts as out of reach, and so does a receiver when a scene blocker overlaps the
// item at that receiver's depth.
bool TrashableComponent::CanReach(Ref<CollisionArea> area, const ComponentContainer& receiver) const {
  return area && area->Touches(trashDetectionArea) &&
         !SceneBlocker::DoesOverlapWithSceneBlockers(owner_->GroundBox(), receiver.transform()->Position().z,
                                                     MyTransform);
}

bool TrashableComponent::FeedToMouth() {
  // Filters a copy, since AllMouths is shared by every item. Of the mouths left, the one with the
  // lowest z wins; Pay chooses its cash register the same way.
  List<Ref<Mouth>> mouths = Mouth::AllMouths;
  mouths.RemoveIf([this](Ref<Mouth> mouth) { return !CanReach(mouth->MouthArea, *mouth); });
  Ref<Mouth> mouth = ComponentContainer::GetComponentContainerWithLowestZ(mouths);
  if (!mouth) return false;

  // The item is kept for now because ReactToEating still needs it and decides whether it is
  // destroyed.
  ThrowAway(mouth->transform(), false);
  if (mouth->ReactToEating(owner_) == Mouth::EnumPostEatAction::Destroy) VimoDestroyer::Destroy(MyTransform);
  AudioManager::Play(AudioParams::Create(ChewingSound(EatType)));
  return true;
}

bool TrashableComponent::Pay() {
  List<Ref<CashRegister>> tills = CashRegister::AllCashRegisters;
  tills.RemoveIf([this](Ref<CashRegister> till) { return !CanReach(till->CashArea, *till); });
  Ref<CashRegister> till = ComponentContainer::GetComponentContainerWithLowestZ(tills);
  if (till) ThrowAway(till->transform());
  return static_cast<bool>(till);
}

// Only the two food colours are saved; Load leaves the part's other settings as they are.
void TrashableComponent::SerializableTrashableComponent::Save(const TrashableComponent& part) {
  SliceComboFoodPrimaryColor = part.FoodPrimary;
  SliceComboFoodSecondaryColor = part.FoodSecondary;
}

void TrashableComponent::SerializableTrashableComponent::Load(TrashableComponent& part) const {
  part.FoodPrimary = SliceComboFoodPrimaryColor;
  part.FoodSecondary = SliceComboFoodSecondaryColor;
}
