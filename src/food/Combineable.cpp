/*
 * Lets a food item join another one that it touches, as a finished dish or as a stack of slices.
 * Active components enter themselves in `AllCombineables`, and the first frame finds out whether
 * the item belongs to a dish or is itself a stack. `CombineAndReturn` then picks a partner from
 * that list, asks `CombinationTable` for a dish and tries stacking only if there is none.
 * `MakeDish` puts the dish in the partner's place and keeps both ingredients inside it, switched
 * off.
 */
#include "food/Combineable.h"

#include "characters/Hand.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "food/CombinationTable.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/SharedTemplateReferences.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "placement/SceneBlocker.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "tappables/Dispenser.h"

DESCRIBE_ENUM(Combineable::CombineIDEnum, None, Tomato, Tortillas, Pasta, Shrimp, Tofu, BurgerBread, Steak, Cucumber,
              Fish, Rice, Sausage, Baguette, Potato, Chicken, Cheese, Brie, Egg, Leek, Dough, HotDogBun, Milk, Corn,
              SoyBean, Wheat, Orange, Strawberry, Cocoa, Poop, GrainForage, LoafBread, StrawberryJam, BlueberryJam,
              Seed, BlueBerry, Pumpkin, Sugar, Bacon, Sauce, Macaroni, Sallad, BrusselSprout, Beans, Squid, Crab,
              Lobster, Lemon, SpaceFruitPink, SpaceFruitPurple, SpaceFruitGreen, Coconut, Pineapple, RottenMush,
              MoldyTomato, Worms, Cloudberry, Crepe, NutCreme, Tooth, Money, PitaBread, Chickpeas, Chili, SweetPotato,
              Cherry, Apple, Glue, SlimeColorBottleFairy, SlimeColorBottleMango, SlimeColorBottleNebula, CandyCane,
              Cream, LasagnaPlates, Mushroom, Pizza, Marshmallow, SlimeColorBottleIce, SlimeColorBottleNeonPink,
              SlimeColorBottleOcean, BabyFoodBolognese, BabyFoodPeas, MiniChocEggs, PieCrust);
DESCRIBE_ENUM(Combineable::SlicePart, Top, Bottom);
DESCRIBE_ENUM(Combineable::CollisionAreaTypeEnum, VudizCollision, Touch);
DESCRIBE(Combineable, KeloComponent, Enabled, SliceInCookingContainer, CombineID, CombineArea, AlternativeCombineArea,
         BottomSliceTemplateReference, TopSliceTemplateReference, IsSliced);
PERSIST(Combineable::SerializableCombineable, void, SerializableCombineable, IsSliced);

namespace {

constexpr float kPoofBeforeCamera = 2;  ///< Units in front of the near plane.

void PlayFlat(Ref<SoundClip> clip, Ref<Node> at, float delay = 0) {
  if (clip) AudioManager::Play(AudioParams::Create(clip, at, 1, /*force2D=*/true, /*loop=*/false, delay));
}

float LengthOf(Ref<SoundClip> clip) { return clip ? clip->Length() : 0; }

Routine PlayParticles(Ref<ParticleSystem> particles) {
  co_await NextFrame();
  // The effect may have gone during the frame of waiting.
  if (particles) particles->Play();
}

}  // namespace

// Life.

