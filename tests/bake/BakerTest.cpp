/*
 * Bakes small content folders with `bake::Bake` and checks what comes out: the text of the faults,
 * the scenes and default states in the package, the identity record, and what the engine then
 * loads by path or GUID. A test makes a `Content`, which lays out a minimal folder, writes or
 * copies in what its case needs, and bakes only then. Results are read from the package, from the
 * content folder, where a recording bake keeps its numbers, or through static lookups such as
 * `TemplatePathLookup` and `Assets`, which answer for the bake just made. Faulty content is mostly
 * given as tables of rows, one parameterized test for each table. Scenes place things in pixels
 * with y downwards, while the records are in units of 100 pixels with y upwards, so many expected
 * numbers are conversions between the two.
 */
#include <fstream>
#include <set>

#include "characters/CEXLibrary.h"
#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "characters/PooledCharacter.h"
#include "engine/storage/Files.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "frame/SharedTemplateReferences.h"
#include "frame/TemplatePathLookup.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/svg/SVGMesh.h"
#include "graphics/svg/SVGMeshResource.h"
#include "objects/ComponentContainer.h"
#include "objects/Item.h"
#include "persistence/SceneFile.h"
#include "tests/support/Support.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Blueprint.h"
#include "tools/bake/Yaml.h"

namespace {

namespace fs = std::filesystem;

/// A small content folder: the shared bases, the product information and the sounds of the game's own content, an
/// apple and a table, and whatever a test adds. A bake takes over the engine, so a test bakes once.
struct Content {
  // `folder` and `package` are declared at the end of the struct, but their initializers run
  // before this body, so both paths are ready here. The sources are relative to the working
  // directory: a test must run where `content` lies, or the first copy throws and the test fails
  // before it bakes.
  Content() {
    // What the tests here have in common. A test that needs more of the game's content copies it
    // itself, as `AddPeople` and `AddClothes` do.
    for (const char* file :
         {"palette.yaml", "assets/PlatformSettingsMultiplexer.yaml", "templates/objects.yaml", "templates/places.yaml",
          "templates/menus.yaml", "art/Playset/ui/button_back.svg", "art/Playset/ui/keypad_key.svg",
          "art/Playset/ui/button_record.svg", "art/Playset/ui/button_season_halloween_on.svg",
          "art/Playset/ui/button_season_halloween_off.svg", "art/Playset/food/apple.svg",
          "art/LoftApartment/loft_dining_table.svg", "art/LoftApartment/loft_living_room.svg",
          "templates/sidewalk.yaml", "templates/expression_bar.yaml", "templates/creator_banner.yaml",
          "assets/Data/Banners/CreatorBanners.yaml", "art/Playset/ui/banner_creator.svg",
          "art/Playset/ui/banner_creator_left.svg"}) {
      // `copy_file` makes no folders, so the parent has to be there first. For a second file of
      // the same folder this does nothing.
      fs::create_directories((folder / file).parent_path());
      fs::copy_file(fs::path("content") / file, folder / file);
    }
    // What every location's sidewalk and expression bar draw.
    for (const fs::path& drawing : fs::directory_iterator("content/art/Playset/ui")) {
      // Chosen by the start of the file name, so a new drawing with one of these beginnings comes
      // along by itself. The beginnings must not match a drawing of the list above: `copy_file`
      // without options throws when the target is there already, which a plain `button_` would
      // cause with `button_back.svg`.
      const std::string name = drawing.filename().string();
      if (name.starts_with("sidewalk_") || name.starts_with("tab_") || name.starts_with("expression_") ||
          name.starts_with("button_sidewalk") || name.starts_with("button_expressions"))
        fs::copy_file(drawing, folder / "art/Playset/ui" / name);
    }
    // Without the recursive option this takes the files that lie directly in the folder, and
    // leaves out what is in folders below it.
    fs::copy("content/sounds", folder / "sounds");
    // The two templates that the scenes below place most: `apple`, which can be carried away, and
    // `loft_dining_table`, which stays in place and on which things can be put.
    Write("templates/things.yaml",
          "apple: {from: food, art: apple}\nloft_dining_table: {from: table, art: loft_dining_table}");
    Write("scenes/Launch.yaml", "first: true\nnodes: []");  // The first scene is never a location.
  }

  // Replaces a file that is there already, so a test can also use it to override what was copied
  // in before. The stream is a temporary that closes at the end of its statement, so the text is
  // on the disk when a bake follows.
  void Write(const std::string& file, const std::string& text) const {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  }

  /// The faults, in one text.
  std::string Bake(bool record = false) const {
    // Empty after a bake without faults, which is what `ASSERT_EQ(content.Bake(), "")` checks, and
    // on a failure the faults themselves show in the message. Without `record` a number that the
    // identity record does not know is a fault; with it, the bake writes the number to
    // `identity/scenes.yaml` in the content folder.
    std::string faults;
    for (const std::string& fault : bake::Bake({.content = folder, .package = package, .record = record})) {
      faults += fault + "\n";
    }
    return faults;
  }

  /// The records of a scene's baked default state.
  List<Shared<SaveRecord>> DefaultState(const std::string& scene) const {
    // Needs a bake before it. The tests index into the list and count on the order of the numbers,
    // not that of the scene's text: an apple 5 that is written above a table 2 is still
    // `records[1]`.
    return SceneFile::Decode(Files::Read(package / SceneFile::DefaultStatePathInPackage(scene)));
  }

  /// The record of that number in the loft's default state, or in the sidewalk's, as a `T`.
  template <class T>
  Shared<T> ShippedRecord(uint32_t number) const {
    // Both states are searched because a character of the loft ships in the sidewalk's, so a test
    // need not know where a record went.
    List<Shared<SaveRecord>> records = DefaultState("LoftApartment");
    records.AddRange(DefaultState(PlaysetPlugin::SIDE_WALK));
    for (const Shared<SaveRecord>& shipped : records) {
      // The ID names the scene that gave the number, so a record in the sidewalk's state also has
      // `LoftApartment` here.
      if (shipped->ID() == IDcomponent("LoftApartment", number)) return shipped.As<T>();
    }
    // No record has the number. Callers assert the result before they read it.
    return nullptr;
  }

  fs::path folder = MakeTemporaryFolder();
  // Only the parent folder is made here; `package` itself does not exist until the bake.
  fs::path package = MakeTemporaryFolder() / "package";
};

// The table and the apple have numbers and so are saved; the room and the backdrop have none. Many
// rows of `BakerFaults` bake against this scene, so a change to its names or numbers changes what
// they expect.
constexpr const char* kRoom = R"(nodes:
  Room: {from: location, with: {width: 2400, start: 12}}
  Backdrop: {from: backdrop, art: loft_living_room, px: [-2200, 0]}
  Table: {from: loft_dining_table, id: 2, px: [1400, 520]}
  Apple: {from: apple, id: 5, px: [700, 690]}
)";

// The record that matches `kRoom`, so that a bake without recording finds nothing new in it. Its
// highest number is 5, which is why the faults below offer 6 as the next free one.
constexpr const char* kRecord = R"(LoftApartment: {2: Table, 5: Apple}
)";

