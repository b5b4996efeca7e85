/*
 * Builds the small characters, items, surfaces and pools that the fixtures stand on. Each maker
 * creates its root inactive, wires areas, limbs and components while it sleeps, then activates it
 * and steps one frame, so callers get an object that has already lived through a frame. Characters
 * share the limb animation that the constructor creates, and sounds asked of the audio manager
 * pile up in one list that tests read as text. The constructor also sets static game state, which
 * the destructor puts back. A pool is grown from one character kept under a parent that is never
 * activated.
 */
#include "tests/characters/Bodies.h"

#include "characters/ArmAnimator.h"
#include "characters/CEXLibrary.h"
#include "characters/CharacterPartHelper.h"
#include "characters/FaceAnimator.h"
#include "characters/LegAnimator.h"
#include "engine/audio/Waveform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/VimoSerialization.h"

namespace {

// Pivots are given for the right side; MakeCharacter multiplies them by {-1, 1} for the left, so
// the left shoulder is at {-0.5, 1}.
constexpr Vec2 kShoulderRight{0.5f, 1}, kHip{0.25f, 0};
constexpr float kLimbLength = 0.5f;
/// A left arm turns up to this far towards larger angles, which tells it from a right one.
constexpr float kLeftArmReach = 90;

// The rectangle starts at its bottom-left corner, not its centre: {-0.5, 0} with size {1, 2} spans
// x from -0.5 to 0.5 and y from 0 to 2.
Ref<CollisionArea> AreaOn(Ref<Node> node, Vec2 bottomLeft, Vec2 size) {
  return node->AddComponent<CollisionArea>([&](CollisionArea& area) { area.BoxTestRect = {bottomLeft, size}; });
}

/// An animator that counts frames and draws nothing.
Ref<MeshAnimator> DrawingOn(const std::string& name, Ref<Node> parent) {
  return Node::Create(name, parent)->AddComponent<MeshAnimator>();
}

/// Hangs from a pivot at `pivotAt`, straight down.
Ref<FollowLimb> LimbOn(Ref<Node> body, const std::string& name, Vec2 pivotAt, Ref<MeshAnimationAsset> frames) {
  // The pivot is a sibling of the limb, not its parent, so the limb's place relative to it comes
  // from FollowLimb and not from the node tree.
  Ref<Node> pivot = Node::Create(name + "Pivot", body);
  pivot->SetLocalPosition(WithZ(pivotAt));
  Ref<Node> limb = Node::Create(name, body);
  // The limb node sits at the far end: a shoulder pivot at {0.5, 1} puts the arm at {0.5, 0.5},
  // and a hip at {0.25, 0} puts the leg at {0.25, -0.5}.
  limb->SetLocalPosition(WithZ(pivotAt - Vec2{0, kLimbLength}));
  DrawingOn(name + "Clothes", limb)->AnimationAsset = frames;
  return limb->AddComponent<FollowLimb>([&](FollowLimb& follow) {
    follow.PivotTransform = pivot;
    follow.CharacterBaseTransform = body;
  });
}

}  // namespace

// Joins the names with single spaces and gives an empty string when nothing was asked for. The
// list is not cleared here, so a second call repeats the earlier names, and a clip asked for twice
// appears twice.
std::string BodySounds::Heard() const {
  std::string names;
  for (Ref<AudioParams> request : requests) names += (names.empty() ? "" : " ") + request->Clip()->Name;
  return names;
}

Bodies::Bodies() {
  // Has to exist before the first MakeCharacter, which hands this one asset to every limb it
  // builds.
  limbAnimation = Assets::Create<MeshAnimationAsset>();
  limbAnimation->frameReferences = {SVGMeshResource::Reference::Named("Test", "limb#0"),
                                    SVGMeshResource::Reference::Named("Test", "limb#1")};
  VimoSerialization::IsLoaded = true;
  Make<BehaviourUpdater>("Updater");
  Ref<Camera> camera = Make<Camera>("Main Camera");
  camera->IsMain = true;
  camera->transform()->SetPosition({0, 0, -1000});
  sounds = Make<BodySounds>("Sounds");
  package = Make<ResourcePackageGeneral>("Package");
  package->Sfx_CharacterPickUp = Clip("pickup");
  package->Sfx_CharacterGrabObject = Clip("grab");
  package->Sfx_CharacterLieDown = Clip("liedown");
  package->Sfx_SleepAdult = Clip("snore");
  package->Sfx_SleepChild = Clip("babysnore");
  package->Sfx_PutInToilet = Clip("flush");
  package->Sfx_Farts = {Clip("fart0"), Clip("fart1"), Clip("fart2")};
}