void Combineable::OnCreate(Ref<ComponentContainer> container) {
  // When disabled, `owner_` stays unset, and the methods that need it check for that or for
  // `Enabled`.
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Combineable::OnActivate() {
  if (!Enabled) return;
  AllCombineables.Add(this);
  // Applies to a stack that is activated again after the delayed calculation has been tried. The
  // first calculation is left to the routine that `OnFirstFrame` starts.
  if (IsSliceCombo && hasTriedCalculatingAreasAndDepthSortDelayed_) CalculateAreasAndDepthSort();
}

void Combineable::OnDeactivate() {
  if (!Enabled) return;
  AllCombineables.Remove(this);
}

void Combineable::OnFirstFrame() {
  if (!Enabled || !owner_) return;
  // The answer is stored, so the table's combinations must be loaded by this time.
  IsInFixedCombo = CombinationTable::IsComboObject(owner_);
  const auto shared = SharedTemplateReferences::GetSharedInstance();
  const std::string path = owner_->GetTemplatePath();
  const std::string stackPath = shared ? shared->StaticSliceComboTemplateReference.GetPath() : std::string();
  if (path.empty() || stackPath.empty()) {
    Log::Warning("Could not find prefab path.");
    return;
  }
  // A stack is recognised by its template alone: its path must equal that of the shared stack
  // template.
  if (path != stackPath) return;
  IsSliceCombo = true;
  owner_->StartCountedRoutine(CalculateAreasAndDepthSortDelayed());
}

// Choosing a partner.

Ref<Item> Combineable::CombineAndReturn() {
  if (!Enabled || !owner_ || owner_->HasContent()) return {};
  // Spares the search for an item that can neither be part of a dish, nor is a stack, nor can be
  // sliced.
  if (!IsInFixedCombo && !IsSliceCombo && !BottomSliceTemplateReference.GetTemplate()) return {};
  const Ref<Item> partner = FindPartner();
  if (!partner) return {};
  const std::optional<KeloTemplateReference> dish = CombinationTable::GetResult(owner_, partner);
  // A dish whose template cannot be found counts as no dish, and stacking gets its chance.
  const bool hasDish = dish && dish->GetTemplate();
  // A partner that holds something or is being touched ends the attempt; no other candidate is
  // tried in its place.
  if (partner->HasContent() || partner->IsBeingTouched()) return {};
  if (hasDish) return MakeDish(partner, *dish);
  const Combineable& other = partner->Combine;
  // The partner may also be a slice already, which `IsStackable` does not accept for this item.
  const bool partnerStacks = other.IsSliceCombo || other.IsSliced || other.BottomSliceTemplateReference.GetTemplate();
  if (IsStackable() && partnerStacks) return StackOn(partner);
  return {};
}

bool Combineable::IsStackable() const { return IsSliceCombo || BottomSliceTemplateReference.GetTemplate(); }

Ref<Item> Combineable::FindPartner() const {
  List<Ref<Item>> candidates;
  // Walks a copy, so that items switched on or off meanwhile do not disturb the loop.
  for (Ref<Combineable> other : AllCombineables.Copy()) {
    if (!other || !other->Enabled || !other->owner_) continue;
    if (!CombineArea) {
      Log::Warning("Combinable without a combine area -> {}", owner_->NodeName());
      continue;
    }
    if (!other->CombineArea) {
      Log::Warning("Combinable without a combine area -> {}", other->owner_->NodeName());
      continue;
    }
    if (CanPartnerWith(*other)) candidates.Add(other->owner_);
  }
  // When several candidates touch this item, the one with the lowest z is taken.
  return ComponentContainer::GetComponentContainerWithLowestZ(candidates);
}

// Expects that `FindPartner` has checked both combine areas and the other's owner, as it uses them
// without a test.
bool Combineable::CanPartnerWith(const Combineable& other) const {
  const Ref<Item> item = other.owner_;
  const Ref<Node> node = item->transform();
  if (const auto ground = item->GroundBox();
      ground && SceneBlocker::DoesOverlapWithSceneBlockers(ground, node->Position().z, node)) {
    return false;
  }
  // The alternative area counts only for the partner; this item offers its `CombineArea`. Two
  // items may therefore match in one direction and not in the other.
  const Ref<CollisionArea> target = other.AlternativeCombineArea ? other.AlternativeCombineArea : other.CombineArea;
  if (&other == this || !CombineArea->Touches(target)) return false;
  // Where the partner lies can forbid it: a container or surface that does not allow combining, or
  // a place anywhere under a dispenser.
  if (const Ref<Node> parent = node->Parent()) {
    const auto container = parent->GetComponent<Container>();
    if (container && !container->AllowsCombining) return false;
    const auto surface = parent->GetComponent<VudizSurface>();
    if (surface && !surface->AllowFoodCombining) return false;
    if (parent->GetComponentInParent<Dispenser>()) return false;
  }
  // A stack must not pick one of the slices that it already carries.
  if (IsSliceCombo && node->IsChildOf(owner_->transform())) return false;
  return !other.IsInSliceCombo && !item->IsInWater();
}

// Dishes.

Ref<Item> Combineable::MakeDish(Ref<Item> partner, const KeloTemplateReference& dishTemplate) {
  const Ref<Node> node = VimoExtensions::SpawnUniqueAt(dishTemplate.GetTemplate(), partner->transform()->Position(),
                                                       {1, 0, 0, 0}, dishTemplate.KeloTemplateGUID);
  const Ref<Item> dish = node->GetComponent<Item>();
  if (partner->GroundBox() && dish->GroundBox()) {
    // Brings the bottom of the dish level with the partner's. If the partner's lies at 2 and the
    // dish's at 1.5, the dish rises by 0.5.
    const float lift = partner->GroundBox()->GetBottomCenterVudizPoint().y - dish->GroundBox()->GetBottomVudizPoint().y;
    CSTransform::SetY(node, node->Position().y + lift);
  }
  Poof(dish, node);
  dish->PublicStart();

  bool inContainer = false;
  bool inHand = false;
  if (const Ref<Node> parent = partner->transform()->Parent(); parent && parent->GetComponent<Item>()) {
    // The partner leaves its parent before the dish is attached there, so the dish replaces it and
    // does not join it.
    partner->DepthSorting.DetachFromParentDepthSorter();
    dish->DepthSorting.AttachToParentDepthSorter(parent);
  } else if (partner->IsInHand && partner->HeldBy) {
    partner->DepthSorting.DetachFromParentDepthSorter();
    dish->DepthSorting.AttachToParentDepthSorter(partner->HeldBy->transform());
    // The hand's state is copied from the partner, so the dish counts as held from the start.
    dish->IsInHand = inHand = true;
    dish->HeldBy = partner->HeldBy;
  } else {
    inContainer = parent && parent->GetComponent<Container>();
  }
  for (Ref<Item> ingredient : {owner_, partner}) {
    // The ingredients are not destroyed. They stay as inactive children of the dish, where
    // `GetAllDeactivatedChildItems` can find them.
    ingredient->transform()->SetParent(node);
    ingredient->node()->SetActive(false);
  }
  CSTransform::SetLocalXAndY(owner_->transform(), 0, 0);
  // A dish in a container or a hand stays where it was put.
  if (!inContainer && !inHand) dish->BoxCastDown();
  return dish;
}

List<Ref<Item>> Combineable::GetAllDeactivatedChildItems(bool forceDeactivation) const {
  List<Ref<Item>> items = MyTransform->GetComponentsInChildren<Item>(Search::IncludeInactive);
  // Despite its name, the flag switches nothing off: it drops the items whose own switch is on. An
  // item that is inactive only because of its parent is dropped too. Without the flag, active and
  // inactive items are returned together.
  if (forceDeactivation) items.RemoveIf([](Ref<Item> item) { return item->node()->IsActiveSelf(); });
  return items;
}

// Plays the sounds and particles of a change. A slice stack gets a puff in the colours of its
// food, unless its node's name contains "Money"; anything else gets the plain one. Without the
// general resources nothing is shown or heard, and the dish is made all the same.
void Combineable::Poof(Ref<Item> activeObject, Ref<Node> transform) {
  const auto general = ResourcePackageGeneral::Instance();
  if (!general) return;
  const bool foodColoured =
      activeObject && activeObject->Combine.IsSliceCombo && transform->Name.find("Money") == std::string::npos;
  Ref<Node> effect;
  if (foodColoured) {
    PlayFlat(general->Sfx_Stain, transform);
    // Starts when the first sound ends: after a clip of 0.5 seconds it waits 0.5 seconds. If the
    // first clip is missing, its length is 0 and this one plays at once.
    PlayFlat(general->Sfx_Sparkle, transform, LengthOf(general->Sfx_Stain));
    if (general->Pfx_PoopyPoof) effect = Instantiate(general->Pfx_PoopyPoof, transform->Position());
    const auto food = transform->GetComponent<Item>();
    if (effect && food) {
      if (const auto particles = effect->GetComponent<ParticleSystem>())
        particles->StartColor = food->Trashable.FoodPrimary;
      // The effect's direct children take the second colour, and its own particles the first.
      for (Ref<Node> child : effect->Children()) {
        if (const auto particles = child->GetComponent<ParticleSystem>()) {
          particles->StartColor = food->Trashable.FoodSecondary;
        }
      }
    }
  } else {
    PlayFlat(general->Sfx_Poof, transform);
    PlayFlat(general->Sfx_Sparkle, transform, LengthOf(general->Sfx_Poof));
    if (general->Pfx_PoofOnce) effect = Instantiate(general->Pfx_PoofOnce, transform->Position());
  }
  if (!effect) return;
  if (const auto camera = Camera::Main()) {
    // Measured from the camera, not from the food: a near plane of 0.3 and a camera at z -10 give
    // -7.7.
    CSTransform::SetLocalZ(effect, camera->Near + camera->transform()->Position().z + kPoofBeforeCamera);
  }
  // The routine belongs to `activeObject`, so without one the particles are not started from here.
  if (activeObject) activeObject->StartRoutine(PlayParticles(effect->GetComponent<ParticleSystem>()));
}