TEST(Baker, ALocationShipsItsObjectsInItsDefaultStateUnderTheirNumbers) {
  Content content;
  content.Write("scenes/Locations/LoftApartment.yaml", kRoom);
  content.Write("identity/scenes.yaml", kRecord);
  ASSERT_EQ(content.Bake(), "");

  List<Shared<SaveRecord>> records = content.DefaultState("LoftApartment");
  // The table and the apple: the room and the backdrop have no number, and no record.
  ASSERT_EQ(records.Count(), 2);
  auto apple = records[1].As<ComponentContainer::SerializableBaseCC>();
  ASSERT_TRUE(apple);
  EXPECT_EQ(apple->ID(), IDcomponent("LoftApartment", 5));
  EXPECT_EQ(apple->serializableSaveState.CurrentScene, "LoftApartment");
  // From px [700, 690]: 700 / 100 = 7 to the right, and 690 / 100 = 6.9 down, which is -6.9 with y
  // upwards.
  EXPECT_FLOAT_EQ(apple->xLocalPos, 7);
  EXPECT_FLOAT_EQ(apple->yLocalPos, -6.9f);
  EXPECT_EQ(records[0]->ID(), IDcomponent("LoftApartment", 2));

  // The game finds the template of a placed object by its number, and that of any template by its GUID.
  EXPECT_EQ(TemplatePathLookup::GetPath({"LoftApartment", 5}), "Templates/apple");
  EXPECT_EQ(TemplatePathLookup::GetPathForGUID(TemplatePathLookup::GetGUID({"LoftApartment", 2})),
            "Templates/loft_dining_table");
  // A thing made in play is found by its GUID, each time it is asked, and by the one that it is given later.
  SaveState::SerializableSaveState made = apple->serializableSaveState;
  // `made` is a copy, so the record itself stays as it was shipped. Marked as instantiated, it is
  // looked up by its GUID instead of its number.
  made.Instantiated = true;
  made.TemplateGUID = TemplatePathLookup::GetGUID({"LoftApartment", 2});
  // Asked twice because a first answer that was remembered must stay right, and the change of GUID
  // below must still replace it.
  for (int asked = 0; asked < 2; ++asked) EXPECT_EQ(made.GetTemplatePath(), "Templates/loft_dining_table");
  made.TemplateGUID = TemplatePathLookup::GetGUID({"LoftApartment", 5});
  EXPECT_EQ(made.GetTemplatePath(), "Templates/apple");
  // The scene `Launch`, which `Content` writes, is not among them.
  EXPECT_EQ(PlaysetPlugin::GetAllAppLocations(), List<std::string>{"LoftApartment"});
  // The sidewalk gets a default state even when no character ships in it; `ShippedRecord` reads
  // that file whatever the scene holds.
  EXPECT_TRUE(fs::exists(content.package / SceneFile::DefaultStatePathInPackage(PlaysetPlugin::SIDE_WALK)));
}

// There is no `identity/scenes.yaml` before this bake, so both numbers are new. Without recording
// that would be a fault, as the row `NewNumberWithoutRecording` shows.
TEST(Baker, ARecordingBakeKeepsNewNumbersInTheRecord) {
  Content content;
  content.Write("scenes/Locations/LoftApartment.yaml", kRoom);
  ASSERT_EQ(content.Bake(/*record=*/true), "");
  Data record = bake::ReadYaml(content.folder / "identity/scenes.yaml");
  // Numbers are the keys and node names the values. The comparison is of the whole text, so an
  // extra entry or another order fails too.
  EXPECT_EQ(record.ToJson(), R"({"LoftApartment":{"2":"Table","5":"Apple"}})");
}

TEST(Baker, ASavedChildOfANumberedObjectTakesANumberThatTheSceneWritesNowhere) {
  Content content;
  // `ComponentContainer` is what makes `Stalk` a saved node. It comes from the template, so the
  // scene has no line on which to give it a number.
  content.Write("templates/pear.yaml",
                "pear:\n  from: fixture\n  art: apple\n  children: {Stalk: {ComponentContainer: {}}}");
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Pear: {from: pear, id: 2, px: [1400, 520]}
  Apple: {from: apple, id: 3, px: [700, 690]}
)");
  ASSERT_EQ(content.Bake(/*record=*/true), "");
  Data record = bake::ReadYaml(content.folder / "identity/scenes.yaml");
  // The scene uses 2 and 3, so the stalk gets the next number, 4. It is recorded by its path from
  // the top of the scene, `Pear/Stalk`, which keeps it apart from a stalk of another pear.
  EXPECT_EQ(record.ToJson(), R"({"LoftApartment":{"2":"Pear","3":"Apple","4":"Pear/Stalk"}})");
}

TEST(Baker, ASavedPartBelowANodeThatSavesNothingFailsTheBake) {
  // Its object saves and loads the parts below it through saved nodes only, so this one would never load.
  Content content;
  // `Leaf` has a `ComponentContainer` and is saved; `Stem`, between it and the pear, has no
  // component at all. That gap in the chain of saved nodes is the fault.
  content.Write("templates/pear.yaml", R"(pear:
  from: fixture
  art: apple
  children: {Stem: {children: {Leaf: {ComponentContainer: {}}}}}
)");
  content.Write("scenes/Locations/LoftApartment.yaml", "nodes:\n  Pear: {from: pear, id: 2, px: [1400, 520]}\n");
  EXPECT_THAT(content.Bake(/*record=*/true),
              testing::HasSubstr("'Pear/Stem/Leaf' is saved, but the node above it saves nothing"));
}

TEST(Baker, AThingPutOnASurfaceShipsOnIt) {
  Content content;
  // The apple comes before the table that it is put on, so this also checks that `on` may name a
  // node further down.
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Apple: {from: apple, id: 5, on: Table, px: [1500, 330]}
  Table: {from: loft_dining_table, id: 2, px: [1400, 520]}
)");
  content.Write("identity/scenes.yaml", kRecord);
  ASSERT_EQ(content.Bake(), "");

  List<Shared<SaveRecord>> records = content.DefaultState("LoftApartment");
  ASSERT_EQ(records.Count(), 2);
  auto apple = records[1].As<ComponentContainer::SerializableBaseCC>();
  ASSERT_TRUE(apple);
  EXPECT_EQ(apple->ID(), IDcomponent("LoftApartment", 5));
  EXPECT_EQ(apple->parentID, IDcomponent("LoftApartment", 2));
  // `px` places the apple in the scene, not on the table, and the record holds the difference.
  // Across it is (1500 - 1400) / 100 = 1, and upwards (520 - 330) / 100 = 1.9.
  EXPECT_FLOAT_EQ(apple->xLocalPos, 1);
  EXPECT_FLOAT_EQ(apple->yLocalPos, 1.9f);
}

