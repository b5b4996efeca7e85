/*
 * Checks how a line of words becomes an Expectation, and the pieces that judge one. Parse splits
 * the line and hands the words on; FieldOf finds the value that a path names in a node's JSON
 * dump; Comparison holds a value against the wanted one and gives the reason when it fails;
 * IsSoundCalled matches a clip to a name. The tests share nothing but constant data, so they can
 * run in any order.
 */
#include "tests/support/Support.h"
#include "tools/drive/Expectation.h"

namespace {

using namespace drive;
using Op = Comparison::Operator;

// The split words must still tell whether they were quoted, as a bare sidewalk is a keyword and a
// quoted one a node's name.
Expectation Parse(std::string_view line) { return Expectation::Parse(SplitWords(line)); }

// Components are a list whose entries are found by their class, so Edible.Crunch looks into the
// second one, while name, parent and position lie at the top.
const Data kApple = Data::FromJson(R"({"name": "Apple", "active": true, "position": [3.25, -1, 0], "parent": "Table",
  "components": [{"class": "CollisionArea", "BoxTestRect": {"BlPos": [0, 0], "Size": [1, 2]}},
                 {"class": "Edible", "Bites": [{"Left": 2}, {"Left": 1}], "Crunch": "crunch"}]})");

TEST(Expectation, LinesSayWhatIsExpected) {
  const Expectation field = Parse("node Apple position.x >= 3");
  EXPECT_EQ(field.subject, Expectation::Subject::Node);
  EXPECT_EQ(field.name, "Apple");
  EXPECT_EQ(field.field, "position.x");
  EXPECT_EQ(field.comparison->op, Op::GreaterOrEqual);
  EXPECT_EQ(field.comparison->value, Data(3.0));

  EXPECT_EQ(Parse("no node Apple").subject, Expectation::Subject::NoNode);
  EXPECT_EQ(Parse("sound pop").subject, Expectation::Subject::Sound);
  EXPECT_EQ(Parse("no sound pop").subject, Expectation::Subject::NoSound);
  EXPECT_EQ(Parse("scene GlobeMap").name, "GlobeMap");
  EXPECT_EQ(Parse("node \"Main Camera\" Camera.IsMain = true").comparison->value, Data(true));
  // Quotes decide the type: "12" stays text, while the bare 3 above became a number and the bare
  // null below becomes an empty Data.
  EXPECT_EQ(Parse("node Apple parent = \"12\"").comparison->value, Data("12"));
  EXPECT_EQ(Parse("node Apple parent != null").comparison->value, Data());
  // The count is cut off the name, which leaves Pond/pond_duck and 2. Without a count nth is 1.
  const Expectation second = Parse("node Pond/pond_duck#2 parent = Pond");
  EXPECT_EQ(second.name, "Pond/pond_duck");
  EXPECT_EQ(second.nth, 2);
  EXPECT_EQ(Parse("no node pond_duck#3").nth, 3);
  EXPECT_EQ(Parse("node pond_duck").nth, 1);
  EXPECT_EQ(Parse("node \"pond_duck#3\"").name, "pond_duck#3");
  EXPECT_EQ(Parse("sound pop#2").name, "pop#2") << "a count is for nodes";
  const Expectation frame = Parse("frame triangles <= 25000");
  EXPECT_EQ(frame.subject, Expectation::Subject::Frame);
  EXPECT_EQ(frame.field, "triangles");
  EXPECT_EQ(frame.comparison->op, Op::LessOrEqual);
  EXPECT_EQ(frame.comparison->value, Data(25000.0));
  const Expectation band = Parse("band 6.5%");
  EXPECT_EQ(band.subject, Expectation::Subject::Band);
  // The percentage is kept as a share, 6.5 / 100 = 0.065, and compared with a float's tolerance
  // since the division may round.
  EXPECT_FLOAT_EQ(band.band, 0.065f);
  EXPECT_EQ(Parse("depth clear").subject, Expectation::Subject::Depth);
  EXPECT_EQ(Parse("sidewalk pages").subject, Expectation::Subject::SidewalkPages);
  // The bare keyword puts the person under Sidewalk/Row/ and moves the field one word further
  // along.
  const Expectation person = Parse("node sidewalk kid_finn position.x > -4");
  EXPECT_EQ(person.name, "Sidewalk/Row/kid_finn");
  EXPECT_TRUE(person.inSidewalk);
  EXPECT_EQ(person.field, "position.x");
  EXPECT_TRUE(Parse("node sidewalk kid_finn").inSidewalk);
  EXPECT_FALSE(Parse("node \"sidewalk\"").inSidewalk);

  // Refused here are missing or leftover words, a "no" before a subject that cannot be denied,
  // unknown or quoted operators, counts that are not whole numbers from 1, and bands that lack the
  // %, are quoted, are negative or reach 50%.
  for (const char* line : {"",
                           "node",
                           "no scene A",
                           "scene A B",
                           "node Apple position.x",
                           "node Apple x =",
                           "node Apple x => 3",
                           "node Apple x \"=\" 3",
                           "car Apple",
                           "node Apple#0",
                           "no node Apple#x",
                           "node Apple# x = 3",
                           "frame triangles",
                           "no frame triangles < 3",
                           "frame triangles < 3 4",
                           "band 6",
                           "band 6x%",
                           "band \"6%\"",
                           "band 50%",
                           "band -1%",
                           "no band 6%",
                           "band 6% 7%",
                           "depth",
                           "depth muddy",
                           "sidewalk",
                           "no sidewalk pages",
                           "node sidewalk Row/kid_finn",
                           "node sidewalk kid_finn#2",
                           "sidewalk \"pages\"",
                           "depth \"clear\"",
                           "no depth clear",
                           "depth clear now"}) {
    EXPECT_THROW(Parse(line), std::invalid_argument) << line;
  }
}

