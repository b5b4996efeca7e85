/*
 * Builds old binary saves in memory, field by field, and checks that the game reads them as it
 * should. The central table pairs the binary form of a record with the JSON that holds the same
 * values; both are read, turned into JSON by the same function and compared as text. The table's
 * files also serve as the fuzzer's seeds, so the table and the files on disk must change together.
 * Later tests write their own bodies for older versions, converted numbers, unusual texts and
 * damaged input, and the last ones put an old file into a test world and enter its location.
 * Fields must be written in the exact order the reader takes them, because nothing in the format
 * marks where a field begins.
 */
#include <fstream>
#include <functional>

#include "characters/Character.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/HairSpot.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "food/JuiceMachine.h"
#include "homedesigner/interior/HDPaintableSurface.h"
#include "machines/TheatricCurtain.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "online/gifts/GiftShelfManager.h"
#include "persistence/BinaryStream.h"
#include "persistence/FilePaths.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/IDComponentHashesMigrationHelper.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "persistence/format/BinarySaveDataReader.h"
#include "persistence/format/JsonSaveDataReader.h"
#include "rides/AmusementParkCarousel.h"
#include "rides/AmusementParkRollercoaster.h"
#include "tappables/Dispenser.h"
#include "tests/persistence/LegacySaveFile.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace legacy_saves {
namespace {

using namespace VudizState::Persistence;

// Relative to the working directory, so the tests that read or write these files must run from the
// folder that holds tests/.
const std::filesystem::path kSeeds = "tests/fuzz/corpus/legacy";

// Every file of the table has the same palette, and its record the same bases.
const std::vector<std::string> kPalette = {"Loft", "Garden", "0123456789abcdef0123456789abcdef"};
// Positions in kPalette, written in place of the texts themselves. They must follow its order:
// Id(7, kGarden) writes 7 and then 1, which reads as Garden.
constexpr uint32_t kLoft = 0, kGarden = 1, kGuid = 2;
/// The first version that has every field.
constexpr int kVersion = 32;

// The value is pasted in as it stands, so it must be JSON already and a string must bring its own
// quotes. Typed(4102, "true") gives {"type_id":4102,"value":true}; the doubled braces are how fmt
// writes a single one.
std::string Typed(int typeId, std::string_view value) {
  return fmt::format(R"({{"type_id":{},"value":{}}})", typeId, value);
}
// The scene comes before the number here, while the binary form has the number first: Id("Loft",
// 7) matches file.Id(7, kLoft).
std::string Id(std::string_view scene, int number) { return Typed(4097, fmt::format(R"(["{}",{}])", scene, number)); }
// Takes ids that are already joined by commas; an empty string gives an empty list.
std::string Ids(const std::string& ids) { return Typed(8198, "[" + ids + "]"); }

// The bases of records, as the file lays them out, and as a JSON file holds the same.

void WriteInternal(LegacySaveFile& file) {
  // Order: id, current scene, sidewalk category, instantiated, owned by a character, prefab GUID.
  // The GUID is there because of the bools: the bodies below that write both as false end right
  // after them, even in version 32. The id's scene and the current scene differ, so a reader that
  // mixed them up would fail the comparison.
  file.Id(7, kLoft).Palette(kGarden).Int(5).Bool(true).Bool(true).Palette(kGuid);
}
const std::string kInternalJson =
    R"("serializableSaveState":)" +
    Typed(4098, R"({"IDComponent":)" + Id("Loft", 7) +
                    R"(,"CurrentScene":"Garden","PrefabGUID":"0123456789abcdef0123456789abcdef","SideWalkCategory":5,)"
                    R"("Instantiated":true,"OwnedByCharacter":true})");

// Each layer writes its own fields first and its base's after them, so the save state closes every
// body that is built on this one.
void WriteBase(LegacySaveFile& file) {
  file.Bool(true);                         // IsActive
  // Sibling index 4, then a list of one attached base, then sorting type 2. A list is its count
  // followed by its entries, and an empty list still writes its count of 0.
  file.Int(4).Int(1).Id(9, kLoft).Int(2);  // Its depth sort
  // The value stands nowhere in kBaseJson. The four bytes must still be written, or every later
  // field would be read four bytes too early.
  file.Float(99);                          // Not kept
  file.Int(1).Id(8, kGarden);              // Hierarchy
  // Position, parent, parent base, turn and x scale. An id that is none takes four bytes and not
  // eight, since the marker stands for number and scene together. The fractions are exact in
  // binary, so the float from the file and the number parsed from JSON are equal.
  file.Float(1.5f).Float(-2.25f).Id(2, kLoft).NoId().Float(90).Float(-1);
  WriteInternal(file);
}
// These strings are built at start-up in the order they are defined, so each must stay below the
// ones it is made of. Moved above kInternalJson, this one would use a string that is not yet
// constructed.
const std::string kBaseJson =
    R"("IsActive":true,"SerializableDepthSort":)" +
    Typed(4099, R"({"SiblingIndex":4,"AttachedBases":)" + Ids(Id("Loft", 9)) + R"(,"SortingType":2})") +
    R"(,"Hierarchy":)" + Ids(Id("Garden", 8)) + R"(,"xLocalPos":1.5,"yLocalPos":-2.25,"parentID":)" + Id("Loft", 2) +
    R"(,"parentBaseID":null,"zRot":90,"xLocalScale":-1,)" + kInternalJson;

void WritePlayset(LegacySaveFile& file) {
  // Touched, the character that holds the thing, and the position a drag began from, which JSON
  // nests in a draggable of its own.
  file.Bool(true).Id(11, kLoft).Vector2(3, 4);
  WriteBase(file);
}
const std::string kPlaysetJson = R"("Touched":true,"HoldingCharacter":)" + Id("Loft", 11) +
                                 R"(,"serializableDraggable":)" +
                                 Typed(4101, R"({"originalPosition":)" + Typed(8193, "[3,4]") + "}") + "," + kBaseJson;

void WriteLiquidContainer(LegacySaveFile& file) {
  file.Bool(true).Bool(false);
  // Combine id, science flag, five amounts and four colour bytes. The amounts run from 1 to 5 and
  // the channels from 10 to 40, each different, so two of them read in the wrong order change the
  // JSON. The colour is four separate numbers in JSON too, not a text such as #0A141E28.
  file.Int(3).Bool(true).Int(1).Int(2).Int(3).Int(4).Int(5).Byte(10).Byte(20).Byte(30).Byte(40);
}
const std::string kLiquidContainerJson = Typed(
    4107, R"({"UnFillable":true,"HasBeenDrunkFrom":false,"serializableLiquid":)" +
              Typed(4108, R"({"CombineID":3,"ContainsScience":true,"LiquidAmountClear":1,"LiquidAmountSmoke":2,)"
                          R"("LiquidAmountFizz":3,"LiquidAmountFoam":4,"LiquidAmountIce":5,"ColorR":10,"ColorG":20,)"
                          R"("ColorB":30,"ColorA":40})") +
              "}");

void WriteItem(LegacySaveFile& file) {
  file.Bool(true);                                               // Light
  // The forced index 2 comes before the number of objects 3, the other way round than in
  // kItemJson. Then follow a list of two indices, 5 and 6, and a list of one id.
  file.Int(2).Int(3).Int(2).Int(5).Int(6).Int(1).Id(12, kLoft);  // Spawner
  // The first bool says whether the thing is on, which the record holds as state 0; the second is
  // MyEnabled.
  file.Bool(true).Bool(true);                                    // Tappable
  file.Int(7);                                                   // Steps
  file.Int(2);                                                   // Cooking
  WriteLiquidContainer(file);
  file.Bool(true);                              // Sliced
  file.Int(9);                                  // Frame
  // Four floats a colour, where JSON has two hex digits a channel. An alpha of 0.5 is 127.5 of 255
  // and is expected as 80, which is 128, so the conversion rounds up here and does not cut off.
  file.Color(1, 0, 0, 1).Color(0, 0, 1, 0.5f);  // Crumbs
  file.Bool(true);                              // Mirrored
  file.Int(1).Id(13, kLoft);                    // Produce
  file.Bool(true).Bool(false).Int(4);           // Clothing
  file.Bool(false).Bool(true);                  // Dispensing
  // In order: spawned from, its index, transferable between locations, has used start wrapping, is
  // a seed, the seed it grew from, and goes upside down. The two ids have different scenes, so
  // swapping them would show.
  file.Id(14, kLoft).Int(1).Bool(true).Bool(false).Bool(true).Id(15, kGarden).Bool(true);
  WritePlayset(file);
}
const std::string kItemJson =
    R"("serializableLightSource":)" + Typed(4102, R"({"TurnedOn":true})") + R"(,"serializableObjectSpawner":)" +
    Typed(4103, R"({"NumberOfObjects":3,"ForcedSpawnIndex":2,"SpawnedItemIndices":)" + Typed(8199, "[5,6]") +
                    R"(,"SpawnedItemIDs":)" + Ids(Id("Loft", 12)) + "}") +
    R"(,"serializableTappable":)" + Typed(4104, R"({"TappableState":0,"MyEnabled":true})") +
    R"(,"serializableStepTappableObject":)" + Typed(4105, R"({"CurrentFrame":7})") + R"(,"serializableCookable":)" +
    Typed(4106, R"({"CurCookState":2})") + R"(,"serializableLiquidContainer":)" + kLiquidContainerJson +
    R"(,"serializableCombineable":)" + Typed(4109, R"({"IsSliced":true})") + R"(,"serializableRandomizeFrame":)" +
    Typed(4110, R"({"SavedRandomFrame":9})") + R"(,"serializableTrashableComponent":)" +
    Typed(4111, R"({"SliceComboFoodPrimaryColor":)" + Typed(8195, R"("#FF0000FF")") +
                    R"(,"SliceComboFoodSecondaryColor":)" + Typed(8195, R"("#0000FF80")") + "}") +
    R"(,"serializableScale":)" + Typed(4112, R"({"Mirrored":true})") + R"(,"SerializableSeed":)" +
    Typed(4113, R"({"ProduceHashes":)" + Ids(Id("Loft", 13)) + "}") + R"(,"SerializableClothing":)" +
    Typed(4114, R"({"IsClothing":true,"IsWorn":false,"ClothesTag":4})") + R"(,"serializableDispenseObject":)" +
    Typed(4115, R"({"dispenseNewOnFirstTouch":false,"touchedOnce":true})") + R"(,"SpawnedFrom":)" + Id("Loft", 14) +
    R"(,"SpawnedFromIndex":1,"IsTransferableBetweenLocations":true,"HasUsedStartWrapping":false,"IsSeed":true,)"
    R"("GrownFromSeed_ID":)" +
    Id("Garden", 15) + R"(,"GoUpsideDown":true,)" + kPlaysetJson;

// The values are positions in the arrays of Legacy() and Json(), which list the writers and the
// JSON texts in this same order. A new base needs its place in all three.
enum class Base { Internal, BaseCC, Playset, Item };

// One record in both forms. The name is also the name of its seed file, so it must be unique and
// fit for a file name.
struct Case {
  const char* name;
  // The number written to the old file, which for the older curtain is not the number of the
  // record that comes out.
  uint32_t typeId;
  // Null when the type adds no field to its base. Legacy() tests for that, since calling an empty
  // function would throw.
  std::function<void(LegacySaveFile&)> writeOwn;
  std::string ownJson;  ///< With a comma after it, when there is any.
  Base base;

  /// The record that the type id names: 8 is an older number of the theatre curtain's.
  uint32_t RecordId() const { return typeId == 8 ? 20 : typeId; }

  // The sun, for example, becomes type id 7, one byte for IsDay, and then the whole of WriteBase.
  // Record() writes the type id and raises the count that Bytes() puts in the head.
  std::string Legacy() const {
    LegacySaveFile file(kVersion, kPalette);
    file.Record(typeId);
    if (writeOwn) writeOwn(file);
    constexpr void (*kWriteBase[])(LegacySaveFile&) = {WriteInternal, WriteBase, WritePlayset, WriteItem};
    kWriteBase[static_cast<int>(base)](file);
    return file.Bytes();
  }

  // ownJson ends in a comma because the base's fields follow it in the same object; without the
  // comma the JSON would not parse. The type id is RecordId(), so the row with id 8 is compared
  // with a record of type 20.
  std::string Json() const {
    const std::string* bases[] = {&kInternalJson, &kBaseJson, &kPlaysetJson, &kItemJson};
    return fmt::format(R"({{"version":{},"objects":[{}],"highest_id":0}})", kVersion,
                       Typed(RecordId(), "{" + ownJson + *bases[static_cast<int>(base)] + "}"));
  }
};

// The state runs against the bool: on gives 0 and off gives 1. The old format stores the bool, so
// a reader that copied it unchanged would turn everything the wrong way round.
std::string Tappable(bool on, bool enabled) {
  return Typed(4104, fmt::format(R"({{"TappableState":{},"MyEnabled":{}}})", on ? 0 : 1, enabled));
}
std::string Steps(int frame) { return Typed(4105, fmt::format(R"({{"CurrentFrame":{}}})", frame)); }
std::string Light(bool on) { return Typed(4102, fmt::format(R"({{"TurnedOn":{}}})", on)); }

// The theatre curtain has two type ids, which read the same.
void WriteCurtain(LegacySaveFile& file) {
  // Stage set 2, no snapping to the height, a list of one prop, then the bools of the tappable and
  // the position of the draggable. The binary form has the snapping before the list; kCurtainJson
  // has it after.
  file.Int(2).Bool(false).Int(1).Id(16, kLoft).Bool(true).Bool(true).Vector2(5, 6);
}
const std::string kCurtainJson = R"("CurrentStageSetIndex":2,"StageSetObjectIdComponents":)" + Ids(Id("Loft", 16)) +
                                 R"(,"SnapToOriginalHeight":false,"serializableTappableObject":)" +
                                 Tappable(true, true) + R"(,"serializableDraggable":)" +
                                 Typed(4101, R"({"originalPosition":)" + Typed(8193, "[5,6]") + "}") + ",";

/// A record of every type that a location can hold, with fields that differ from their defaults.
const std::vector<Case>& Cases() {
  // Built on the first call and kept, so the reference that is returned stays valid. A new or
  // changed row also needs its seed file written again by the disabled test below, or the
  // comparison with the files on disk fails.
  static const std::vector<Case> cases = {
      {"internal", 0, nullptr, "", Base::Internal},
      {"base", 1, nullptr, "", Base::BaseCC},
      {"item", 2, nullptr, "", Base::Item},
      {"draw-surface", 5, [](LegacySaveFile& f) { f.Int(3).Byte(1).Byte(2).Byte(3); },
       R"("DrawSurfacePixels":)" + Typed(8208, R"("AQID")") + ",", Base::BaseCC},
      {"printout", 6, [](LegacySaveFile& f) { f.Int(2).Byte(255).Byte(0).Int(16).Int(8); },
       R"("pixels":)" + Typed(8208, R"("/wA=")") + R"(,"width":16,"height":8,)", Base::BaseCC},
      {"sun", 7, [](LegacySaveFile& f) { f.Bool(true); }, R"("IsDay":true,)", Base::BaseCC},
      {"hair-spot", 9,
       [](LegacySaveFile& f) { f.Int(101).Int(202).Color32(1, 2, 3, 4).Color32(255, 255, 255, 255).Byte(2).Byte(1); },
       R"("HairAssetID":101,"BeardAssetID":202,"CurrentColor":)" + Typed(8196, R"("#01020304")") +
           R"(,"PreviousColor":)" + Typed(8196, R"("#FFFFFFFF")") + R"(,"DyeType":2,"PreviousDyeType":1,)",
       Base::Internal},
      {"playset-object", 10, nullptr, "", Base::Playset},
      {"character", 11, [](LegacySaveFile& f) { f.Int(2).Int(3).Int(4).Double(12.5).Bool(true).Int(2); },
       R"("serializableHealthComponent":)" + Typed(4100, R"({"CurrentDiseaseTags":)" + Typed(8197, "[3,4]") + "}") +
           R"(,"InteractedWithTimeStamp":12.5,"ShouldSpawnDefaultClothes":true,"Age":2,)",
       Base::Playset},
      {"haircut-machine", 12, [](LegacySaveFile& f) { f.Int(1).Int(2).Int(3); },
       R"("serializableImageWheel":)" + Typed(4118, R"({"HairMachineIndex":)" + Typed(8205, "[1,2,3]") + "}") + ",",
       Base::BaseCC},
      {"scene-lamp", 14, [](LegacySaveFile& f) { f.Bool(false).Bool(true).Bool(true); },
       R"("serializableTappableObject":)" + Tappable(false, true) + R"(,"serializableLightSource":)" + Light(true) +
           ",",
       Base::BaseCC},
      {"disc-spot", 15, [](LegacySaveFile& f) { f.Bool(true).Bool(false); },
       R"("serializableTappableObject":)" + Tappable(true, false) + ",", Base::Internal},
      {"dispenser", 16, [](LegacySaveFile& f) { f.Int(4).Int(2).Id(16, kLoft).Id(17, kGarden); },
       R"("NumberOfDispenseObjects":4,"SpawnedIDs":)" + Ids(Id("Loft", 16) + "," + Id("Garden", 17)) + ",",
       Base::Internal},
      {"cash-register", 17, [](LegacySaveFile& f) { f.Bool(true).Bool(true); },
       R"("serializableTappableObject":)" + Tappable(true, true) + ",", Base::Internal},
      {"scene-object", 18, [](LegacySaveFile& f) { f.Bool(false).Bool(false).Vector2(5, 6); },
       R"("serializableTappableObject":)" + Tappable(false, false) + R"(,"serializableDraggable":)" +
           Typed(4101, R"({"originalPosition":)" + Typed(8193, "[5,6]") + "}") + ",",
       Base::BaseCC},
      {"container", 19, [](LegacySaveFile& f) { f.Bool(false); }, R"("MyEnabled":false,)", Base::Internal},
      {"liquid-source", 21, [](LegacySaveFile& f) { f.Bool(true); }, R"("IsTurnedOn":true,)", Base::BaseCC},
      {"effect-object", 22, [](LegacySaveFile& f) { f.Bool(true).Bool(true).Int(3).Bool(true).Bool(true); },
       R"("serializableTappableObject":)" + Tappable(true, true) + R"(,"serializableStepTappable":)" + Steps(3) +
           R"(,"serializableLightSource":)" + Light(true) + R"(,"serializableObjectMover":)" +
           Typed(4117, R"({"HasMoved":true})") + ",",
       Base::BaseCC},
      {"crop-grower", 23,
       [](LegacySaveFile& f) {
         // The tappable is off but enabled, so the two bools differ and cannot be swapped
         // unnoticed.
         f.Bool(false).Bool(true);
         // The liquid container sits between the tappable and the grower's own fields, with no
         // mark or length around it.
         WriteLiquidContainer(f);
         // Transferable, original state, seed id, cache index 2, growth stage 3, 4 frames per
         // stage and fertilized. The last three values are a list: its count of 2, then true and
         // false for what has been plucked.
         f.Bool(true).Bool(true).Id(17, kLoft).Int(2).Int(3).Int(4).Bool(true).Int(2).Bool(true).Bool(false);
       },
       R"("serializableTappableObject":)" + Tappable(false, true) + R"(,"serializableLiquidContainer":)" +
           kLiquidContainerJson + R"(,"isTransferrableBetweenLocations":true,"originalState":true,"seedID":)" +
           Id("Loft", 17) +
           R"(,"cropCacheIndex":2,"currentGrowthStage":3,"framesPerStage":4,"hasBeenFertilized":true,)"
           R"("producePlucked":)" +
           Typed(8200, "[true,false]") + ",",
       Base::Internal},
      {"toggleable-item-surface", 25, [](LegacySaveFile& f) { f.Bool(true); }, R"("state":1,)", Base::BaseCC},
      {"fishing", 4, [](LegacySaveFile& f) { f.Int(3); }, R"("state":3,)", Base::BaseCC},
      {"ski-lift", 36, [](LegacySaveFile& f) { f.Int(2).Int(5).Int(12); },
       R"("gondolasIndexes":)" + Typed(8199, "[5,12]") + ",", Base::BaseCC},
      {"chameleon-pet", 37,
       [](LegacySaveFile& f) { f.Color32(51, 102, 204, 255).Color32(0, 255, 0, 128).Bool(true).Int(1).Int(5).Float(0.25f); },
       R"("primaryColor":)" + Typed(8195, R"("#3366CCFF")") + R"(,"secondaryColor":)" + Typed(8195, R"("#00FF0080")") +
           R"(,"isRainbow":true,"serializableHealthComponent":)" +
           Typed(4100, R"({"CurrentDiseaseTags":)" + Typed(8197, "[5]") + "}") + R"(,"serializableDirtComponent":)" +
           Typed(4116, R"({"progress":0.25})") + ",",
       Base::Item},
      {"stain-maker", 27,
       [](LegacySaveFile& f) { f.Int(1).Int(9).Color(0, 1, 0, 1).Vector2(2, 3).Vector2(4, 5).Int(6).Int(7); },
       R"("PlacedStainDecals":)" +
           Typed(8204, "[" +
                           Typed(8203, R"({"position":)" + Typed(8194, "[4,5,0]") + R"(,"color":)" +
                                           Typed(8195, R"("#00FF00FF")") + R"(,"size":)" + Typed(8214, "[0,0,2,3]") +
                                           R"(,"spriteIndex":6,"rotation":7})") +
                           "]") +
           ",",
       Base::BaseCC},
      {"pet", 28, [](LegacySaveFile& f) { f.Int(1).Int(5).Float(0.25f); },
       R"("serializableHealthComponent":)" + Typed(4100, R"({"CurrentDiseaseTags":)" + Typed(8197, "[5]") + "}") +
           R"(,"serializableDirtComponent":)" + Typed(4116, R"({"progress":0.25})") + ",",
       Base::Item},
      {"synched-tapper", 29, [](LegacySaveFile& f) { f.Int(8); }, R"("serializableStepTappable":)" + Steps(8) + ",",
       Base::BaseCC},
      {"recipe-machine", 24, [](LegacySaveFile& f) { f.Int(2); }, R"("serializedRecipeIndex":2,)", Base::BaseCC},
      {"conveyor-belt", 33, [](LegacySaveFile& f) { f.Int(3).Int(-1); }, R"("currentSpeed":3,"motion":-1,)",
       Base::BaseCC},
      {"juicer", 48, [](LegacySaveFile& f) { f.Color32(255, 0, 255, 255).Int(3); },
       R"("juiceColor":)" + Typed(8195, R"("#FF00FFFF")") + R"(,"amountOfJuiceLeft":3,)", Base::BaseCC},
      {"increase-decrease-tapper", 31, [](LegacySaveFile& f) { f.Int(3).Int(4); }, R"("singularDigit":3,"tenDigit":4,)",
       Base::BaseCC},
      {"container-revealer", 46, [](LegacySaveFile& f) { f.Bool(true); }, R"("hasRevealedObject":true,)",
       Base::Internal},
      {"paintable-surface", 47, [](LegacySaveFile& f) { f.Int(5).Text("wall-7"); },
       R"("catalogSwatchInfo":)" + Typed(8209, R"({"Id":"wall-7","Category":5})") + ",", Base::Internal},
      {"scenography-layers", 50, [](LegacySaveFile& f) { f.Int(2); }, R"("currentIndex":2,)", Base::Internal},
      {"washing-machine", 3, [](LegacySaveFile& f) { f.Bool(true).Bool(true); },
       R"("serializableTappable":)" + Tappable(true, true) + ",", Base::BaseCC},
      {"sewing-machine", 13, [](LegacySaveFile& f) { f.Bool(true).Bool(false); },
       R"("serializableTappableObject":)" + Tappable(true, false) + ",", Base::Internal},
      {"x-ray", 44, [](LegacySaveFile& f) { f.Int(4).Int(1); }, R"("animation":4,"animationIndex":1,)", Base::BaseCC},
      {"stage-curtain", 20, WriteCurtain, kCurtainJson, Base::BaseCC},
      {"older-stage-curtain", 8, WriteCurtain, kCurtainJson, Base::BaseCC},
      {"stopwatch", 35, [](LegacySaveFile& f) { f.Bool(true).Int(3).Int(4).Int(0).Int(9); },
       R"("isRunning":true,"animatorIndexes":)" + Typed(8199, "[4,0,9]") + ",", Base::BaseCC},
      {"combination-safe", 45, [](LegacySaveFile& f) { f.Int(3).Int(3).Int(1).Int(4); },
       R"("numbers":)" + Typed(8199, "[3,1,4]") + ",", Base::Internal},
      {"ferris-wheel", 39, [](LegacySaveFile& f) { f.Float(12.5f); }, R"("wheelFrameRotationZ":12.5,)", Base::BaseCC},
      {"roller-coaster", 41, [](LegacySaveFile& f) { f.Byte(2).Double(1.5).Double(9.25); },
       R"("carsDistFromStart":)" + Typed(8210, "[1.5,9.25]") + ",", Base::Internal},
      {"merry-go-round", 42, [](LegacySaveFile& f) { f.Double(0.25); }, R"("progress":0.25,)", Base::Internal},
      {"digit-counter", 49, [](LegacySaveFile& f) { f.Int(1234); }, R"("currentCount":1234,)", Base::BaseCC},
      {"comet-crater", 38, [](LegacySaveFile& f) { f.Int(2).Float(4.5f); }, R"("state":2,"couchPosY":4.5,)",
       Base::BaseCC},
      {"water-shooter", 40, [](LegacySaveFile& f) { f.Int(3).Int(5); }, R"("targetFrame1":3,"targetFrame2":5,)",
       Base::BaseCC},
      {"ufo-ride", 43, [](LegacySaveFile& f) { f.Float(135.5f); }, R"("rideRotationZ":135.5,)", Base::BaseCC},
      {"waterfall-cave", 26, [](LegacySaveFile& f) { f.Byte(1).Id(30, kLoft).Int(2).Bool(true); },
       R"("crystalActive":true,"hiddenEntitySaveData":)" +
           Typed(8202, "[" + Typed(8201, R"({"IDcomponent":)" + Id("Loft", 30) + R"(,"Index":2})") + "]") + ",",
       Base::BaseCC},
      {"bank-vault", 30, [](LegacySaveFile& f) { f.Int(1).Int(2).Int(3); },
       R"("knobState0":1,"knobState1":2,"knobState2":3,)", Base::BaseCC},
      {"robot-cafe-puzzle", 32, [](LegacySaveFile& f) { f.Int(3).Int(2).Int(0).Int(1); },
       R"("puzzleButtonIndexes":)" + Typed(8199, "[2,0,1]") + ",", Base::BaseCC},
      {"gift-shelf-wall", 34,
       [](LegacySaveFile& f) {
         f.Int(3);                                                   // The shelf in view
         // The leading 1 is the number of shelves. Then come not neutral, the date as year, month
         // and day, 8 reserved slots and 2 as the current slot.
         f.Int(1).Bool(false).Int(2026).Int(3).Int(2).Int(8).Int(2);  // One shelf of March...
         // Again a count first, then for each thing its id, its position on the shelf and its
         // turn.
         f.Int(1).Id(7, kLoft).Vector2(1.5f, 0.25f).Float(10);      // ...with a thing on it...
         // Counted from 0, so 1 is the second. It comes after the things on the shelf, though the
         // JSON names it before them; if it were written earlier, it would be taken for the number
         // of things.
         f.Int(1);                                                   // ...the second of its month.
       },
       R"("saveDatas":)" +
           Typed(8207, "[" +
                           Typed(8206, R"({"IsNeutral":false,"Date":)" +
                                           Typed(8211, R"({"Year":2026,"Month":3,"Day":2})") +
                                           R"(,"ShelfMonthIndex":1,"ReservedGiftSlots":8,"CurrentGiftSlot":2,"Items":)" +
                                           Typed(8213, "[" +
                                                           Typed(8212, R"({"UniqueID":)" + Id("Loft", 7) +
                                                                           R"(,"LocalPosition":)" +
                                                                           Typed(8193, "[1.5,0.25]") +
                                                                           R"(,"localEulerAngleZ":10})") +
                                                           "]") +
                                           "}") +
                           "]") +
           R"(,"shelfIndex":3,)",
       Base::BaseCC},
  };
  return cases;
}

// Collects the records in the order the reader hands them over. What the reader throws passes
// through, so for a damaged file the caller gets no records at all, not even those read before the
// damage.
List<Shared<SaveRecord>> ReadLegacy(std::string_view bytes, SaveFileMetadata* metadata = nullptr) {
  List<Shared<SaveRecord>> records;
  SaveFileMetadata read = BinarySaveDataReader::ReadSaveData(bytes, PersistenceContext::OfGame(),
                                                             [&](Shared<SaveRecord> record) { records.Add(record); });
  if (metadata) *metadata = read;
  return records;
}

// The other half of each comparison. The metadata that the JSON reader returns is dropped, as the
// tests check only that of the old format.
List<Shared<SaveRecord>> ReadJson(std::string_view json) {
  List<Shared<SaveRecord>> records;
  JsonSaveDataReader::ReadSaveData(json, PersistenceContext::OfGame(),
                                   [&](Shared<SaveRecord> record) { records.Add(record); });
  return records;
}

// A file that cannot be opened gives an empty string and no error, so a seed that was never
// written shows up as a difference in the comparison. Binary mode keeps line-end bytes as they are
// on every platform.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// What reading these bytes throws.
std::string FailureOf(std::string_view bytes) {
  try {
    ReadLegacy(bytes);
  } catch (const std::exception& error) {
    return error.what();
  }
  // Holds none of the words that the tests look for in a message, so damaged bytes that read
  // without complaint fail the test.
  return "no failure";
}

/// A thing that a location ships and that can be carried off, as an old version saved it: in the palette's first
/// scene, on the floor or on a base object of that scene.
void WriteCarriable(LegacySaveFile& file, uint32_t number, std::optional<uint32_t> carrier, Vec2 position) {
  // Type 2, an item, with the same layout as WriteItem, but nearly every field empty or at rest.
  // Each scene below is palette number 0, so the file's palette must begin with the scene that the
  // thing's id belongs to.
  file.Record(2);
  // The four zeros are the spawner: forced index, number of objects and two empty lists. The
  // tappable after it is on but not enabled.
  file.Bool(false).Int(0).Int(0).Int(0).Int(0).Bool(true).Bool(false).Int(0).Int(0);    // Light to cooking
  file.Bool(false).Bool(false).Int(-1).Bool(false).Int(0).Int(0).Int(0).Int(0).Int(0);  // Liquid
  file.Byte(0).Byte(0).Byte(0).Byte(0);
  file.Bool(false).Int(0).Color(0, 0, 0, 0).Color(0, 0, 0, 0).Bool(false).Int(0).Bool(false).Bool(false).Int(0);
  // Dispensing, then spawned from nothing with index -1, transferable, has used start wrapping, no
  // seed, grown from no seed and not upside down.
  file.Bool(true).Bool(false).NoId().Int(-1).Bool(true).Bool(true).Bool(false).NoId().Bool(false);
  file.Bool(false).NoId().Vector2(position.x, position.y);  // Untouched, in no hand
  // Active, sibling index 0, no attached bases, sorting type 2, the float that is not kept, an
  // empty hierarchy, and the position.
  file.Bool(true).Int(0).Int(0).Int(2).Float(0).Int(0).Float(position.x).Float(position.y);
  // Parent and parent base, in that order, are both the carrier or both none. A thing on the floor
  // thus takes eight bytes here and a carried one sixteen.
  for (int i = 0; i < 2; ++i) carrier ? file.Id(*carrier, 0) : file.NoId();
  file.Float(0).Float(1);
  // With both bools false no GUID follows, so the body ends here.
  file.Id(number, 0).Palette(0).Int(0).Bool(false).Bool(false);
}

const std::filesystem::path kLoftFixture = "tests/play/files/LoftApartment.dat";

/// The file of the loft that a script plays: the apple lies on the dining table, and the teddy on the floor by the
/// window.
std::string LoftFixture() {
  LegacySaveFile file(kVersion, {"LoftApartment"});
  // Number 3 on carrier 2. The position goes into the record's local fields, so for a carried
  // thing it is not a place in the room.
  WriteCarriable(file, 3, 2, {0.75f, 1.9f});
  WriteCarriable(file, 244, std::nullopt, {45, -6.5f});
  return file.Bytes();
}

}  // namespace

// Each type of record reads from the old format as the same record reads from JSON.
TEST(LegacySaves, EveryRecordReadsAsFromJson) {
  std::set<uint32_t> covered;
  // A row is read from both forms and compared; the trace names the row in a failure message, as
  // all rows share the same lines.
  for (const Case& each : Cases()) {
    SCOPED_TRACE(each.name);
    SaveFileMetadata metadata;
    List<Shared<SaveRecord>> legacy = ReadLegacy(each.Legacy(), &metadata);
    ASSERT_EQ(legacy.Count(), 1);
    // For the row with type id 8 this expects 20, which shows that the reader maps the older
    // number.
    EXPECT_EQ(legacy[0]->GetUniqueID(), static_cast<int>(each.RecordId()));
    // Both sides go through the same ToJson, so spacing and the order of fields in the table's
    // JSON do not matter, just the values that reach the records.
    EXPECT_EQ(SceneFile::ToJson(legacy, 0), SceneFile::ToJson(ReadJson(each.Json()), 0));
    EXPECT_EQ(metadata.VersionNumber, kVersion);
    // The old layout written here has no field for a highest id, so the metadata is expected to
    // say 0.
    EXPECT_EQ(metadata.HighestId, 0u);
    // The id from the file and not RecordId(), so that 8 and 20 are each ticked off. A type id
    // added to the format needs a row in the table and a higher bound in the loop below.
    covered.insert(each.typeId);
  }
  // Every type id that old files hold.
  for (uint32_t typeId = 0; typeId <= 50; ++typeId) EXPECT_TRUE(covered.contains(typeId)) << typeId;
}

// The fuzzer starts from the files of the table, and a script plays the loft's file.
TEST(LegacySaves, TheCorpusAndTheScriptsFileAreWrittenHere) {
  // Compared byte for byte, so any change to a writer, to kPalette or to kVersion fails here until
  // the files are written again.
  for (const Case& each : Cases()) EXPECT_EQ(ReadFile(kSeeds / each.name), each.Legacy()) << each.name;
  EXPECT_EQ(ReadFile(kLoftFixture), LoftFixture());
}

// Writes the files of the test above, after a change: --gtest_also_run_disabled_tests.
TEST(LegacySaves, DISABLED_WriteTheFiles) {
  // The folders must exist first: an ofstream does not create them, and it would fail without a
  // word and leave no file.
  std::filesystem::create_directories(kSeeds);
  // Existing files are overwritten, but the file of a row that was renamed or removed stays in the
  // folder and has to be deleted by hand.
  for (const Case& each : Cases()) std::ofstream(kSeeds / each.name, std::ios::binary) << each.Legacy();
  std::filesystem::create_directories(kLoftFixture.parent_path());
  std::ofstream(kLoftFixture, std::ios::binary) << LoftFixture();
}

TEST(LegacySaves, OlderVersionsLayFieldsOutOtherwise) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
  // The hair case below writes place 12 for the hair and 3 for the beard and expects the asset ids
  // 12 and 33. The second differs from its place, which shows that the asset is looked up by its
  // name, Beard003, and its ID taken.
  for (const auto& [name, id] : {std::pair{"Long012", 12}, std::pair{"Beard003", 33}}) {
    Ref<CharacterFeatureHairAsset> hair = Assets::Create<CharacterFeatureHairAsset>();
    hair->Name = name;
    hair->ID = id;
    hub->items.Add(hair);
  }
  // Has to come before any case is read, since the reader can learn the ids of hair from nowhere
  // else in this test.
  Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);
  // One old layout. Unlike in Case, write lays out the whole body, bases included, because the
  // bases changed between versions too.
  struct Older {
    const char* name;
    int version;
    uint32_t typeId;
    std::function<void(LegacySaveFile&)> write;
    // Casts to the record type by reference, which throws for any other type, so a record of the
    // wrong kind fails the test as well.
    std::function<void(const SaveRecord&)> check;
  };
  // Stops after the category; the caller adds the two bools. They are false throughout, so no GUID
  // follows.
  const auto saveState = [](LegacySaveFile& f, int category) { f.Id(7, kLoft).Palette(kLoft).Int(category); };
  // A base part of versions 5 to 31, untouched.
  const auto base = [&](LegacySaveFile& f) {
    // Ends with the turn. Version 32 has one more float after it, the x scale, so this body is
    // four bytes too short for kVersion.
    f.Bool(true).Int(0).Int(0).Int(0).Float(0).Int(0).Float(1).Float(2).NoId().NoId().Float(0);
    saveState(f, 0);
    f.Bool(false).Bool(false);
  };
  const Older cases[] = {
      {"the oldest position comes after the turn", 4, 1,
       [&](LegacySaveFile& f) {
         // There is no sorting type after the attached bases, which is why None is expected. The
         // position 1, 2 in the usual place must lose to the 5, 6 at the end, and the 3 between
         // them is the turn.
         f.Bool(true).Int(0).Int(0).Float(0).Int(0).Float(1).Float(2).NoId().NoId().Float(3).Float(5).Float(6);
         saveState(f, 0);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         const auto& base = dynamic_cast<const BaseRecord&>(record);
         EXPECT_EQ(base.xLocalPos, 5);
         EXPECT_EQ(base.yLocalPos, 6);
         EXPECT_EQ(base.zRot, 3);
         EXPECT_EQ(base.SerializableDepthSort.SortingType, DepthSort::SortType::None);
       }},
      {"a container of version 0 has a bool more", 0, 19,
       [&](LegacySaveFile& f) {
         // The second bool is the one that counts: the check expects false, so a reader that
         // stopped after the first would report the container as enabled.
         f.Bool(true).Bool(false);
         saveState(f, 0);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         EXPECT_FALSE(dynamic_cast<const Container::SerializableContainer&>(record).MyEnabled);
       }},
      {"sidewalk drawers were numbered otherwise", 12, 0,
       [&](LegacySaveFile& f) {
         // The old number 2 is expected to come out as OldPeople, whereas WriteInternal's 5 passes
         // through version 32 unchanged.
         saveState(f, 2);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         EXPECT_EQ(record.serializableSaveState.SideWalkCategory, SidewalkCategoryID::OldPeople);
       }},
      {"a character before ages", 12, 11,
       [&](LegacySaveFile& f) {
         // No diseases, a time stamp of 1 and no default clothes. A reader that still looked for
         // an age would take it from the playset part and shift everything after it.
         f.Int(0).Double(1).Bool(false);                                                              // No age
         f.Bool(false).NoId().Vector2(0, 0);                                                          // Playset object
         f.Bool(true).Int(0).Int(0).Int(0).Float(0).Int(0).Float(1).Float(2).NoId().NoId().Float(0);  // Base
         saveState(f, 0);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         EXPECT_EQ(dynamic_cast<const Character::SerializableCharacter&>(record).Age, SidewalkObj::AgeSetting::None);
       }},
      {"hair was named by its style and its place among the hair of that style", 12, 9,
       [&](LegacySaveFile& f) {
         // Style 1, place 12 and beard 3, then the current and the previous colour. One bool for
         // real dye fills both dye types here, where version 32 has a byte for each.
         f.Int(1).Int(12).Int(3).Color32(1, 2, 3, 4).Color32(5, 6, 7, 8).Bool(true);
         saveState(f, 0);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         const auto& hair = dynamic_cast<const HairSpot::SerializableHairSpot&>(record);
         EXPECT_EQ(hair.HairAssetID, 12);
         EXPECT_EQ(hair.BeardAssetID, 33);
         EXPECT_EQ(hair.PreviousColor, Color32(5, 6, 7, 8));
         EXPECT_EQ(hair.DyeType, HairSpot::DyeTypeEnum::Real);
         EXPECT_EQ(hair.PreviousDyeType, HairSpot::DyeTypeEnum::Real);
       }},
      {"a dispenser's ids were hashes", 20, 16,
       [&](LegacySaveFile& f) {
         // Four bytes of hash stand where a later file has the eight of an id. The check wants the
         // scene and number back, so the reader has to find the id that belongs to the hash.
         f.Int(1).Int(1).Int(IDComponentHashesMigrationHelper::GetIDComponentHashCode_LegacyV2({"Loft", 40}));
         saveState(f, 0);
         f.Bool(false).Bool(false);
       },
       [](const SaveRecord& record) {
         const auto& dispenser = dynamic_cast<const Dispenser::SerializableDispenser&>(record);
         EXPECT_EQ(dispenser.SpawnedIDs, List<IDcomponent>{IDcomponent("Loft", 40)});
       }},
      {"what stood on a gift shelf was named by a hash", 20, 34,
       [&](LegacySaveFile& f) {
         f.Int(0).Int(1).Bool(false).Int(2026).Int(3).Int(2).Int(8).Int(2);
         // Just the id is replaced by its hash. The count, position, turn and month index stand
         // where they do in version 32.
         f.Int(1).Int(IDComponentHashesMigrationHelper::GetIDComponentHashCode_LegacyV2({"Loft", 41}));
         f.Vector2(0, 0).Float(0).Int(1);
         base(f);
       },
       [](const SaveRecord& record) {
         const auto& wall = dynamic_cast<const GiftShelfManager::SerializableGiftShelfManager&>(record);
         // An ASSERT inside a lambda leaves the lambda and not the test; here it keeps the
         // indexing below from running on an empty list.
         ASSERT_EQ(wall.saveDatas.Count(), 1);
         ASSERT_EQ(wall.saveDatas[0].Items.Count(), 1);
         EXPECT_EQ(wall.saveDatas[0].Items[0].UniqueID, IDcomponent("Loft", 41));
         EXPECT_EQ(wall.saveDatas[0].ShelfMonthIndex, 1);
       }},
      {"a curtain's stage props were ids even then", 20, 20,
       [&](LegacySaveFile& f) {
         // The same version as the two cases with hashes. A reader that went by the version alone
         // would take the 42 for a hash and read the palette number as the next field.
         f.Int(1).Bool(true).Int(1).Id(42, kLoft);
         f.Bool(false).Bool(false).Vector2(0, 0);  // Scene object
         base(f);
       },
       [](const SaveRecord& record) {
         const auto& curtain = dynamic_cast<const TheatricCurtain::SerializableTheatricCurtain&>(record);
         EXPECT_EQ(curtain.StageSetObjectIdComponents, List<IDcomponent>{IDcomponent("Loft", 42)});
         EXPECT_TRUE(curtain.SnapToOriginalHeight);
       }},
  };
  for (const Older& each : cases) {
    SCOPED_TRACE(each.name);
    // The version in the head is what tells the layouts apart, so each body has to match the
    // version given here.
    LegacySaveFile file(each.version, kPalette);
    each.write(file.Record(each.typeId));
    List<Shared<SaveRecord>> records = ReadLegacy(file.Bytes());
    ASSERT_EQ(records.Count(), 1);
    each.check(*records[0]);
  }
}

TEST(LegacySaves, AnUnknownSidewalkDrawerIsKeptAndLogged) {
  LegacySaveFile file(12, kPalette);
  // No drawer is known for number 9 in version 12. The number is kept as it is, and the message
  // names the thing by its scene and number, hence Loft7.
  file.Record(0).Id(7, kLoft).Palette(kLoft).Int(9).Bool(false).Bool(false);
  LogCapture log;
  List<Shared<SaveRecord>> records = ReadLegacy(file.Bytes());
  EXPECT_EQ(static_cast<int>(records[0]->serializableSaveState.SideWalkCategory), 9);
  EXPECT_TRUE(log.Contains("Loft7 had an unknown sidewalk category!"));
}

// The rides kept their numbers in 64 bits, and colours in a byte a channel: each reads as the record holds it.
TEST(LegacySaves, NumbersAndColoursAreConvertedAsTheyAreRead) {
  const auto internal = [](LegacySaveFile& f) { f.Id(7, kLoft).Palette(kLoft).Int(0).Bool(false).Bool(false); };
  struct Conversion {
    const char* name;
    uint32_t typeId;
    std::function<void(LegacySaveFile&)> write;
    std::function<void(const SaveRecord&)> check;
  };
  const Conversion cases[] = {
      {"a count of 200 cars is a byte, taken as unsigned", 41,
       [&](LegacySaveFile& f) {
         // Read as a signed byte, 200 would be -56.
         f.Byte(200);
         // Eight bytes a car, so 1600 bytes have to be consumed before the save state begins. The
         // last car stands at 199.1, which the record holds as a float.
         for (int car = 0; car < 200; ++car) f.Double(car + 0.1);
         internal(f);
       },
       [](const SaveRecord& record) {
         const auto& coaster =
             dynamic_cast<const AmusementParkRollercoaster::SerializableAmusementParkRollercoaster&>(record);
         ASSERT_TRUE(coaster.carsDistFromStart);
         ASSERT_EQ(coaster.carsDistFromStart->Count(), 200);
         EXPECT_EQ((*coaster.carsDistFromStart)[199], 199.1f);
       }},
      {"the carousel's progress is narrowed", 42,
       [&](LegacySaveFile& f) {
         f.Double(0.1);
         internal(f);
       },
       [](const SaveRecord& record) {
         EXPECT_EQ(dynamic_cast<const AmusementParkCarousel::SerializableAmusementParkCarousel&>(record).progress,
                   0.1f);
       }},
      {"a juice's colour is a byte a channel over 255", 48,
       [&](LegacySaveFile& f) {
         // 51 / 255 is 0.2 and 102 / 255 is 0.4, neither exact in binary, so those two are
         // compared with a tolerance. 255 and 0 give exactly 1 and 0.
         f.Color32(51, 102, 255, 0).Int(2);
         // The base part as version 32 has it, with the x scale as the last float.
         f.Bool(true).Int(0).Int(0).Int(0).Float(0).Int(0).Float(1).Float(2).NoId().NoId().Float(0).Float(1);
         internal(f);
       },
       [](const SaveRecord& record) {
         const auto& juice = dynamic_cast<const JuiceMachine::SerializableJuiceMachine&>(record);
         EXPECT_FLOAT_EQ(juice.juiceColor.r, 0.2f);
         EXPECT_FLOAT_EQ(juice.juiceColor.g, 0.4f);
         EXPECT_EQ(juice.juiceColor.b, 1);
         EXPECT_EQ(juice.juiceColor.a, 0);
         EXPECT_EQ(juice.amountOfJuiceLeft, 2);
       }},
  };
  for (const Conversion& each : cases) {
    SCOPED_TRACE(each.name);
    LegacySaveFile file(kVersion, kPalette);
    each.write(file.Record(each.typeId));
    List<Shared<SaveRecord>> records = ReadLegacy(file.Bytes());
    ASSERT_EQ(records.Count(), 1);
    each.check(*records[0]);
  }
}

// A text's length counts UTF-16 code units, and what is no UTF-8 reads as the replacement character.
TEST(LegacySaves, TextsCountUtf16UnitsAndReplaceWhatIsNoUtf8) {
  // The b is written as an escape because a hex escape takes in every hex digit after it, and b is
  // one. The three bytes are counted as three units, as the bad byte reads as a single replacement
  // character.
  LegacySaveFile file(kVersion, {"a\xFF\x62"});
  // Ten bytes but seven units: the two-byte character counts as one unit and the four-byte one as
  // two, beside four plain ones. The length has to be passed, since Text would otherwise write 10.
  file.Record(47).Int(0).Text("Caf\xC3\xA9 \xF0\x9F\xA6\x86", 7);
  file.Id(1, 0).Palette(0).Int(0).Bool(false).Bool(false);
  List<Shared<SaveRecord>> records = ReadLegacy(file.Bytes());
  ASSERT_EQ(records.Count(), 1);
  const auto& surface = dynamic_cast<const HDPaintableSurface::SerializableHDPaintableSurface&>(*records[0]);
  EXPECT_EQ(surface.catalogSwatchInfo.Id, "Caf\xC3\xA9 \xF0\x9F\xA6\x86");
  EXPECT_EQ(records[0]->serializableSaveState.CurrentScene, "a\xEF\xBF\xBD\x62");

  // The old metadata file's texts are the same.
  GlobalSaveMetaData::ClearAllData();
  LegacySaveFile metadata(1, {"a\xFF\x62"});
  // Entries are bare ids with no type id before them, so Entry() just raises the count. The second
  // is none at all and takes four bytes; the third has a number but no scene, and is expected to
  // read with an empty scene name.
  metadata.Entry().Id(7, 0).Entry().NoId().Entry().Id(8, LegacySaveFile::kAbsent);
  ASSERT_TRUE(GlobalSaveMetaData::ReadLegacyFormat(metadata.Bytes()));
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(IDcomponent("a\xEF\xBF\xBD\x62", 7)));
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(IDcomponent("", 8)));
  // What was read is kept in static state that outlives this test, so it is cleared for the tests
  // that run after it.
  GlobalSaveMetaData::ClearAllData();
}

// A damaged file is refused as a whole, with a message that says why.
TEST(LegacySaves, DamagedFilesAreRefused) {
  const auto internal = [](LegacySaveFile& f) { f.Id(7, kLoft).Palette(kLoft).Int(0).Bool(false).Bool(false); };
  // Here write begins the record itself, as the type id can be the damage. The failure is a part
  // of the message, not the whole.
  struct Damage {
    const char* name;
    std::function<void(LegacySaveFile&)> write;
    const char* failure;
  };
  // Each body breaks one rule and, but for the first, ends there. The palette has three texts,
  // numbered 0 to 2, so 3 is the first number beyond it; type 51 is the first beyond the table.
  const Damage cases[] = {
      {"a type that no version had", [&](LegacySaveFile& f) { internal(f.Record(51)); },
       "Unknown type ID encountered in binary save file: 51"},
      {"a text beyond the palette", [&](LegacySaveFile& f) { f.Record(0).Id(7, 3); }, "has no text 3"},
      {"a negative list", [&](LegacySaveFile& f) { f.Record(16).Int(0).Int(-1); }, "negative"},
      {"the end comes early", [&](LegacySaveFile& f) { f.Record(7).Bool(true); }, "beyond the end"},
  };
  for (const Damage& each : cases) {
    SCOPED_TRACE(each.name);
    LegacySaveFile file(kVersion, kPalette);
    each.write(file);
    EXPECT_THAT(FailureOf(file.Bytes()), testing::HasSubstr(each.failure));
  }
}

// Mended: a count or a length in the file asked for what it said, however much that was. Now what cannot fit in the
// bytes left fails at once, before anything is made for it, so a damaged file cannot demand gigabytes.
TEST(LegacySaves, ACountBeyondTheBytesLeftFailsBeforeAnythingIsMade) {
  // Each is followed by a few bytes, fewer than the count asks for.
  constexpr int32_t kTooMany = 1000;
  struct Count {
    const char* name;
    std::function<void(LegacySaveFile&)> write;
  };
  // In each case the large number stands where a count or length belongs. The list of ids, for
  // example, claims 1000 entries and is followed by the eight bytes of one.
  const Count cases[] = {
      {"a list of numbers", [](LegacySaveFile& f) { f.Record(16).Int(0).Int(kTooMany).Int(1).Int(2); }},
      {"a list of ids", [](LegacySaveFile& f) { f.Record(1).Bool(true).Int(0).Int(kTooMany).Id(1, 0); }},
      {"a picture", [](LegacySaveFile& f) { f.Record(5).Int(kTooMany).Int(1).Int(2); }},
      {"a text", [](LegacySaveFile& f) { f.Record(47).Int(0).Int(kTooMany).Int(1); }},
  };
  for (const Count& each : cases) {
    SCOPED_TRACE(each.name);
    LegacySaveFile file(kVersion, kPalette);
    each.write(file);
    // The wording matters: a reader that ran through the bytes first would fail with the message
    // about the end of the file instead.
    EXPECT_THAT(FailureOf(file.Bytes()), testing::HasSubstr("more than"));
  }

  // The records, the palette, and the palette of the old metadata file.
  EXPECT_THAT(FailureOf(std::string("\x21\0\0\0\0\0\0\0\xE8\x03\0\0\0\0\0\0\0\0\0\0", 20)),
              testing::HasSubstr("more than"));
  // The length is given because the literal holds zero bytes, and a string made from the pointer
  // alone would end at the first of them.
  const std::string palette("\x21\0\0\0\xE8\x03\0\0\0\0\0\0", 12);
  EXPECT_THAT(FailureOf(palette), testing::HasSubstr("more than"));
  // The palette's count is zero here, so the reader gets past it to the number of entries, which
  // is the one that is too large.
  const std::string ids("\x21\0\0\0\0\0\0\0\xE8\x03\0\0\0\0\0\0", 16);
  for (const std::string& metadata : {palette, ids}) {
    LogCapture log;
    // Unlike the reader of records, this one reports damage by returning false and logging the
    // reason. The log is captured anew for each file, so the first message cannot stand in for the
    // second.
    EXPECT_FALSE(GlobalSaveMetaData::ReadLegacyFormat(metadata));
    EXPECT_TRUE(log.Contains("more than"));
  }
}

TEST(LegacySaves, TheFilesNameTellsItsFormat) {
  // The ending decides, with or without a folder before it.
  for (const char* name : {"active_state/Loft.dat", "Loft.sav"})
    EXPECT_TRUE(BinarySaveDataReader::IsBinarySaveFile(name)) << name;
  // Just the last ending counts, so a temporary file beside an old save is not taken for one. An
  // empty name is answered with false as well.
  for (const char* name : {"active_state/Loft.dqxs", "Loft.default.dqxs", "Loft.dat.tmp", ""})
    EXPECT_FALSE(BinarySaveDataReader::IsBinarySaveFile(name)) << name;
}

TEST(LegacySaves, AnEmptyFileOfRecordsReadsAsNone) {
  // Nothing but the head: the version, a palette of no texts and a count of no records.
  LegacySaveFile file(5, {});
  SaveFileMetadata metadata;
  EXPECT_TRUE(ReadLegacy(file.Bytes(), &metadata).Empty());
  EXPECT_EQ(metadata.VersionNumber, 5);
}

// A location whose save is in the old format: its things are where the file says, and its next save is JSON.
TEST(LegacySaves, ALocationSavedInTheOldFormatIsEnteredAndSavedAnew) {
  TestWorld world;
  const IDcomponent apple{"Loft", 3};
  world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", {"Loft", 1}, {6, -2}, "VudizSurface")}, "",
                    {TestWorld::Carriable("Apple", apple, {3, -1})});
  // The apple, carried over to the left; the table's record comes from what the location ships.
  LegacySaveFile file(kVersion, {"Loft"});
  // The number 3 and the palette's Loft have to match the apple's id, since that is how the saved
  // record finds the thing that the location ships. Both coordinates are exact as floats and can
  // be compared for equality.
  WriteCarriable(file, 3, std::nullopt, {-4.5f, -1.25f});
  const std::filesystem::path legacyFile = FilePaths::ActiveStatePathForScene("Loft", FilePaths::Format::Legacy);
  // Written before the restart, so that the game starts with the file already on disk.
  Files::WriteAtomically(legacyFile, file.Bytes());
  world.Restart();

  TestWorld::Enter("Loft");
  Ref<Item> found;
  for (Ref<Item> item : Scenes::FindAll<Item>()) {
    // Looked up by id, because entering the location makes the objects and the test holds no
    // reference to them.
    if (item->MySaveState.MyID == apple) found = item;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->transform()->LocalPosition().x, -4.5f);
  EXPECT_EQ(found->transform()->LocalPosition().y, -1.25f);

  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  // Without a format the path is that of the current one, a different file from the one written
  // above.
  const std::filesystem::path jsonFile = FilePaths::ActiveStatePathForScene("Loft");
  ASSERT_TRUE(world.Disk->Exists(jsonFile));
  List<Shared<SaveRecord>> saved = SceneFile::Decode(world.Disk->Open(jsonFile, OpenMode::Read)->ReadToEnd());
  // The save may hold other records of the location, so the apple is looked for by its id and not
  // by its place in the list.
  auto record = std::ranges::find_if(saved, [&](const Shared<SaveRecord>& each) { return each->ID() == apple; });
  ASSERT_NE(record, saved.end());
  EXPECT_EQ(record->As<BaseRecord>()->xLocalPos, -4.5f);
}

// An old file that makes no sense is moved to damaged/ as a file of the current format is, and costs that location
// alone: it starts from what it ships, and the next launch does not read the damaged file again.
TEST(LegacySaves, ADamagedOldFileIsSetAsideAndItsLocationStartsAfresh) {
  TestWorld world;
  const IDcomponent apple{"Loft", 3};
  world.AddLocation("Loft", Data::Array{}, "", {TestWorld::Carriable("Apple", apple, {3, -1})});
  const std::string damaged("\1\0\0\0\5\0\0\0", 8);  // A version, then a palette of five texts that are missing.
  const std::filesystem::path legacyFile = FilePaths::ActiveStatePathForScene("Loft", FilePaths::Format::Legacy);
  Files::WriteAtomically(legacyFile, damaged);
  world.Restart();

  // Begun after the restart, so the message checked below comes from entering the location.
  LogCapture log;
  TestWorld::Enter("Loft");
  EXPECT_FALSE(world.Disk->Exists(legacyFile));
  const std::filesystem::path damagedFolder = Files::DataFolder() / "damaged";
  std::vector<std::filesystem::path> kept;
  for (const std::filesystem::path& file : world.Disk->AllFiles()) {
    // The file may lie at any depth in the folder. Seen from damaged/, a path outside it starts
    // with two dots, as ../active_state/Loft.dat would, and is passed over.
    if (file.filename() == "Loft.dat" && !file.lexically_relative(damagedFolder).string().starts_with(".."))
      kept.push_back(file);
  }
  ASSERT_EQ(kept.size(), 1u);
  // The file is moved with its bytes unchanged, so what was in it can still be looked at.
  EXPECT_EQ(world.Disk->Open(kept[0], OpenMode::Read)->ReadToEnd(), damaged);
  EXPECT_TRUE(log.Contains("damaged"));
  Ref<Item> found;
  for (Ref<Item> item : Scenes::FindAll<Item>()) {
    if (item->MySaveState.MyID == apple) found = item;
  }
  ASSERT_TRUE(found);
  // The x that the location ships, which shows that nothing from the damaged file was used.
  EXPECT_EQ(found->transform()->LocalPosition().x, 3);
}

// With no counter in the preferences, the ids in old files count as those in current ones: a thing made first does
// not take the number of one that an old file holds.
TEST(LegacySaves, AnOldFilesIdsCountWhenThePreferencesHoldNoCounter) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  world.AddLocation("Attic", Data::Array{});
  // WriteCarriable takes the scene from the palette's first text, so the thing's id is
  // Instantiated 77 although the file is the Loft's.
  LegacySaveFile file(kVersion, {"Instantiated"});
  WriteCarriable(file, 77, std::nullopt, {1, 2});
  Files::WriteAtomically(FilePaths::ActiveStatePathForScene("Loft", FilePaths::Format::Legacy), file.Bytes());
  // Both files have to go, so that the counter can come neither from the preferences nor from the
  // metadata. Each is removed only if it is there.
  for (const std::filesystem::path& gone : {Files::DataFolder() / "preferences.json", FilePaths::GetSaveMetaDataPath()})
    if (world.Disk->Exists(gone)) world.Disk->Remove(gone);
  world.Restart();
  // Confirms the setting of the test: with a counter still present, the check below could pass
  // without any old file being read.
  ASSERT_FALSE(Preferences::Has("KeloInstantiatedIDCounter"));
  // Another location than the one with the old file, so the 77 has to be found without the Loft
  // being entered.
  TestWorld::Enter("Attic");
  EXPECT_GT(VimoSerialization::GetNewInstantiatedID().SceneID, 77u);
}

}  // namespace legacy_saves