TEST(Baker, APathPutsAThingOnASurfaceBelowANode) {
  Content content;
  // `Top` has the surface, 2 units above the shelf's own place. `at` is in units with y upwards,
  // unlike the pixels of `px`.
  content.Write("templates/shelf.yaml", R"(shelf:
  from: fixture
  art: loft_dining_table
  children: {Top: {at: [0, 2], CollisionArea: {}, VudizSurface: {SurfaceCollider: {Type: Normal}}}}
)");
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Apple: {from: apple, id: 5, on: Shelf/Top, px: [1500, 330]}
  Shelf: {from: shelf, id: 2, px: [1400, 520]}
)");
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  Data record = bake::ReadYaml(content.folder / "identity/scenes.yaml");
  // The top has no number in the scene, so it gets the one after the highest, 5, which makes it 6.
  EXPECT_EQ(record.ToJson(), R"({"LoftApartment":{"2":"Shelf","5":"Apple","6":"Shelf/Top"}})");
  auto apple = content.ShippedRecord<ComponentContainer::SerializableBaseCC>(5);
  ASSERT_TRUE(apple);
  // The parent is the node that the apple lies on, the base is the object at the root of that
  // node. On the plain table of the test above they would be the same.
  EXPECT_EQ(apple->parentID, IDcomponent("LoftApartment", 6));
  EXPECT_EQ(apple->parentBaseID, IDcomponent("LoftApartment", 2));
  // Where the scene places it, from the surface's place: the shelf's and its top's together.
  EXPECT_FLOAT_EQ(apple->xLocalPos, 1);
  // The shelf stands at -5.2 and its top at -5.2 + 2 = -3.2; the apple is placed at -3.3, so it
  // lies 0.1 below the top. The sums leave a small rounding error, hence the tolerance.
  EXPECT_NEAR(apple->yLocalPos, -0.1f, 1e-5f);
}

/// The shipped body, characters and the creator's characters, with two of our own: a kid as the body is, and a
/// grown-up who is another shape.
void AddPeople(const Content& content) {
  // The `templates` folder is there from the constructor of `Content`. A second call on the same
  // content would throw here, as the file would exist already.
  fs::copy_file("content/templates/characters.yaml", content.folder / "templates/characters.yaml");
  fs::create_directories(content.folder / "assets/Assets/Characters");
  fs::copy("content/assets/Assets/Characters", content.folder / "assets/Assets/Characters",
           fs::copy_options::recursive);
  // `pip` is the one who is given eyes here, and the rows of `BakerFeatureFaults` are built on
  // their number, 301: change both together.
  content.Write("templates/people.yaml", R"(
pip: {from: character, Character: {FeatureSet: {Age: Kid, EyesID: 301}}}
tall: {from: adult_character, Character: {FeatureSet: {Age: Adult}}}
)");
}

const PooledCharacter* Find(const CharacterPoolCache& cache, const std::string& path) {
  // The result points into the cache, so it is good only while the cache is alive and its list
  // unchanged. It is null when no entry has the path, which some tests expect.
  for (const PooledCharacter& pooled : cache.PooledCharacters) {
    if (pooled.TemplatePath == path) return &pooled;
  }
  return nullptr;
}

TEST(Baker, ThePoolCacheHoldsEveryCharacterAsAPoseOfTheSharedBody) {
  Content content;
  AddPeople(content);
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  // Loaded through `Assets` as the game would load it, so this checks the written cache and not
  // just what the bake had in memory.
  const Ref<CharacterPoolCache> cache = Assets::Load<CharacterPoolCache>(CharacterPoolCache::RESOURCE_PATH);
  ASSERT_TRUE(cache);
  const PooledCharacter* pip = Find(*cache, "Templates/pip");
  const PooledCharacter* tall = Find(*cache, "Templates/tall");
  ASSERT_TRUE(pip && tall);
  EXPECT_FALSE(Find(*cache, "Templates/character")) << "an abstract body is nobody";
  // The pool asks for the creator's characters by their own paths.
  for (AgeSetting age : {AgeSetting::Baby, AgeSetting::Kid, AgeSetting::Adult, AgeSetting::Old}) {
    // The path comes from the pool itself, so a creator's template that is renamed on one side
    // only is found here.
    const PooledCharacter* made = Find(*cache, CharacterPool::GetTemplatePathForAge(age));
    ASSERT_TRUE(made) << EnumName(age);
    EXPECT_EQ(made->FeatureSet.Age, age);
  }
  EXPECT_EQ(pip->Name, "pip");
  EXPECT_EQ(pip->FeatureSet.Age, AgeSetting::Kid);
  EXPECT_EQ(pip->FeatureSet.EyesID, 301);
  // The same number of nodes in every body is what allows one index to be used for all of them, as
  // the hip's is below.
  for (const PooledCharacter& pooled : cache->PooledCharacters)
    EXPECT_EQ(pooled.AllChildren.Count(), pip->AllChildren.Count()) << pooled.TemplatePath;

  // The bodies differ in where their nodes stand: a grown-up's hips are higher, and its legs sit from there.
  const Ref<Node> body = Assets::Load<Node>("Templates/tall");
  // The place of the right leg among all nodes, inactive ones included, because `AllChildren`
  // lists those too. It is looked up in the grown-up's body and then used for `pip` as well, since
  // the two differ in where their nodes stand and not in which they have.
  const int hip = body->Subtree(Search::IncludeInactive).IndexOf(body->Find("LegRight"));
  // Stops the test here if the leg is not found, before the index is used on the two lists.
  ASSERT_GT(hip, 0);
  EXPECT_GT(tall->AllChildren[hip].LocalPosition.y, pip->AllChildren[hip].LocalPosition.y);
  EXPECT_FLOAT_EQ(tall->RightLegSittingPosY, tall->AllChildren[hip].LocalPosition.y);
}

TEST(Baker, ACharacterOfAnotherBodyFailsTheBake) {
  Content content;
  AddPeople(content);
  // `Tail` is a node that the shared body lacks, so no pose of that body could describe this
  // character.
  content.Write("templates/odd.yaml", "odd: {from: character, children: {Tail: {}}}");
  LogCapture log;
  EXPECT_THAT(content.Bake(/*record=*/true), testing::HasSubstr("all characters share one body"));
}

// Names templates by their plain names; the bake turns them into GUIDs. A row of
// `BakerClothesFaults` replaces this file with one that names the wrong clothes.
constexpr const char* kSharedReferences = R"(class: SharedTemplateReferences
DefaultClothesTemplateReference: clothes_tshirt
DefaultBabyClothesTemplateReference: clothes_romper
)";

/// The shipped clothes, their drawings and shared references that name the default ones.
void AddClothes(const Content& content) {
  fs::create_directories(content.folder / "templates");
  // Like `AddPeople`, to be called once for a content, because `copy_file` throws on a file that
  // exists.
  fs::copy_file("content/templates/clothes.yaml", content.folder / "templates/clothes.yaml");
  content.Write("assets/Data/SharedPrefabReferences.yaml", kSharedReferences);
  // `folder` is here the path below `content`, and `content.folder` the test's own folder.
  // `fs::copy` makes just the last folder of its target; `art/Playset` is there already, from the
  // drawings that `Content` copies.
  for (const char* folder : {"art/Playset/clothes", "art/Playset/characters"})
    fs::copy(fs::path("content") / folder, content.folder / folder, fs::copy_options::recursive);
}

const PooledClothes* Find(const ClothesPoolCache& cache, const std::string& path) {
  // Like the `Find` for characters: a pointer into the cache, or null. The type of the cache
  // chooses between the two.
  for (const PooledClothes& pooled : cache.PooledClothes) {
    if (pooled.TemplatePath == path) return &pooled;
  }
  return nullptr;
}

