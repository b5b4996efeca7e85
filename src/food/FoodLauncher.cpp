/*
 * Throws copies of food templates on a timer and turns each landing into a decal. `OnCreate` loads
 * the templates and readies the decals; `Tick` calls `Throw` when the interval is over and the
 * landing area is in view. `Throw` hooks `OnLanded` to the copy and starts its arc, and `OnLanded`
 * leaves the stain and destroys the copy.
 */
#include "food/FoodLauncher.h"

#include "behaviours/SimpleRotator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/meshes/Decals.h"
#include "objects/Item.h"
#include "objects/StainSettings.h"
#include "objects/VimoExtensions.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(FoodLauncher, Behaviour, throwingVelocity, throwingHeightMin, throwingHeightMax, FoodToThrowStrings,
         leftThrowingArea, rightThrowingArea, landingAreaInFront, landingAreaBehind, InFrontTransform, BehindTransform);

namespace {

constexpr float kThrowInterval = 0.5f;  ///< Seconds.
constexpr float kStainZ = 10;           ///< Behind what stands on the floor.
constexpr float kStainWidening = 1.2f;
constexpr float kStainMaxHeight = 0.4f, kStainFlattening = 0.6f;
constexpr float kStainAlpha = 0.8f;
constexpr float kSplashBehind = 0.1f;

float DepthOf(Ref<Node> transform) { return transform ? transform->Position().z : 0; }

/// The up and right axes of a sprite turned by `turns` quarter turns.
std::pair<Vec3, Vec3> Axes(int turns) {
  // The turns run counter-clockwise: after one, the sprite's up points to -x and its right to +y.
  constexpr Vec3 up{0, 1, 0}, right{1, 0, 0};
  switch (turns) {
    case 1: return {-right, up};
    case 2: return {-up, -right};
    case 3: return {right, -up};
    default: return {up, right};
  }
}

}  // namespace

void FoodLauncher::OnCreate() {
  launchedFoodAt_ = Time::Now();
  decals_ = GetComponent<Decals>();
  if (!decals_) decals_ = node()->AddComponent<Decals>();
  if (!GetComponent<MeshRenderer>()) {
    node()->AddComponent<MeshRenderer>()->SetSharedMaterial(StainSettings::Instance()->SpriteMaterial);
  }
  decals_->Init(kStains);
  foodToThrow_.Clear();
  for (const std::string& path : FoodToThrowStrings) {
    const Ref<Node> food = VimoSerialization::LoadFromBundle(path);
    // A path that yields no item is logged and skipped, and the others still load. If none loads,
    // `Throw` finds an empty list and returns.
    if (const Ref<Item> item = food ? food->GetComponent<Item>() : Ref<Item>()) {
      // Scenery in flight combines with nothing: nor does it look for the template of a stack, which no thrown copy
      // knows.
      item->Combine.Enabled = false;
      foodToThrow_.Add(item);
    } else {
      Log::Error("{} cannot throw {}: it is no food of the package", NodeName(), path);
    }
  }
}

Vec3 FoodLauncher::GetRandomPointInArea(Ref<CollisionArea> area) {
  // A missing area gives the origin. The z is 0 in either case, and `Throw` sets the depth of the
  // copy itself.
  if (!area) return {};
  const float x = Random::Float(area->GetLeftmostVudizPoint().x, area->GetRightmostVudizPoint().x);
  const float y = Random::Float(area->GetBottomVudizPoint().y, area->GetTopVudizPoint().y);
  return {x, y, 0};
}

void FoodLauncher::Tick() {
  // The clock is not touched while the area is out of view, so the first throw after it returns
  // comes at once.
  if (Time::Now() - launchedFoodAt_ > kThrowInterval && IsInView()) Throw();
}

/// A location may be wider than the room that the launcher throws into: food that lands where no one looks would only
/// be heard, all over the location.
bool FoodLauncher::IsInView() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !landingAreaInFront) return true;
  // The viewport runs from 0 to 1 across the screen. An area from -0.3 to 0.1 still overlaps it
  // and counts; one from 1.2 to 1.5 does not.
  const float left = camera->WorldToViewport(WithZ(landingAreaInFront->GetLeftmostVudizPoint())).x;
  const float right = camera->WorldToViewport(WithZ(landingAreaInFront->GetRightmostVudizPoint())).x;
  return right >= 0 && left <= 1;
}

