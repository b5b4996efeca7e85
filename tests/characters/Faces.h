/*
 * Gives the face tests a small world with a known drawing for each expression, makers for faces
 * and their owners, and ways to read back what was shown, heard or logged. The constructor fills
 * `library` and registers it, along with a health manager, a sound recorder and a package of named
 * clips. Tests then build a face, give it to a character or a pet, change its expression, and
 * compare the result by name through `ShownMouth` or `Heard`. Expressions are numbered by their
 * enum value throughout, and that number is also the frame of the drawing.
 */
#pragma once

#include "characters/BodyPartsCache.h"
#include "characters/CEXLibrary.h"
#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/HealthManager.h"
#include "engine/audio/SoundClip.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"
#include "tests/graphics/TestArt.h"
#include "tests/support/TestWorld.h"

/// Hears what the game asks to play.
class HeardSounds : public AudioManager {
 public:
  // Records the clip instead of playing it. Requests without a clip are passed over, and repeats
  // are kept, since `allowDuplicates` is ignored.
  void PlayAndForget(Ref<AudioParams> request, bool /*allowDuplicates*/) override {
    if (Ref<SoundClip> clip = request->Clip()) clips.Add(clip);
  }

  List<Ref<SoundClip>> clips;
};

/// A location with faces whose features show one drawing for each expression: the mouth of `GenericRage` shows
/// "mouth#6", and so on. Owners stay on switched-off nodes, so that their own hooks stay out of the way.
class Faces : public testing::Test {
 protected:
  static constexpr int kExpressions = kCharacterExpressionCount;

  Faces() {
    std::string frames;
    // Builds one SVG group per expression, so that frame 6 of a drawing can be asked for as
    // "mouth#6".
    for (int i = 0; i < kExpressions; ++i) frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
    // No library entry made here uses "ownmouth"; it is there for looks that a test adds itself.
    UseDrawings({Svg("mouth", frames), Svg("babymouth", frames), Svg("ownmouth", frames)});
    for (int i = 0; i < kExpressions; ++i) {
      const auto expression = static_cast<CharacterExpression>(i);
      // A base expression gets one entry, shared by adults and babies. Any other gets two, "mouth"
      // for adults and "babymouth" for babies, so the drawing shown tells which list was used.
      Entries(expression).Add({expression, Look("mouth", i)});
      if (!CharacterExpressionHelper::IsBaseFeature(expression))
        library->ExpressionsBaby.Add({expression, Look("babymouth", i)});
    }
    Assets::Register("CEXLibrary", library);
    Make<HealthManager>("Health");
    sounds = Make<HeardSounds>("Sounds");
    package = Make<ResourcePackageGeneral>("Package");
    package->Sfx_DiseaseInfect = Clip("infect");
    package->Sfx_DiseaseCure = Clip("cure");
    package->Sfx_SpicyFood = Clip("spicy");
  }

  // Returns the list by reference, so that adding to it changes the library itself.
  List<CEXLibrary::Entry>& Entries(CharacterExpression expression) {
    return CharacterExpressionHelper::IsBaseFeature(expression) ? library->BaseExpressions : library->ExpressionsAdult;
  }

  // Uses `frame` twice: `Look("mouth", 2)` shows "mouth#2" and falls back to the expression
  // numbered 2. A test may file it under a different expression.
  static Ref<CEXConfig> Look(const std::string& drawing, int frame) {
    Ref<CEXConfig> config = Assets::Create<CEXConfig>();
    config->FallbackFeature = static_cast<CharacterExpression>(frame);
    config->Mouth.LoopingFeatureAnimation = {Drawing(fmt::format("{}#{}", drawing, frame))};
    return config;
  }