TEST(Baker, ThePoolCacheHoldsEveryClothesTemplateAsALookOfTheSharedItem) {
  Content content;
  AddClothes(content);
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  const Ref<ClothesPoolCache> cache = Assets::Load<ClothesPoolCache>(ClothesPoolCache::RESOURCE_PATH);
  ASSERT_TRUE(cache);
  EXPECT_FALSE(Find(*cache, "Templates/clothes_blueprint")) << "the pool's generic item wears nothing";
  const PooledClothes* shirt = Find(*cache, "Templates/clothes_tshirt");
  const PooledClothes* romper = Find(*cache, "Templates/clothes_romper");
  const PooledClothes* dress = Find(*cache, "Templates/clothes_dress");
  ASSERT_TRUE(shirt && romper && dress);
  EXPECT_EQ(shirt->Name, "clothes_tshirt");
  EXPECT_FALSE(shirt->ForBabies);
  EXPECT_TRUE(romper->ForBabies);
  // What the body draws survives the cache, and so does what the item itself shows.
  ASSERT_TRUE(shirt->ClothingAnimations.ShirtFrontAnimation && romper->ClothingAnimations.LeftPantAnimation);
  // A reference to the animation alone would not do: it must have frames, or the body would be
  // drawn without its shirt.
  EXPECT_FALSE(shirt->ClothingAnimations.ShirtFrontAnimation->frameReferences.Empty());
  EXPECT_FALSE(dress->ClothingAnimations.LeftPantAnimation) << "a dress leaves the legs as they are";
  // The counts are asserted because the first paths are read right below.
  ASSERT_EQ(shirt->AllSVGFilePaths.Count(), 1);
  ASSERT_EQ(romper->AllSVGFilePaths.Count(), 1);
  // Each item shows a drawing of its own, although both are looks of the same pooled item.
  EXPECT_NE(shirt->AllSVGFilePaths[0].Filename32, romper->AllSVGFilePaths[0].Filename32);
  // The number of areas comes with the shared item, so it cannot differ between two looks.
  EXPECT_EQ(shirt->AllAreas.Count(), romper->AllAreas.Count());

  const Ref<SharedTemplateReferences> shared = SharedTemplateReferences::GetSharedInstance();
  ASSERT_TRUE(shared);
  // The GUID follows from the template's name, so the test can work out the expected one without
  // reading it from the package.
  EXPECT_EQ(shared->DefaultClothesTemplateReference.KeloTemplateGUID, bake::Templates::Guid("clothes_tshirt"));
  EXPECT_EQ(shared->DefaultBabyClothesTemplateReference.KeloTemplateGUID, bake::Templates::Guid("clothes_romper"));
}

// One way to spoil the clothes. `file` is written with `text` over the good content, and `fault`
// is a part of what the bake must then say. `name` becomes the end of the test's name, where
// GoogleTest takes only letters, digits and underscores.
struct BadClothes {
  const char* name;
  const char* file;
  const char* text;
  const char* fault;
};

// Adds nothing to the base: it gives the rows a fixture name of their own, so that they run with
// this test and not with those of the other tables.
class BakerClothesFaults : public testing::TestWithParam<BadClothes> {};

TEST_P(BakerClothesFaults, FailTheBake) {
  const BadClothes& bad = GetParam();
  Content content;
  AddClothes(content);
  // Must come after `AddClothes`: a row that gives the shared references replaces the good ones,
  // and a row with a new template adds to the shipped clothes.
  content.Write(bad.file, bad.text);
  LogCapture log;
  EXPECT_THAT(content.Bake(/*record=*/true), testing::HasSubstr(bad.fault));
}

INSTANTIATE_TEST_SUITE_P(
    Baker, BakerClothesFaults,
    testing::Values(
        BadClothes{"AnotherHierarchy", "templates/cape.yaml",
                   "\ncape:\n  from: clothes\n  art: clothes_dress\n  children: {Hood: {art: clothes_dress}}",
                   "templates/cape.yaml:2: the clothes cape differ in their nodes from the pool's"},
        BadClothes{
            "DefaultBabyClothesForGrownUps", "assets/Data/SharedPrefabReferences.yaml",
            "class: SharedTemplateReferences\nDefaultClothesTemplateReference: clothes_tshirt\n"
            "DefaultBabyClothesTemplateReference: clothes_dress",
            "the DefaultBabyClothesTemplateReference of the shared references, clothes_dress, is not for babies"},
        BadClothes{"DefaultClothesThatAreNone", "assets/Data/SharedPrefabReferences.yaml",
                   "class: SharedTemplateReferences\nDefaultClothesTemplateReference: clothes_pool\n"
                   "DefaultBabyClothesTemplateReference: clothes_romper",
                   "the DefaultClothesTemplateReference of the shared references is no clothes of the pool"}),
    [](const testing::TestParamInfo<BadClothes>& info) { return std::string(info.param.name); });

TEST(Baker, TheShippedExpressionLibraryDrawsEveryExpressionForEveryAge) {
  Content content;
  for (const char* file : {"assets/CEXLibrary.yaml", "assets/SVGHardwareSettings.yaml",
                           "art/Playset/characters/face_menu_eyes.svg", "art/Playset/characters/face_menu_mouth.svg"}) {
    // Some of these go to folders that the minimal content does not have yet.
    fs::create_directories((content.folder / file).parent_path());
    fs::copy_file(fs::path("content") / file, content.folder / file);
  }
  // The library names the catalogs of the characters with faces of their own.
  const fs::path overrides = "assets/Data/Character/ExpressionOverrides";
  fs::create_directories(content.folder / overrides);
  fs::copy(fs::path("content") / overrides, content.folder / overrides, fs::copy_options::recursive);
  // Nothing is placed in a scene here, so there is no new number and no need to record.
  ASSERT_EQ(content.Bake(), "");

  const Ref<CEXLibrary> library = CharacterExpressionHelper::GetDefaultLibrary();
  ASSERT_TRUE(library);
  // Each age's faces are drawn, and no two expressions of an age share their eyes and mouth.
  std::set<std::pair<uint32_t, uint32_t>> adultFaces, babyFaces;
  // Goes through the enumeration by value, from 0 up to the count, so an expression that is added
  // without a drawing fails here without a change to the test.
  for (int value = 0; value < kCharacterExpressionCount; ++value) {
    const auto expression = static_cast<CharacterExpression>(value);
    SCOPED_TRACE(EnumName(expression));
    // A base feature has just its one drawing and no separate faces for grown-ups and babies, so
    // the checks below do not apply to it.
    if (CharacterExpressionHelper::IsBaseFeature(expression)) {
      EXPECT_TRUE(library->GetBaseExpression(expression));
      continue;
    }
    // Each age has its own set: a baby may look like a grown-up with the same or another
    // expression, but not like another baby.
    for (auto [config, faces] : {std::pair{library->GetAdultExpression(expression), &adultFaces},
                                 std::pair{library->GetBabyExpression(expression), &babyFaces}}) {
      // These must be assertions: `config` and the first frame of both lists are read further
      // down, and an empty list has no first frame.
      ASSERT_TRUE(config);
      ASSERT_FALSE(config->Eyes.LoopingFeatureAnimation.Empty());
      ASSERT_FALSE(config->Mouth.LoopingFeatureAnimation.Empty());
      for (const auto* drawings : {&config->Eyes.LoopingFeatureAnimation, &config->Mouth.LoopingFeatureAnimation}) {
        for (const SVGMeshResource::Reference& drawing : *drawings) {
          const auto id = drawing.ToResourceID(SVGToleranceLevel::Default, {}, false, false);
          // An expectation and not an assertion, so that a drawing without meshes still reaches
          // the release below, which gives back what was acquired here under the same ID.
          EXPECT_GT(SVGMeshResource::Instance().AcquireResource(id)->SubMeshCount(), 0) << "an empty frame";
          SVGMeshResource::Instance().ReleaseResource(id);
        }
      }
      // `emplace` returns false in `second` when the pair is in the set already. The pair is the
      // first frame of the eyes and that of the mouth, so two expressions may share one of them,
      // but not both.
      EXPECT_TRUE(faces
                      ->emplace(config->Eyes.LoopingFeatureAnimation[0].Filename32,
                                config->Mouth.LoopingFeatureAnimation[0].Filename32)
                      .second)
          << "the face of another expression";
    }
  }
}