void FoodLauncher::Throw() {
  // Reset before the check for an empty list, so that a launcher without food also waits out the
  // interval between tries.
  launchedFoodAt_ = Time::Now();
  const float height = Random::Float(throwingHeightMin, throwingHeightMax);
  // The upper bound is exclusive, as the pick from the list below needs, so this is an even choice
  // between 0 and 1.
  const bool fromRight = Random::Int(0, 2) == 1;
  const bool behind = Random::Int(0, 2) == 1;
  const Vec3 start = GetRandomPointInArea(fromRight ? rightThrowingArea : leftThrowingArea);
  const Vec3 target = GetRandomPointInArea(behind ? landingAreaBehind : landingAreaInFront);
  if (foodToThrow_.Count() == 0) return;
  const Ref<Item> food = foodToThrow_[Random::Int(0, foodToThrow_.Count())];
  const Ref<Node> copy = Instantiate(food->node(), start, food->transform()->Rotation());
  for (const Ref<ComponentContainer>& part :
       copy->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
    part->MySaveState.ignoreSerialize = true;  // Thrown food lives only for its flight.
  }
  const Vec3 at = copy->Position();
  copy->SetPosition({at.x, at.y, DepthOf(behind ? BehindTransform : InFrontTransform)});
  const Ref<Item> thrown = copy->GetComponent<Item>();
  // Scenery in flight, not a thing to catch.
  if (const Ref<TouchInputParser> touch = copy->GetComponent<TouchInputParser>()) touch->TouchBusy = true;
  // Hooked before the arc starts, so that the landing cannot be missed.
  thrown->PostArc.Add(this, &FoodLauncher::OnLanded);
  copy->AddComponent<SimpleRotator>();
  thrown->StartCountedRoutine(
      thrown->ArcToGoal({}, copy->Position(), target, throwingVelocity, height, false, true, 1));
}

void FoodLauncher::OnLanded(Ref<PlaysetObject> object) {
  object->PostArc.Remove(this, &FoodLauncher::OnLanded);
  if (const Ref<Item> item = object.As<Item>()) CreateStain(item);
  // Last, because the stain takes its place, colour and size from the food.
  Destroy(object->node());
}

Decals::Decal FoodLauncher::CreateStain(Ref<Item> item) {
  if (const Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance()) {
    AudioManager::Play(AudioParams::Create(sounds->Sfx_Stain, transform()));
  }
  const Ref<StainSettings> settings = StainSettings::Instance();
  const List<Ref<Sprite>>& sprites = settings->DefaultSprites;
  Decals::Decal decal;
  if (sprites.Count() > 0) {
    decal.spriteIndex = Random::Int(0, sprites.Count());
    decal.sprite = sprites[decal.spriteIndex];
  }
  const Vec3 local = transform()->InverseTransformPoint(item->transform()->Position());
  decal.position = {local.x, local.y, kStainZ};
  const Color food = item->Trashable.FoodPrimary;
  if (settings->Particles) {
    // The position is local to the launcher but is used for the spawn as it stands. Parenting with
    // the local pose kept then makes it right: under an unturned, unscaled launcher at x 5, a
    // splash at 2 ends at 7 in the world.
    const Ref<Node> splash = VimoExtensions::SpawnUniqueAt(settings->Particles->node(), decal.position,
                                                           settings->Particles->transform()->LocalRotation());
    splash->SetParent(transform(), Keep::LocalPose);
    const Ref<ComponentContainer> container = splash->GetComponent<ComponentContainer>();
    const Ref<ComponentContainer> launcher = GetComponent<ComponentContainer>();
    if (container && launcher) {
      container->DepthSorting.AttachToParentDepthSorter(transform());
      launcher->DepthSorting.CalculateBaseThickness();
    } else {
      const Vec3 was = splash->LocalPosition();
      // Without two containers to sort by depth, the splash is moved to z 9.9, on the nearer side
      // of the stain at 10.
      splash->SetLocalPosition({was.x, was.y, was.z - kSplashBehind});
    }
    if (const Ref<ParticleSystem> particles = splash->GetComponent<ParticleSystem>()) {
      particles->StartColor = ColorRange(food);
    }
  }
  const Ref<CollisionArea> ground = item->GroundBox();
  const float w = ground ? kStainWidening * ground->GetVudizWidth() : kStainWidening;
  // Food with a ground box 0.5 wide and 1 high leaves a stain of 0.6 by 0.4, as 0.6 high is over
  // the limit. Without a box it is 1.2 by 0.4.
  const float h = std::min(kStainMaxHeight, kStainFlattening * (ground ? ground->GetVudizHeight() : 1));
  decal.rotation = Random::Int(0, 4);
  std::tie(decal.up, decal.right) = Axes(decal.rotation);
  // After an odd number of quarter turns the sprite's width runs up the screen, so the sides are
  // swapped to keep the stain wide and low.
  const bool across = decal.rotation % 2 == 1;
  decal.size = Rect(0, 0, across ? h : w, across ? w : h);
  decal.color = Color(food.r, food.g, food.b, food.a * kStainAlpha);
  return decals_->Create(decal, 1);
}