  // The waveform is empty, because only the name matters: `Heard` reads it back.
  static Ref<SoundClip> Clip(const std::string& name) {
    Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{});
    clip->Name = name;
    return clip;
  }

  /// A face with animators of these names, on a head that is sorted in depth as a body is.
  static Ref<FaceAnimator> MakeFace(std::initializer_list<const char*> features = {"Eyes", "Mouth", "Nose"}) {
    Ref<Node> head = Node::Create("Head");
    Ref<CollisionArea> area = head->AddComponent<CollisionArea>();
    head->AddComponent<ComponentContainer>([&](ComponentContainer& body) {
      body.DepthSorting.SortingType = DepthSort::SortType::Base;
      body.DepthSorting.SortArea = area;
    });
    // The features are made before the `FaceAnimator` is added at the end, so that they are in
    // place for it to find.
    Ref<Node> face = Node::Create("Face", head);
    for (const char* feature : features) {
      Ref<Node> part = Node::Create(feature, face);
      part->AddComponent<SvgMeshInterface>();
      part->AddComponent<MeshAnimator>();
    }
    return face->AddComponent<FaceAnimator>();
  }

  static Ref<Node> Asleep(const std::string& name) {
    Ref<Node> node = Node::Create(name);
    node->SetActive(false);
    return node;
  }

  // The default `MakeFace()` runs anew at each call, so characters made without a face of their
  // own never share one.
  static Ref<Character> MakeCharacter(const std::string& name = "Lina", Ref<FaceAnimator> face = MakeFace()) {
    Ref<Character> character = Asleep(name)->AddComponent<Character>();
    character->FaceAnimator = face;
    // The node is switched off, so the setup that the tests rely on is called by hand.
    character->Health.OnCreate(character);
    face->SetupOwner(character);
    return character;
  }

  static Ref<Pet> MakePet(Ref<FaceAnimator> face = MakeFace()) {
    Ref<Node> node = Asleep("Pet");
    Ref<Pet> pet = node->AddComponent<Pet>();
    // A pet's face is also reached through its `BodyParts`, so the cache must point at the same
    // node as `FaceAnimator`.
    pet->BodyParts = Node::Create("Parts", node)->AddComponent<BodyPartsCache>();
    pet->BodyParts->Face = face->node();
    pet->FaceAnimator = face;
    pet->Health.OnCreate(pet);
    face->SetupOwnerPet(pet);
    return pet;
  }

  /// An owner in play, whose own hooks may still be missing.
  template <class Owner>
  static Ref<Owner> Awake(const std::string& name, Ref<Node> parent, Ref<FaceAnimator> face) {
    Ref<Node> node = Node::Create(name, parent);
    Ref<Owner> owner = node->AddComponent<Owner>([&](Owner& made) {
      made.FaceAnimator = face;
      made.ScaleComponent.ScaleTransform = Node::Create("Body", node);
      // `if constexpr` leaves the other branch uncompiled for this owner, which is needed because
      // a `Character` and a `Pet` do not have the same members.
      if constexpr (std::is_same_v<Owner, Character>) {
        made.SitDetectionArea = Node::Create("SitArea", node)->template AddComponent<CollisionArea>();
      } else {
        // A pet's mud is measured by the box that it stands on.
        made.VudizCollisionDetector.GroundCollisionBox =
            Node::Create("Ground", node)->template AddComponent<CollisionArea>();
      }
    });
    if constexpr (std::is_same_v<Owner, Character>) {
      face->SetupOwner(owner);
    } else {
      owner->BodyParts = Node::Create("Parts", owner->node())->template AddComponent<BodyPartsCache>();
      face->SetupOwnerPet(owner);
    }
    owner->Health.OnCreate(owner);
    return owner;
  }

  /// Tells whether nothing failed but errors that name `expected`.
  static testing::AssertionResult OnlyExpectedErrors(const LogCapture& log, std::string_view expected = {}) {
    for (const std::string& error : log.errors) {
      // The test for an empty `expected` must come first: every string contains the empty one, so
      // without it any error would be excused.
      if (expected.empty() || error.find(expected) == std::string::npos) return testing::AssertionFailure() << error;
    }
    return testing::AssertionSuccess();
  }

  // Works backwards from the id of the drawing on the mouth, comparing it with the id of each
  // frame of the three drawings. Gives "nothing" when none matches. The face must have a feature
  // named "Mouth".
  static std::string ShownMouth(Ref<FaceAnimator> face) {
    const uint32_t shown = face->node()->Find("Mouth")->GetComponent<SVGMeshComponent>()->SVGFilename32();
    for (std::string drawing : {"mouth", "babymouth", "ownmouth"}) {
      for (int i = 0; i < kExpressions; ++i) {
        if (Drawing(fmt::format("{}#{}", drawing, i)).Filename32 == shown) return fmt::format("{}#{}", drawing, i);
      }
    }
    return "nothing";
  }

  // Joins the names in the order of the requests, such as "infect cure"; empty when nothing was
  // heard.
  std::string Heard() const {
    std::string names;
    for (Ref<SoundClip> clip : sounds->clips) names += (names.empty() ? "" : " ") + clip->Name;
    return names;
  }

  // Declared first, so that it exists before the library is created and outlives the other
  // members.
  TestWorld world;
  Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
  Ref<HeardSounds> sounds;
  Ref<ResourcePackageGeneral> package;
};