// One way to spoil the feature hub. The content around it is the same for all rows, so only the
// hub's items are given.
struct BadFeatures {
  const char* name;
  const char* hub;  ///< Its items.
  const char* fault;
};

class BakerFeatureFaults : public testing::TestWithParam<BadFeatures> {};

// Pip wears the eyes 301.
TEST_P(BakerFeatureFaults, FailTheBake) {
  Content content;
  AddPeople(content);
  // The shipped characters and the assets that belong to them go, and the two bodies below take
  // their place. What is left to wear a feature of the test's small hub is `pip`.
  fs::remove(content.folder / "templates/characters.yaml");
  fs::remove_all(content.folder / "assets/Assets");
  content.Write("templates/characters.yaml", R"(
character: {abstract: true, Character: {}}
adult_character: {abstract: true, from: character}
)");
  // The rows continue this text under `items:`, so each of their lines has to begin with the two
  // spaces of a list entry.
  content.Write("assets/Data/Character/CharacterFeatureHub.yaml",
                std::string("class: CharacterFeatureHub\nitems:\n") + GetParam().hub);
  LogCapture log;
  EXPECT_THAT(content.Bake(/*record=*/true), testing::HasSubstr(GetParam().fault));
}

// The hub is wrong in itself in the first row, where two features have one ID. In the other two it
// is sound, but does not suit `pip`: it has 401 and no 301, or has 301 as a mouth where `pip`
// wears it as eyes.
INSTANTIATE_TEST_SUITE_P(
    Baker, BakerFeatureFaults,
    testing::Values(BadFeatures{"RepeatedId",
                                "  - {class: CharacterFeatureAsset, ID: 301, Category: Eyes}\n"
                                "  - {class: CharacterFeatureAsset, ID: 301, Category: Mouth}\n",
                                "the feature hub gives the id 301 to two features"},
                    BadFeatures{"UnknownId", "  - {class: CharacterFeatureAsset, ID: 401, Category: Mouth}\n",
                                "pip wears the feature 301 as its Eyes, and the hub has none of that id"},
                    BadFeatures{"WrongPlace", "  - {class: CharacterFeatureAsset, ID: 301, Category: Mouth}\n",
                                "pip wears the feature 301 as its Eyes, and it is a Mouth"}),
    [](const testing::TestParamInfo<BadFeatures>& info) { return info.param.name; });
/// The names of the nodes of a baked scene, by path.
std::vector<std::string> NodesOf(const Data& nodes, const std::string& path = "") {
  // A node comes before its children, and siblings keep their order, so a list can be compared
  // with `ElementsAre`. A child's name has its parent's before it, as in `Stone/Look`.
  std::vector<std::string> found;
  for (const Data& node : nodes.AsArray()) {
    std::string name = path + node.Find("name")->AsText();
    found.push_back(name);
    // A node without children need not have the key, so its absence ends the recursion.
    if (const Data* children = node.Find("children"))
      std::ranges::copy(NodesOf(*children, name + "/"), std::back_inserter(found));
  }
  return found;
}

TEST(Baker, WhatCanLeaveALocationShipsInItsDefaultStateAndNotInItsScene) {
  Content content;
  // Of three things made from the same template, `Stone` alone is changed so that no hand can hold
  // it. What differs in the result therefore comes from `AttachToHand`.
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Table: {from: loft_dining_table, id: 2, px: [1400, 520]}
  Apple: {from: apple, id: 5, on: Table, px: [1500, 330], rotation: 10}
  Windfall: {from: apple, id: 7, px: [200, 690]}
  Stone: {from: apple, id: 6, px: [300, 690], Item: {Attachable: {AttachToHand: false}}}
)");
  content.Write("identity/scenes.yaml", "LoftApartment: {2: Table, 5: Apple, 6: Stone, 7: Windfall}\n");
  ASSERT_EQ(content.Bake(), "");

  // The apple can be carried away, so the game makes it from its record; an item that cannot stays in the scene.
  Data scene = Data::FromJson(Files::Read(content.package / "scenes/LoftApartment.json"));
  // `Apple` and `Windfall` are gone, and the stone is there with the nodes of its template. The
  // bake adds `UniqueIDcounter` after the nodes of the scene, which the next check relies on when
  // it takes the last one.
  EXPECT_THAT(NodesOf(scene), testing::ElementsAre("Table", "Stone", "Stone/Look", "Stone/Foot", "UniqueIDcounter"));
  // Its counter holds the highest number that the location ships, which every save of it writes.
  EXPECT_EQ(scene.AsArray().back()["components"].AsArray().front()["currentUniqueID"].AsInteger(), 7);
  List<Shared<SaveRecord>> records = content.DefaultState("LoftApartment");
  // Being left out of the scene does not matter here: all four have records, in the order 2, 5, 6,
  // 7. The stone is therefore `records[2]`, although the scene writes it last.
  ASSERT_EQ(records.Count(), 4);
  auto apple = records[1].As<Item::SerializableItem>();
  ASSERT_TRUE(apple);
  EXPECT_EQ(apple->ID(), IDcomponent("LoftApartment", 5));
  // It counts as placed by the location and not as made in play, so its template is found by its
  // number, as checked below.
  EXPECT_FALSE(apple->serializableSaveState.Instantiated);
  EXPECT_TRUE(apple->IsTransferableBetweenLocations);
  EXPECT_EQ(apple->SerializableDepthSort.SortingType, DepthSort::SortType::Base);
  EXPECT_EQ(apple->parentID, IDcomponent("LoftApartment", 2));
  EXPECT_EQ(apple->parentBaseID, IDcomponent("LoftApartment", 2));
  EXPECT_FLOAT_EQ(apple->zRot, 10);
  EXPECT_EQ(TemplatePathLookup::GetPath(apple->ID()), "Templates/apple");
  auto stone = records[2].As<Item::SerializableItem>();
  ASSERT_TRUE(stone);
  EXPECT_FALSE(stone->IsTransferableBetweenLocations);
  // Index 0 is the table's. The apple and the windfall, written between the two, do not count,
  // because the scene that the game loads does not have them.
  EXPECT_EQ(stone->SerializableDepthSort.SiblingIndex, 1);  // As the game finds it in the scene, after the table.
}