// Both are static and would otherwise carry over into the next test: the loaded flag, and the list
// of characters, whose entries belong to this test's world.
Bodies::~Bodies() {
  VimoSerialization::IsLoaded = false;
  Character::AllInScene.Clear();
}

// The caller has to activate the node once it is wired; until then components can be added and
// filled in any order without the node being in play.
Ref<Node> Bodies::Asleep(const std::string& name, Ref<Node> parent) {
  Ref<Node> node = Node::Create(name, parent);
  node->SetActive(false);
  return node;
}

// The waveform is empty, so the name is all that tells one clip from another; it is what Heard
// reports.
Ref<SoundClip> Bodies::Clip(const std::string& name) {
  Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{});
  clip->Name = name;
  return clip;
}

// The order matters: areas and limbs first, then the caller's additions, then activation. With an
// inactive parent the last activation does not bring the body into play, which MakePool relies on.
Ref<Character> Bodies::MakeCharacter(const std::string& name, BodyOptions options) {
  Ref<Node> root = Asleep(name, options.parent);
  root->SetLocalPosition(WithZ(options.at));
  // One box, 1 wide and 2 high with the origin at the middle of its bottom edge, serves for
  // sorting, ground contact and attaching alike.
  Ref<CollisionArea> feet = AreaOn(root, {-0.5f, 0}, {1, 2});
  Ref<Character> character = root->AddComponent<Character>();
  character->FeatureSet.Age = options.age;
  character->DepthSorting.SortingType = DepthSort::SortType::Base;
  character->DepthSorting.SortArea = feet;
  character->VudizCollisionDetector.GroundCollisionBox = feet;
  character->Attachable.AttachDetectionArea = feet;
  character->Drag.Enabled = true;
  character->ScaleComponent.ScaleTransform = Node::Create("Body", root);
  // Covers the height from 0.5 to 1, so it lies wholly inside the body's own box.
  character->SitDetectionArea = AreaOn(Node::Create("SitArea", root), {-0.5f, 0.5f}, {1, 0.5f});
  character->HasArms = options.arms;
  character->HasLegs = options.legs;
  if (options.arms) {
    for (bool left : {false, true}) {
      Ref<FollowLimb> limb = LimbOn(root, left ? "ArmLeft" : "ArmRight",
                                    left ? kShoulderRight * Vec2{-1, 1} : kShoulderRight, limbAnimation);
      // Only the left arm gets this value; the right one keeps the default, and that difference is
      // what tells the sides apart.
      if (left) limb->MaxCWAngleDeviation = kLeftArmReach;
      Ref<ArmAnimator> arm = limb->node()->AddComponent<ArmAnimator>();
      Ref<Node> handNode = Node::Create(left ? "HandLeft" : "HandRight", Node::Create("Wrist", limb->node()));
      Ref<Hand> hand = handNode->AddComponent<Hand>([&](Hand& made) {
        made.HandOrientation = left ? Hand::Orientation::Left : Hand::Orientation::Right;
        made.Owner = character;
      });
      hand->HandArea = AreaOn(handNode, {-0.25f, -0.25f}, {0.5f, 0.5f});
      (left ? character->LeftArmAnimator : character->RightArmAnimator) = arm;
      (left ? character->LeftHand : character->RightHand) = hand;
    }
  }
  if (options.legs) {
    for (bool left : {false, true}) {
      Ref<FollowLimb> limb =
          LimbOn(root, left ? "LegLeft" : "LegRight", left ? kHip * Vec2{-1, 1} : kHip, limbAnimation);
      Ref<LegAnimator> leg = limb->node()->AddComponent<LegAnimator>(
          [&](LegAnimator& made) { made.Leg = left ? LegAnimator::LegEnum::Left : LegAnimator::LegEnum::Right; });
      (left ? character->LeftLegAnimator : character->RightLegAnimator) = leg;
    }
  }
  character->CharacterPartHelper = root->AddComponent<CharacterPartHelper>();
  // Runs last before waking, so the callback finds the character, its limbs and its areas in
  // place, and whatever it adds wakes together with them.
  if (options.build) options.build(root);
  root->SetActive(true);
  Frame::Step(1);
  return character;
}

// The box is centred on the item's origin, unlike a character's, which stands on its origin: an
// item at {0, 0} reaches from -0.5 to 0.5 both ways. The callback runs after the defaults, so it
// can override any of them.
Ref<Item> Bodies::MakeItem(const std::string& name, Vec2 at, const std::function<void(Item&)>& configure) {
  Ref<Node> root = Asleep(name);
  root->SetLocalPosition(WithZ(at));
  Ref<CollisionArea> area = AreaOn(root, {-0.5f, -0.5f}, {1, 1});
  Ref<Item> item = root->AddComponent<Item>();
  item->DepthSorting.SortingType = DepthSort::SortType::Base;
  item->DepthSorting.SortArea = area;
  item->VudizCollisionDetector.GroundCollisionBox = area;
  item->Attachable.AttachDetectionArea = area;
  item->Attachable.AttachToHand = true;
  item->Drag.Enabled = true;
  item->ScaleComponent.ScaleTransform = Node::Create("Look", root);
  if (configure) configure(*item);
  root->SetActive(true);
  Frame::Step(1);
  return item;
}