TEST(Expectation, FieldsAreFoundByTheirPathsInADump) {
  // A nullopt stands for a path that leads nowhere. Letters and indexes both pick from a list:
  // position.y is entry 1, position.2 is entry 2, and Edible.Bites.x.Left reads the first bite, 2.
  // A list also answers to count, with nothing after it; an object such as Edible does not.
  const std::pair<const char*, std::optional<Data>> cases[] = {
      {"position.x", 3.25},
      {"position.y", -1},
      {"position.2", 0},
      {"parent", "Table"},
      {"Edible.Crunch", "crunch"},
      {"Edible.Bites.1.Left", 1},
      {"CollisionArea.BoxTestRect.Size.y", 2},
      {"position.w", std::nullopt},
      {"position.-1", std::nullopt},
      {"Edible.Bites.x.Left", 2},
      {"Tappable.IsOn", std::nullopt},
      {"name.length", std::nullopt},
      {"Edible.Bites.count", 2},
      {"Edible.Bites.count.x", std::nullopt},
      {"position.count", 3},
      {"Edible.count", std::nullopt},
  };
  // Comparing optionals checks presence too, so a path that should lead nowhere fails if it finds
  // anything at all.
  for (const auto& [path, value] : cases) EXPECT_EQ(FieldOf(kApple, path), value) << path;
}

TEST(Expectation, ComparisonsHoldOrSayWhy) {
  struct Case {
    Data actual;
    Op op;
    Data wanted;
    const char* failure;  ///< Empty when it holds.
  };
  // Equal forgives a float's rounding: 0.1f widened to double is about 0.1000000015 and still
  // equals 0.1. Near is looser: 2.995 is 0.005 from 3 and holds, 2.98 is 0.02 away and does not.
  // Asking for an order of text gives a reason, not an exception.
  const Case cases[] = {
      {3.25, Op::Greater, 3, ""},
      {3, Op::Greater, 3, "is 3, not > 3"},
      {static_cast<double>(0.1f), Op::Equal, 0.1, ""},
      {2.995, Op::Near, 3, ""},
      {2.98, Op::Near, 3, "is 2.98, not ~ 3"},
      {2, Op::LessOrEqual, 2, ""},
      {"Table", Op::Equal, "Table", ""},
      {"Shelf", Op::Equal, "Table", R"(is "Shelf", not = "Table")"},
      {"Shelf", Op::NotEqual, "Table", ""},
      {Data(), Op::Equal, Data(), ""},
      {true, Op::Equal, true, ""},
      {"Table", Op::Less, 3, R"(is "Table", which is not a number)"},
  };
  for (const Case& test : cases) {
    // The wanted value belongs to the Comparison and the actual one is passed in; swapped, 3.25 >
    // 3 would be judged as 3 > 3.25.
    const std::optional<std::string> failure = Comparison{test.op, test.wanted}.FailureOf(test.actual);
    EXPECT_EQ(failure.value_or(""), test.failure) << test.actual.ToJson() << " against " << test.wanted.ToJson();
  }
}

TEST(Expectation, ASoundIsKnownByItsNameOrItsVariants) {
  EXPECT_TRUE(IsSoundCalled("pop", "pop"));
  EXPECT_TRUE(IsSoundCalled("pop-12", "pop"));
  // A variant is the name, a dash and then digits to the end: "pop-" has no digits, "pop-a" has a
  // letter and "pop-1-2" a second dash.
  for (const char* clip : {"popcorn", "pop-", "pop-a", "po", "pop-1-2"})
    EXPECT_FALSE(IsSoundCalled(clip, "pop")) << clip;
}

}  // namespace