TEST(Baker, ACharacterThatALocationShipsStartsInTheSidewalksDefaultState) {
  Content content;
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Table: {from: loft_dining_table, id: 2, px: [1400, 520]}
  Kid: {from: kid, id: 8, px: [900, 690]}
)");
  // This `kid` is just enough of a character to be baked and saved; it does not need the shipped
  // body from `AddPeople`.
  content.Write("templates/people.yaml", R"(kid:
  CollisionArea: {box: [0, 0, 1, 2]}
  Character: {DepthSorting: {SortingType: Base, SortArea: .}, MySaveState: {SideWalkCategory: Kids}}
)");
  content.Write("identity/scenes.yaml", "LoftApartment: {2: Table, 8: Kid}\n");
  ASSERT_EQ(content.Bake(), "");

  Data scene = Data::FromJson(Files::Read(content.package / "scenes/LoftApartment.json"));
  EXPECT_THAT(NodesOf(scene), testing::ElementsAre("Table", "UniqueIDcounter"));
  List<Shared<SaveRecord>> loft = content.DefaultState("LoftApartment");
  // The table alone: the character must not be in both states, or it would be there twice.
  ASSERT_EQ(loft.Count(), 1);
  List<Shared<SaveRecord>> sidewalk = content.DefaultState(PlaysetPlugin::SIDE_WALK);
  ASSERT_EQ(sidewalk.Count(), 1);
  EXPECT_TRUE(sidewalk[0].Is<Character::SerializableCharacter>());
  // The number stays that of the loft, and so does the current scene, although the record is in
  // the sidewalk's state.
  EXPECT_EQ(sidewalk[0]->ID(), IDcomponent("LoftApartment", 8));
  EXPECT_EQ(sidewalk[0]->serializableSaveState.CurrentScene, "LoftApartment");
  EXPECT_EQ(sidewalk[0]->serializableSaveState.SideWalkCategory, SidewalkCategoryID::Kids);
}

TEST(Baker, AThingInACharactersHandShipsAsTheCharactersBelonging) {
  Content content;
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Kid: {from: kid, id: 8, px: [900, 690]}
  Apple: {from: apple, id: 5, on: Kid/Hand, px: [950, 590]}
)");
  // References between nodes are paths from the node that holds them: `.` is the hand itself and
  // `..` the kid. In the next test the hand is one node lower, and its owner is `../..`.
  content.Write("templates/people.yaml", R"(kid:
  CollisionArea: {box: [0, 0, 1, 2]}
  Character: {DepthSorting: {SortingType: Base, SortArea: .}, MySaveState: {SideWalkCategory: Kids}}
  children: {Hand: {at: [0.5, 1], CollisionArea: {box: [-0.3, -0.3, 0.6, 0.6]}, Hand: {HandArea: ., Owner: ..}}}
)");
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  Data record = bake::ReadYaml(content.folder / "identity/scenes.yaml");
  // The scene gives 5 and 8, so the hand, which is saved with the template, gets 9.
  EXPECT_EQ(record.ToJson(), R"({"LoftApartment":{"5":"Apple","8":"Kid","9":"Kid/Hand"}})");
  auto apple = content.ShippedRecord<Item::SerializableItem>(5);
  ASSERT_TRUE(apple);
  // Thrown away, a belonging turns up in the storage, where a thing of the location would go home.
  EXPECT_TRUE(apple->serializableSaveState.OwnedByCharacter);
  EXPECT_EQ(apple->parentID, IDcomponent("LoftApartment", 9));
  EXPECT_EQ(apple->parentBaseID, IDcomponent("LoftApartment", 8));
  // The kid stands at (9, -6.9) and its hand (0.5, 1) from there, at (9.5, -5.9). The apple's px
  // [950, 590] is that same point, so nothing is left between them.
  EXPECT_NEAR(apple->xLocalPos, 0, 1e-5f);
  EXPECT_NEAR(apple->yLocalPos, 0, 1e-5f);
}

// A hat ships on a grown-up's head, which is scaled: the thing lies where the scene places it, in the units of the
// scaled node that holds it.
TEST(Baker, AThingOnAScaledNodeShipsWhereTheScenePlacesIt) {
  Content content;
  content.Write("scenes/Locations/LoftApartment.yaml", R"(nodes:
  Kid: {from: kid, id: 8, px: [900, 690]}
  Apple: {from: apple, id: 5, on: Kid/Head/Hand, px: [960, 440]}
)");
  // `Head` has a `ComponentContainer` because the hand below it is saved, and a saved part under a
  // node that saves nothing fails the bake. The scale is on the head and not on the hand, so the
  // hand only inherits it.
  content.Write("templates/people.yaml", R"(kid:
  CollisionArea: {box: [0, 0, 1, 2]}
  Character: {DepthSorting: {SortingType: Base, SortArea: .}, MySaveState: {SideWalkCategory: Kids}}
  children:
    Head:
      at: [0, 2]
      scale: 0.5
      ComponentContainer: {}
      children: {Hand: {at: [0, 1], CollisionArea: {box: [-0.3, -0.3, 0.6, 0.6]}, Hand: {HandArea: ., Owner: ../..}}}
)");
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  auto apple = content.ShippedRecord<Item::SerializableItem>(5);
  ASSERT_TRUE(apple);
  // The hand stands at (9, -4.4), half a unit above the head; the apple 0.6 to its right, which is 1.2 of the
  // head's halved units.
  EXPECT_NEAR(apple->xLocalPos, 1.2f, 1e-5f);
  // The kid's -6.9, the head's 2 and half of the hand's 1 make -4.4, the height of px 440. If the
  // scale were left out, the hand would be at -3.9 and this would not be 0.
  EXPECT_NEAR(apple->yLocalPos, 0, 1e-5f);
}

// One way to spoil the content, as with `BadClothes`, but here the fault must also point to its
// place. `file` is both where the text goes and the path that the message must name.
struct BadContent {
  const char* name;
  const char* file;
  const char* text;
  const char* fault;  ///< Begins with the line's number.
};

class BakerFaults : public testing::TestWithParam<BadContent> {};

TEST_P(BakerFaults, NameTheFileTheLineAndTheNearestValidName) {
  const BadContent& bad = GetParam();
  Content content;
  content.Write("identity/scenes.yaml", kRecord);
  // A row that gives the location itself bakes with that one; the others get `kRoom`, a good
  // scene, so that the location around their fault is sound.
  if (std::string(bad.file) != "scenes/Locations/LoftApartment.yaml")
    content.Write("scenes/Locations/LoftApartment.yaml", kRoom);
  content.Write(bad.file, bad.text);
  LogCapture log;
  // The whole beginning of the message is compared: the path of the file, a colon, then the row's
  // fault, which starts with the line. For `UnknownClass` that is `templates/pear.yaml:2: unknown
  // component class`, with the test's folder in front.
  EXPECT_THAT(content.Bake(), testing::HasSubstr((content.folder / bad.file).string() + ":" + bad.fault));
}