void Bodies::GiveTo(Ref<Hand> hand, Ref<PlaysetObject> object) {
  object->DepthSorting.AttachToParentDepthSorter(hand->transform());
  Frame::Step(1);
}

void Bodies::TakeFrom(Ref<PlaysetObject> object) {
  object->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step(1);
}

// Takes the first mesh animator at or below the limb, so the limb must have one, as those from
// LimbOn do; there is no check for a missing one.
int Bodies::FrameOf(Ref<Node> limb) { return limb->GetComponentInChildren<MeshAnimator>()->CurrentFrame; }

Ref<VudizSurface> Bodies::MakeSurface(const std::string& name, SurfaceCollider::SurfaceType type, Vec3 at, Vec2 size,
                                      const std::string& tag) {
  Ref<Node> node = Asleep(name);
  node->SetPosition(at);
  node->Tag = tag;
  node->AddComponent<BoxCollider>([&](BoxCollider& box) {
    box.Size = size;
    // A collider's offset places its centre, so half the size moves its bottom-left corner onto
    // the node: size {2, 1} gives offset {1, 0.5}. The area below takes a corner and needs no such
    // shift.
    box.Offset = size * 0.5f;
  });
  Ref<CollisionArea> area = AreaOn(node, {}, size);
  Ref<VudizSurface> surface = node->AddComponent<VudizSurface>([&](VudizSurface& made) {
    made.SurfaceCollider.Type = type;
    made.SurfaceCollider.OverlapDetectionArea = area;
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = area;
  });
  node->SetActive(true);
  Frame::Step(1);
  return surface;
}

// Every pooled character has the same age, transforms and look and differs only in path and name.
// With `characters` at 0 the cache stays empty but the pool is still made and loaded.
Ref<CharacterPool> Bodies::MakePool(int characters, const std::function<std::string(int)>& templateOf) {
  Ref<Node> mould = Asleep("Mould");  // The blueprint never wakes: only its copies do.
  Ref<Character> blueprint = MakeCharacter("Blueprint", {.parent = mould, .arms = false, .legs = false});
  // Replaces the Body node that MakeCharacter chose; that node stays in the tree and is still
  // listed among the nodes below.
  blueprint->ScaleComponent.ScaleTransform = Node::Create("Scale", blueprint->node());
  blueprint->FaceAnimator = Node::Create("Face", Node::Create("Head", blueprint->node()))->AddComponent<FaceAnimator>();
  Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
  // Neutral goes into both the base and the adult list, so a lookup in either finds it for these
  // adult bodies.
  for (auto* entries : {&library->BaseExpressions, &library->ExpressionsAdult})
    entries->Add({CharacterExpression::Neutral, Assets::Create<CEXConfig>()});
  Assets::Register("CEXLibrary", library);
  // Taken after Scale, Head and Face are added, so that they are included. The whole tree sleeps
  // under the mould, hence the search for inactive nodes too.
  const List<Ref<Node>> nodes = blueprint->node()->Subtree(Search::IncludeInactive);
  Ref<CharacterPoolCache> cache = Assets::Create<CharacterPoolCache>();
  for (int character = 0; character < characters; ++character) {
    PooledCharacter pooled;
    pooled.TemplatePath = templateOf(character);
    pooled.Name = PooledCharacter::NameForPath(pooled.TemplatePath);
    pooled.FeatureSet.Age = AgeSetting::Adult;
    pooled.HasArms = pooled.HasLegs = false;
    pooled.SaveLook(nodes);
    // Children are saved in the same order as the nodes given to SaveLook, so both records of a
    // character follow one list.
    for (Ref<Node> node : nodes) {
      PooledCharacter::Child child;
      child.SaveTransformValues(*node);
      pooled.AllChildren.Add(child);
    }
    cache->PooledCharacters.Add(pooled);
  }
  Ref<CharacterPool> pool = Node::Create("CharacterPool")->AddComponent<CharacterPool>([&](CharacterPool& made) {
    made.CharacterBlueprint = blueprint;
    made.CharacterPoolCache = cache;
  });
  // Comes after the pool component has been given its blueprint and cache.
  CharacterPool::LoadPoolCharacters();
  return pool;
}
