/*
 * Checks which sheet a copier picks for what lies on its glass. The fixture wires glass, lid and
 * tray to the copier; each test opens the lid, and Copy then triggers a release and reads the
 * template left in the tray's spawner. A person is chosen before a pet and a pet before a drawing.
 * Paper that can't be copied gives a printed sheet, and an empty glass a blank one.
 */
#include "objects/TagBehaviour.h"
#include "placement/TouchInputParser.h"
#include "puzzles/Pet.h"
#include "rides/CopyingMachine.h"
#include "tappables/EffectObject.h"
#include "tests/characters/Bodies.h"

namespace {

/// A copier with its lid, its glass and its tray; the sheets it is given are named only, and never come out, since
/// the tray takes a long while over each.
class Copier : public Bodies {
 protected:
  Copier() {
    glass = MakeSurface("Glass", SurfaceCollider::SurfaceType::Normal, {-2, 1, 0}, {4, 0.5f});
    const Ref<Node> lidNode = Asleep("Lid");
    lidNode->AddComponent<TouchInputParser>();
    lid = lidNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
    lidNode->SetActive(true);
    tray = MakeItem("Tray", {-3, 0}, [](Item& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Drag.Enabled = false;
      made.SpawnerComponent.Enabled = true;
      made.SpawnerComponent.delay = 1000;
      made.SpawnerComponent.EarlySpawnAudio.Make().Enabled = true;
      made.SpawnerComponent.EarlySpawnAudio.Make().AudioClips = {Clip("printer")};
    });
    const Ref<Node> node = Asleep("Copier");
    node->AddComponent<TouchInputParser>();
    copier = node->AddComponent<CopyingMachine>([this](CopyingMachine& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Surface = glass;
      made.Lid = lid;
      made.PaperSpawner = tray;
      // The tests expect the first entry for an empty glass, the second or third for a printed
      // sheet, the fourth for a person and the fifth for a pet. A drawing's template is not
      // listed, as it comes from the paper itself.
      made.PaperTemplates = {KeloTemplateReference("blank"), KeloTemplateReference("letter"),
                             KeloTemplateReference("chart"), KeloTemplateReference("person"),
                             KeloTemplateReference("pet")};
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// A paper made in play from the template `guid`, lying on the glass.
  Ref<Item> Paper(const std::string& name, const std::string& guid, bool copyable = true) {
    const Ref<Item> paper = MakeItem(name, {}, [&](Item& made) {
      // A drawing is copied from the template it was made from, so the paper has to carry its
      // guid: one made from "sun" yields "sun".
      made.MySaveState.Instantiated = true;
      made.MySaveState.TemplateGUID = guid;
      made.Tappable.Enabled = true;
    });
    paper->node()->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tags) {
      tags.Owner = paper;
      tags.Tags = copyable ? List<Tag>{Tag::Paper, Tag::CopyablePaper} : List<Tag>{Tag::Paper};
    });
    // Parenting lays the paper on the glass directly, without asking IsAllowedToAttach. The papers
    // become children in the order they are made, and of two drawings the later is expected.
    paper->transform()->SetParent(glass->transform());
    return paper;
  }

  void OpenLid() {
    lid->Tappable.TurnOn();
    // The step gives the copier a frame to notice the open lid before the test goes on.
    Frame::Step();
  }

  /// The sheet that a release on the copier chooses, or "" for none.
  std::string Copy() {
    // This is the spawner's own list, taken by reference. Clearing it keeps the sheet of an
    // earlier call from being read as this one's. No frame is stepped before the list is read, so
    // the copier has to fill it within OnRelease.
    List<KeloTemplateReference>& sheets = tray->SpawnerComponent.SpawnObjectTemplateReferences;
    sheets.Clear();
    copier->OnRelease(VTouch{}, true);
    return sheets.Empty() ? "" : sheets[0].KeloTemplateGUID;
  }

  Ref<VudizSurface> glass;
  Ref<EffectObject> lid;
  Ref<Item> tray;
  Ref<CopyingMachine> copier;
};

TEST_F(Copier, WithTheLidDownNothingComesOutAndTheGlassTakesNothing) {
  EXPECT_EQ(Copy(), "");
  EXPECT_FALSE(glass->IsAllowedToAttach(MakeItem("Cup")));
  OpenLid();
  EXPECT_TRUE(glass->IsAllowedToAttach(MakeItem("Mug")));
  EXPECT_EQ(Copy(), "blank");
  // Copy ran twice but the printer sounded once, so the release with the lid down asked for no
  // sound.
  EXPECT_EQ(sounds->Heard(), "printer");
}

TEST_F(Copier, AnEmptyGlassGivesABlankSheetAndADrawingTheSameDrawing) {
  OpenLid();
  EXPECT_EQ(Copy(), "blank");
  const Ref<Item> drawing = Paper("Sun", "sun");
  EXPECT_EQ(Copy(), "sun");
  // The lid's MyEnabled is checked after a frame, both when a paper is laid down and when it is
  // taken away.
  Frame::Step();
  EXPECT_FALSE(lid->Tappable.MyEnabled) << "The lid stays up over what lies on the glass";
  drawing->transform()->SetParent({});
  Frame::Step();
  EXPECT_TRUE(lid->Tappable.MyEnabled);
}

TEST_F(Copier, OfTwoDrawingsTheLaterIsCopiedOnce) {
  OpenLid();
  Paper("Sun", "sun");
  Paper("House", "house");
  EXPECT_EQ(Copy(), "house");
}

TEST_F(Copier, APersonComesBeforeAPetAndAPetBeforeADrawing) {
  OpenLid();
  Paper("Sun", "sun");
  // Made asleep, so that the pet has its scale transform and ground box before it wakes.
  const Ref<Node> kitten = Asleep("Kitten", glass->node());
  kitten->AddComponent<Pet>([&](Pet& made) {
    made.MySaveState.ignoreSerialize = true;
    made.ScaleComponent.ScaleTransform = Node::Create("Look", kitten);
    made.VudizCollisionDetector.GroundCollisionBox = kitten->AddComponent<CollisionArea>();
  });
  kitten->SetActive(true);
  EXPECT_EQ(Copy(), "pet");
  // The kitten and the drawing stay on the glass, so the person has to win over both.
  MakeCharacter("Lina", {.parent = glass->node()});
  EXPECT_EQ(Copy(), "person");
}

TEST_F(Copier, ADrawingTurnedOverOrAPlainPaperGivesAPrintedSheet) {
  OpenLid();
  // State On stands for the turned-over side. Neither paper may give its own template now, so
  // "sun" and "letter-of-mine" would both be wrong.
  Paper("Sun", "sun")->Tappable.State = TappableObject::StateEnum::On;
  Paper("Letter", "letter-of-mine", /*copyable=*/false);
  // The result is kept because either printed sheet is right and a second call might choose the
  // other.
  const std::string sheet = Copy();
  EXPECT_TRUE(sheet == "letter" || sheet == "chart") << sheet;
}

}  // namespace