INSTANTIATE_TEST_SUITE_P(
    Baker, BakerFaults,
    testing::Values(
        BadContent{"UnknownClass", "templates/pear.yaml", "\npear: {from: food, art: apple, Itme: {}}",
                   "2: unknown component class or key 'Itme'; the nearest is 'Item'"},
        BadContent{"UnknownField", "templates/pear.yaml",
                   "pear:\n  from: food\n  art: apple\n  Item: {AudoType: Light}",
                   "4: unknown field of Item 'AudoType'; the nearest is 'AudioType'"},
        BadContent{"UnknownEnumerationValue", "templates/pear.yaml",
                   "pear:\n  from: food\n  art: apple\n  Item: {AudioType: Lihgt}",
                   "4: unknown value of AudioTypeEnum 'Lihgt'; the nearest is 'Light'"},
        BadContent{"UnknownTemplate", "templates/pear.yaml", "pear: {from: fod, art: apple}",
                   "1: unknown template 'fod'; the nearest is 'food'"},
        BadContent{"DanglingReference", "templates/pear.yaml",
                   "pear:\n  from: food\n  art: apple\n  TouchInputParser: {CBArea: Fot}",
                   "4: unknown node 'Fot'; the nearest is 'Foot'"},
        BadContent{"DanglingSound", "templates/pear.yaml",
                   "pear:\n  from: food\n  art: apple\n  Item: {OnTouchSound: pick-up-hrd}",
                   "4: unknown asset 'Sounds/pick-up-hrd'; the nearest is 'Sounds/pick-up-hard'"},
        BadContent{"SeatNobodyCanFind", "templates/pear.yaml",
                   "pear:\n  from: surface\n  art: apple\n  VudizSurface: {SurfaceCollider: {Type: Chair}}",
                   "4: 'pear' is a seat with no OverlapDetectionArea, so no character can sit on it"},
        BadContent{"DanglingElevator", "scenes/Lobby.yaml", "nodes: []\nelevator: LoftApartmen",
                   "2: unknown scene 'LoftApartmen'; the nearest is 'LoftApartment'"},
        BadContent{"UnknownDrawing", "templates/pear.yaml", "pear: {from: food, art: aple}",
                   "1: unknown drawing 'aple'; the nearest is 'apple'"},
        BadContent{"SavedObjectWithoutNumber", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Room: {from: location, with: {width: 2400}}\n  Apple: {from: apple, px: [700, 690]}",
                   "3: 'Apple' is saved, so it needs an 'id'; the next free number is 6"},
        BadContent{"RepeatedNumber", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Table: {from: loft_dining_table, id: 2}\n  Apple: {from: apple, id: 2}",
                   "3: the number 2 is also given to 'Table'"},
        BadContent{"ReusedNumber", "scenes/Locations/LoftApartment.yaml", "nodes:\n  Pear: {from: apple, id: 5}",
                   "2: the number 5 was 'Apple', and saves refer to it: give 'Pear' the next free number, 6"},
        BadContent{"ShiftedNumber", "scenes/Locations/LoftApartment.yaml", "nodes:\n  Apple: {from: apple, id: 4}",
                   "2: 'Apple' was number 5, and saves refer to it"},
        BadContent{"NewNumberWithoutRecording", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Apple: {from: apple, id: 5}\n  Pear: {from: apple, id: 7}",
                   "3: the number 7 of 'Pear' is new: bake with --record to keep it in the record"},
        BadContent{"LeavingThingUnlikeItsTemplate", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Room: {from: location, with: {width: 2400}}\n  Apple: {from: apple, id: 5, scale: 2}",
                   "3: 'Apple' can leave the location, so the game makes it from its template"},
        BadContent{"FixedThingOnALeavingOne", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Apple: {from: apple, id: 5}\n  Table: {from: loft_dining_table, id: 2, on: Apple}",
                   "3: 'Table' stays in place, so it cannot go on 'Apple'"},
        BadContent{"NothingToPutOn", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Table: {from: loft_dining_table, id: 2}\n  Apple: {from: apple, id: 5, on: Tabel}",
                   "3: unknown node of this scene to put it on 'Tabel'; the nearest is 'Table'"},
        BadContent{"SurfaceStretched", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Table: {from: loft_dining_table, id: 2, scale: [1, 2]}\n  Apple: {from: apple, id: 5, "
                   "on: Table}",
                   "3: 'Table' has 'scale' other than alike in every direction"},
        BadContent{"NoSurfaceOnThePath", "scenes/Locations/LoftApartment.yaml",
                   "nodes:\n  Table: {from: loft_dining_table, id: 2}\n  Apple: {from: apple, id: 5, on: Table/Top}",
                   "3: unknown child of 'Table' to put it on 'Top'"},
        BadContent{"NewSavedChildrenWithoutRecording", "templates/pear.yaml",
                   "pear:\n  from: fixture\n  art: apple\n  children: {Stalk: {ComponentContainer: {}}}",
                   "1: the saved children of 'pear' are new: bake with --record to keep their order"},
        BadContent{"TemplateNameTwice", "templates/toys.yaml", "\napple: {from: food, art: apple}",
                   "2: the template 'apple' is also at "},
        BadContent{"KeyTwice", "templates/pear.yaml", "pear: {from: food, art: apple}\npear: {from: food}",
                   "2: 'pear' is given twice"},
        BadContent{"SoundNameTwice", "sounds/zz.yaml", "sounds:\n  button: {use: marimba, pitch: G5}",
                   "1: another file has the sound 'button' too"},
        BadContent{"SceneFileNameTwice", "scenes/LoftApartment.yaml", "nodes: []",
                   "1: another scene's file has this name"},
        BadContent{"DrawingElementNotDrawn", "art/Playset/pear.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n<text>pear</text>\n</svg>",
                   "2: <text>: this element is not supported; the nearest is 'rect'"},
        BadContent{"DrawingAttributeNotDrawn", "art/Playset/pear.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
                   "<rect width=\"4\" height=\"4\" fil=\"#000\"/>\n</svg>",
                   "2: <rect>: fil=\"#000\" is not supported; the nearest is 'fill'"},
        BadContent{"DrawingClassNotAUserType", "art/Playset/pear.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
                   "<rect class=\"skn\" width=\"4\" height=\"4\"/>\n</svg>",
                   "2: <rect>: the class \"skn\" is not a user type; the nearest is 'skin'"},
        BadContent{"DrawingFileNameTwice", "art/Playset/ui/apple.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>", "1: its name clashes with "}),
    [](const testing::TestParamInfo<BadContent>& info) { return info.param.name; });

/// A floor of a building whose lift cabin is `Lift`, numbered in the cabin's scene.
std::string Floor(const std::string& cabinPath, const std::string& elevatorKey = "elevator: Cabin\n") {
  // `id: {elevator: 1}` takes number 1 from the cabin's scene, while the table's 2 is the floor's
  // own. `elevatorKey` goes right before `nodes:`, so it has to end with a line break, or be empty
  // for a floor without a lift.
  return elevatorKey + "nodes:\n  Room: {from: location, with: {width: 2400, start: 12}}\n  " + cabinPath +
         ": {from: loft_dining_table, id: {elevator: 1}, px: [600, 520]}\n"
         "  Table: {from: loft_dining_table, id: 2, px: [1400, 520]}\n";
}

TEST(Baker, EveryFloorNumbersItsLiftCabinInTheCabinsOwnScene) {
  Content content;
  // The cabin's scene is empty: what stands in the cabin is written on the floors, and only its
  // numbers belong to this scene.
  content.Write("scenes/Locations/ElevatorSceneCabin.yaml", "nodes: {}");
  content.Write("scenes/Locations/Ground.yaml", Floor("Lift", "elevator: ElevatorSceneCabin\n"));
  content.Write("scenes/Locations/Roof.yaml", Floor("Lift", "elevator: ElevatorSceneCabin\n"));
  ASSERT_EQ(content.Bake(/*record=*/true), "");

  Data record = bake::ReadYaml(content.folder / "identity/scenes.yaml");
  // `Lift` is recorded once, under the cabin, though both floors write it, and neither floor has
  // it among its own. Both tables may have the number 2, as each floor counts for itself.
  EXPECT_EQ(record.ToJson(), R"({"ElevatorSceneCabin":{"1":"Lift"},"Ground":{"2":"Table"},"Roof":{"2":"Table"}})");
  EXPECT_EQ(PlaysetPlugin::GetElevatorSceneNameForScene("Ground"), "ElevatorSceneCabin");
  EXPECT_EQ(PlaysetPlugin::GetElevatorSceneNameForScene("Roof"), "ElevatorSceneCabin");
  // The cabin is a location of the product, but no one enters it.
  EXPECT_TRUE(PlaysetPlugin::GetAllAppLocations().Contains("ElevatorSceneCabin"));
  EXPECT_FALSE(PlaysetScene::IsLocationLoadable("ElevatorSceneCabin"));
}

TEST(Baker, ACabinNumberMeansTheSameObjectOnEveryFloor) {
  struct Case {
    std::string roof, fault;
  };
  // In the first case the roof gives the name `Cabin` to the number that is `Lift` in the record
  // and on the ground floor. In the second it still numbers a thing in the cabin, but names no
  // elevator whose scene the number could belong to.
  for (const Case& test : {
           Case{Floor("Cabin", "elevator: ElevatorSceneCabin\n"),
                "the number 1 of the cabin ElevatorSceneCabin is 'Lift'"},
           Case{Floor("Lift", ""), "only a scene with an 'elevator' numbers things in its cabin"},
       }) {
    // Each case has folders of its own, so nothing that one bake wrote is there for the next.
    Content content;
    content.Write("scenes/Locations/ElevatorSceneCabin.yaml", "nodes: {}");
    content.Write("scenes/Locations/Ground.yaml", Floor("Lift", "elevator: ElevatorSceneCabin\n"));
    content.Write("scenes/Locations/Roof.yaml", test.roof);
    // Every number is in the record already, so none of them is reported as new, and the roof is
    // what is wrong with this content.
    content.Write("identity/scenes.yaml", "ElevatorSceneCabin: {1: Lift}\nGround: {2: Table}\nRoof: {2: Table}\n");
    EXPECT_THAT(content.Bake(), testing::HasSubstr(test.fault)) << test.roof;
  }
}

}  // namespace

namespace {

// A catalog tile shows every drawing of its template that shows, where the template puts it, the farthest first, all
// at one scale that fits the tile; a tile that names its own drawings shows those, centred, at the size it gives.
TEST(Baker, ACatalogTileShowsEveryDrawingOfItsTemplateInPlace) {
  Content content;
  // The apples are at (-3, 0) and (3, 4) in units, which the distances below come from. The table
  // is written last but has the greatest z, 0.1, so it lies behind them and has to be drawn first.
  content.Write("templates/laid.yaml", R"(laid_table:
  children:
    Left: {from: apple, px: [-300, 0]}
    Right: {from: apple, px: [300, -400]}
    Hidden: {from: apple, active: false}
    Table: {from: loft_dining_table, at: [0, 0, 0.1]}
)");
  // The first entry leaves its tile to the bake. The second sells an apple but names the table's
  // drawing, so what it shows can have come only from its own values; it also gives the test a
  // known reference to the table's drawing.
  content.Write("assets/Data/Shop.yaml", R"(class: CatalogLibrary
templateEntries:
  - {category: Tables, templateReference: laid_table}
  - {category: Food, templateReference: apple, uiValues: {size: [40, 20], svgReferences: [loft_dining_table]}}
)");
  ASSERT_EQ(content.Bake(/*record=*/true), "");
  const Data library = Data::FromJson(Files::Read(content.package / "assets/Data/Shop.json"));
  const Data& entries = *library.Find("templateEntries");
  const Data& laid = *entries.AsArray()[0].Find("uiValues");
  const Data& given = *entries.AsArray()[1].Find("uiValues");
  // The lists of a tile run side by side: the same index is the same drawing in its references,
  // positions, scales and tints.
  const auto at = [](const Data& ui, const char* list, int i) { return FromData<Vec2>(ui.Find(list)->AsArray()[i]); };
  const auto drawing = [](const Data& ui, int i) { return ui.Find("svgReferences")->AsArray()[i].ToJson(); };

  ASSERT_EQ(laid.Find("svgReferences")->AsArray().size(), 3u) << "not the hidden apple";
  EXPECT_EQ(drawing(laid, 0), drawing(given, 0)) << "the table at the back first";
  // After the table come two equal drawings, the apples, in the order of the template: `Left` is 1
  // and `Right` is 2.
  EXPECT_NE(drawing(laid, 1), drawing(laid, 0));
  EXPECT_EQ(drawing(laid, 2), drawing(laid, 1));
  const Vec2 size = FromData<Vec2>(*laid.Find("size"));
  // The piece grows until one side reaches its limit, 110 across or 150 high. Which of them it is
  // depends on the shape of the drawings, so either will do.
  EXPECT_TRUE(size.x == 110 || size.y == 150) << laid.ToJson();
  const float scale = at(laid, "svgScales", 0).x;
  for (int i : {1, 2}) EXPECT_FLOAT_EQ(at(laid, "svgScales", i).x, scale) << "one scale for the whole piece";
  // Drawings keep their art's size of 100 tile units a unit, scaled; the two apples stand 6 units apart and 4 high.
  const Vec2 apart = (at(laid, "svgPositions", 2) - at(laid, "svgPositions", 1)) / (scale * 100);
  // Dividing by the scale and by 100 turns tile units back into those of the template: 3 - (-3) =
  // 6 across, and 4 - 0 = 4 upwards.
  EXPECT_NEAR(apart.x, 6, 0.01f);
  EXPECT_NEAR(apart.y, 4, 0.01f);
  EXPECT_EQ(laid.Find("svgTints")->AsArray().size(), 3u);

  EXPECT_EQ(given.Find("size")->ToJson(), "[40,20]");
  EXPECT_EQ(at(given, "svgPositions", 0), Vec2(0)) << "centred";
  // At 100 tile units for each unit of art, a scale of 0.4 would make a single unit as wide as
  // this whole tile of 40. The table has to be drawn smaller than that.
  EXPECT_LT(at(given, "svgScales", 0).x * 100, 40.0f) << "the table, shrunk into the tile";
}

}  // namespace
