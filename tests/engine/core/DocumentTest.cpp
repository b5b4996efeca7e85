/*
 * Builds nodes and components from JSON and checks how names turn into references, how copies keep
 * or redirect them, and what is left after a failure. The described classes below are the
 * vocabulary of that content; the hooks of the chimes write to the shared list heard, which tests
 * compare or empty. Later tests cover scene loading, searches by type and the asset store.
 * Templates and copies made ahead stay silent and out of ordinary searches, and much of the
 * counting depends on that.
 */
#include "engine/scene/Document.h"
#include "tests/engine/core/Probe.h"

namespace documents {

// The gap between the values lets content hold a number without a name, such as 7, which is dumped
// as a number again.
enum class Tone { Low, High = 4 };

// A part that lives inside a component, not a component itself. A Ref can still point at it, and
// becomes empty when the owning component goes.
struct Gong : Object {
  Tone Pitch = Tone::Low;
  Ref<Node> Mallet;
};

class Tune : public Asset {
 public:
  List<int> Notes;
};

// The component most of the content uses. It has one field for each kind of link or value that
// loading, copying and dumping must handle: a part, lists and tables, references to a component, a
// part and an asset, and an event bound by name.
class Chime : public Probe {
 public:
  Gong Main;
  List<Gong> Spares;
  Table<std::string, Vec2> Spots;
  Ref<Chime> Partner;
  Ref<Gong> Struck;
  Ref<Tune> Melody;
  BoundEvent Rung;
  // Eight bits hold up to 255, so content that asks for 300 is refused instead of wrapped to 44.
  uint8_t Count = 0;

  void SetCount(int count) { Count = count; }

 protected:
  // Hears the partner's name, which proves that references were already resolved when the hook
  // ran.
  void OnCreate() override { Hear(Partner ? "create with " + Partner->NodeName() : "create"); }
};

struct Bell : Object {
  int Strokes = 0;
};

/// Its parts are made only when content or code uses them.
class Belfry : public Behaviour {
 public:
  OnDemand<Gong> Spare;
  // The type needs its namespace because the field of the same name hides it inside this class.
  OnDemand<documents::Bell> Bell;
  Ref<Gong> Struck;
  Ref<documents::Bell> Rung;
};

DESCRIBE_ENUM(Tone, Low, High);
DESCRIBE(Bell, void, Strokes);
DESCRIBE(Belfry, Behaviour, Spare, Bell, Struck, Rung);
DESCRIBE(Gong, void, Pitch, Mallet);
DESCRIBE(Tune, Asset, Notes);
// The base given here is Behaviour, although the C++ base is Probe; a search for Probe still finds
// a chime.
DESCRIBE(Chime, Behaviour, Main, Spares, Spots, Partner, Struck, Melody, Rung, Count);
DESCRIBE_METHODS(Chime, SetCount);

// Two nodes are called Mallet, one under each root, so a name alone is ambiguous and the nearest
// must win. Small's partner lies outside Tower, which tells a link that a copy redirects from one
// that it keeps. Both roots spell out the same melody.
constexpr const char* kTower = R"([
  {"name": "Outside", "components": [{"class": "Chime", "Melody": {"Notes": [1, 2]}}], "children": [{"name": "Mallet"}]},
  {"name": "Tower", "position": [1, 2], "components": [{"class": "Chime", "Partner": "Small", "Struck": "Small",
     "Spares": [{"Pitch": 7, "Mallet": "Mallet"}], "Spots": {"top": [0, 3]}, "Melody": {"Notes": [1, 2]},
     "Rung": {"Calls": [{"Target": "Small", "Method": "SetCount", "Argument": 5}]}}],
   "children": [{"name": "Mallet", "active": false},
                {"name": "Small", "components": [{"class": "Chime", "Partner": "Outside", "Main": {"Pitch": "High"}}]}]}])";

TEST(Documents, ASceneIsWholeBeforeItsFirstHookAndNamesMeanTheNearestNode) {
  List<Ref<Node>> roots = Document::Spawn(Data::FromJson(kTower));
  // The order of the two hooks is left open; what matters is that each already knows its partner.
  EXPECT_THAT(heard, testing::IsSupersetOf({"Tower.create with Small", "Small.create with Outside"}));
  Ref<Chime> tower = roots[1]->GetComponent<Chime>();
  EXPECT_EQ(tower->Spares[0].Mallet->Path(), "Tower/Mallet");
  // Struck names only a node, and the Gong is found by its class: Small's Main, whose pitch is
  // High.
  EXPECT_EQ(tower->Struck->Pitch, Tone::High);
  // Equal asset content in two places leads to one shared asset.
  EXPECT_EQ(tower->Melody, roots[0]->GetComponent<Chime>()->Melody);
  // The short name is written back as a full path, which no longer depends on where it is read
  // from.
  EXPECT_EQ(Document::DumpComponent(tower)["Spares"].ToJson(), R"([{"Pitch":7,"Mallet":"Tower/Mallet"}])");
  tower->Rung.Raise();
  EXPECT_EQ(tower->Partner->Count, 5);
}

TEST(Documents, ACloneLeadsIntoItselfAndKeepsWhatLeadsOutside) {
  List<Ref<Node>> roots = Document::Spawn(Data::FromJson(kTower));
  Ref<Chime> original = roots[1]->GetComponent<Chime>();
  // Points from the child into an element of the parent's list, so the copy must translate an
  // address inside a list, not just a node.
  original->Partner->Struck = &original->Spares[0];
  Ref<Chime> copy = Instantiate(original);
  EXPECT_EQ(copy->Partner->node()->Path(), "Tower(Clone)/Small");
  // Outside is not part of what was copied, so the copy still points at the original node.
  EXPECT_EQ(copy->Partner->Partner->node(), roots[0]);
  EXPECT_EQ(copy->Struck, &copy->Partner->Main);
  EXPECT_EQ(copy->Partner->Struck, &copy->Spares[0]);
  EXPECT_EQ(copy->Spots["top"], Vec2(0, 3));
  EXPECT_FALSE(copy->Spares[0].Mallet->IsActiveSelf());

  Ref<Gong> spare = &copy->Spares[0];
  DestroyNow(copy->node());
  EXPECT_FALSE(spare);
}

/// Counts the parts of its kind that are alive, wherever they are.
class Tally : public Behaviour {
 public:
  // Construction and destruction keep the count, so it also includes objects that no scene search
  // would show.
  Tally() { ++alive; }
  ~Tally() override { --alive; }
  static inline int alive = 0;
};

/// What a part holds; one of a kind that was never described cannot be copied.
struct Keepsake {
  virtual ~Keepsake() = default;
};
struct UndescribedKeepsake : Keepsake {};

class KeepsakeBox : public Behaviour {
 public:
  // Held through its base type, so copying has to find the description of the actual class, and
  // fails if there is none.
  Shared<Keepsake> Held;
};

DESCRIBE(Tally, Behaviour);
DESCRIBE(Keepsake, void);
DESCRIBE(KeepsakeBox, Behaviour, Held);

// A copy that cannot be finished, made at once or ahead, keeps nothing of what it had made of itself.
TEST(Documents, ACopyThatFailsMidwayLeavesNothingOfItself) {
  // The box that cannot be copied sits on Lid, after two tallies and before Base, so the failure
  // comes when part of the tree has been made.
  const Ref<Node> original = Document::BuildTemplate(Data::FromJson(R"({"name": "Box", "components": [
      {"class": "Tally"}], "children": [{"name": "Lid", "components": [{"class": "Tally"}, {"class": "KeepsakeBox"}]},
      {"name": "Base", "components": [{"class": "Tally"}]}]})"));
  original->Find("Lid")->GetComponent<KeepsakeBox>()->Held = MakeShared<UndescribedKeepsake>();
  const int inTemplate = Tally::alive;
  // The plus signs turn the two lambdas into plain function pointers, which gives the list a
  // single element type.
  for (auto copy : {+[](Ref<Node> from) { Instantiate(from); }, +[](Ref<Node> from) { CopyAhead(from); }}) {
    EXPECT_THAT([&] { copy(original); }, testing::ThrowsMessage<std::exception>(HasSubstr("needs DESCRIBE")));
    // Destroyed objects are freed only here, so the count would still include them before this
    // call.
    EmptyGraveyard();
    EXPECT_EQ(Tally::alive, inTemplate);
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(Scenes::Roots().Empty());
}

TEST(Documents, ATemplateCanBeInspectedButIsNotAlive) {
  Ref<Node> tower = Document::BuildTemplate(Data::FromJson(R"({"children": [{"components": [{"class": "Chime"}]}]})"));
  EXPECT_TRUE(tower->GetComponentInChildren<Probe>());
  // Even a search that includes inactive nodes passes over a template; only FindAllLoaded sees it.
  EXPECT_FALSE(Scenes::Find<Chime>(Search::IncludeInactive));
  EXPECT_EQ(Scenes::FindAllLoaded<Chime>().Count(), 1);
  EXPECT_THAT(heard, IsEmpty());
}

/// Hears content's hooks too, which instantiating runs before creation.
class CheckedChime : public Chime {
 protected:
  void OnAfterAssetLoad() override { Hear("loaded"); }
  void OnEditorValidate() override { Hear("validated"); }
};

DESCRIBE(CheckedChime, Chime);

TEST(Documents, ACopyMadeAheadIsSeenAndHeardOnlyOncePlacedAndThenAsAnInstantiatedOne) {
  const Ref<Node> original = Document::BuildTemplate(Data::FromJson(R"({"name": "Tower", "components": [
      {"class": "CheckedChime", "Partner": "Small"}], "children": [{"name": "Mallet", "active": false},
      {"name": "Small", "components": [{"class": "CheckedChime", "Partner": "Tower"}]}]})"));
  // Empties the list, so that the next take holds only what instantiating causes.
  TakeHeard();
  Instantiate(original);
  const std::vector<std::string> instantiated = TakeHeard();
  ASSERT_THAT(instantiated, testing::Contains("Tower(Clone).loaded"));

  const Ref<Node> copy = CopyAhead(original), unused = CopyAhead(original);
  EXPECT_THAT(heard, IsEmpty());
  // Two components each for the template and the instance make 4; the two copies made ahead would
  // raise it to 8.
  EXPECT_EQ(Scenes::FindAllLoaded<CheckedChime>().Count(), 4) << "the template's two and the instance's";
  EXPECT_EQ(Place(copy), copy);
  // Placing must run the same hooks in the same order as instantiating. The lists can be compared
  // directly because both copies bear the same names.
  EXPECT_EQ(TakeHeard(), instantiated);
  const Ref<Chime> small = copy->Find("Small")->GetComponent<Chime>();
  EXPECT_EQ(copy->GetComponent<Chime>()->Partner, small);
  EXPECT_EQ(small->Partner->node(), copy);
  // Again 4, but a different 4: the instance's two and the placed copy's two, without the
  // template's.
  EXPECT_EQ(Scenes::FindAll<CheckedChime>().Count(), 4);

  // Discarding a copy that was not placed runs no hooks, as nothing was told that it existed.
  Discard(unused);
  EXPECT_FALSE(unused);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_ANY_THROW(Place(original)) << "a template is no copy";
  EXPECT_ANY_THROW(Place(copy)) << "nor is a placed one";
}

TEST(Documents, AFaultNamesWhatIsNearestAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("class": "Chim")", "the nearest is 'Chime'"},
      {R"("class": "Chime", "Partnre": ".")", "the nearest is 'Partner'"},
      {R"("class": "Chime", "Main": {"Pitch": "Hihg"})", "the nearest is 'High'"},
      {R"("class": "Chime", "Partner": "Towr")", "the nearest is 'Tower'"},
      {R"("class": "Chime", "Partner": "Bare")", "leads to no Chime"},
      {R"("class": "Chime", "Count": 300)", "does not fit"},
  };
  for (auto [fields, message] : cases) {
    // Doubled braces stand for single ones in the format, so the innermost pair takes the fields
    // and the pair around it becomes the component's object.
    Data nodes =
        Data::FromJson(fmt::format(R"([{{"name": "Bare"}}, {{"name": "Tower", "components": [{{{}}}]}}])", fields));
    EXPECT_THAT([&] { Document::Spawn(nodes); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  // Each failing spawn had nodes besides the faulty component, and none of them may stay as a
  // root.
  EXPECT_TRUE(Scenes::Roots().Empty());
}

TEST(Documents, APartOnDemandIsMadeWhereContentSetsOrReachesItAndClonedOnlyThen) {
  List<Ref<Node>> roots = Document::Spawn(Data::FromJson(R"([
    {"name": "Quiet", "components": [{"class": "Belfry"}]},
    {"name": "Loud", "components": [{"class": "Belfry", "Spare": {"Pitch": "High", "Mallet": "Quiet"},
                                     "Struck": "Loud:.Spare", "Rung": "Loud"}]}])"));
  Ref<Belfry> quiet = roots[0]->GetComponent<Belfry>();
  Ref<Belfry> loud = roots[1]->GetComponent<Belfry>();
  // Asking whether a part is there does not make it.
  EXPECT_FALSE(quiet->Spare);
  EXPECT_FALSE(quiet->Bell);
  // Reading through a part that is not there gives the defaults and does not count as using it:
  // the dump stays null, and the clone below has none either.
  EXPECT_EQ(quiet->Spare->Pitch, Tone::Low);
  EXPECT_TRUE(Document::DumpComponent(quiet)["Spare"].IsNull());
  EXPECT_EQ(loud->Spare->Pitch, Tone::High);
  EXPECT_EQ(loud->Spare->Mallet, roots[0]);
  // Find gives the part's address, so this compares identity: the path "Loud:.Spare" leads to the
  // part itself and not to an equal one.
  EXPECT_EQ(loud->Struck.Get(), loud->Spare.Find());
  EXPECT_EQ(loud->Rung.Get(), loud->Bell.Find());  // Found by its class, so used.

  Ref<Belfry> quietCopy = Instantiate(quiet);
  Ref<Belfry> loudCopy = Instantiate(loud);
  EXPECT_FALSE(quietCopy->Spare);
  EXPECT_FALSE(quietCopy->Bell);
  EXPECT_EQ(loudCopy->Spare->Pitch, Tone::High);
  // The clone's references lead to its own parts, not to those of the original.
  EXPECT_EQ(loudCopy->Struck.Get(), loudCopy->Spare.Find());
  EXPECT_EQ(loudCopy->Rung.Get(), loudCopy->Bell.Find());

  Ref<Gong> spare = loudCopy->Struck;
  Ref<Bell> late = &quietCopy->Bell.Make();  // Made by code, it is a part all the same.
  // Destroy takes effect during the next step, unlike DestroyNow, so the references are checked
  // after it.
  Destroy(loudCopy->node());
  Destroy(quietCopy->node());
  Frame::Step();
  EXPECT_FALSE(spare);
  EXPECT_FALSE(late);
  EXPECT_TRUE(loud->Struck);
}

// Asks for one scene but reports the one it ends up in, since the wait lasts until no load is
// left, including loads started by others meanwhile.
Routine LoadByWayOfEmpty() {
  Scenes::Load("Empty");
  co_await Until([] { return !Scenes::IsLoading(); });
  heard.push_back("arrived in " + Scenes::ActiveName());
}

TEST(Scenes, ARoutineCanWaitForTheLastOfAChainOfLoads) {
  Assets::SetDocumentSource([](const std::string& file) {
    return Data::FromJson(file == "scenes/Empty.json" ? "[]"
                                                      : R"([{"name": "new", "components": [{"class": "Chime"}]}])");
  });
  Scenes::LoadNow("Old", Data::Array());
  Ref<Node> old = Node::Create("old");
  Ref<Behaviour> loader = Make<Behaviour>();
  // The routine's owner would otherwise go with the old scene, and the routine with it.
  loader->node()->KeepAcrossScenes();
  Scenes::Unloaded.Add([](const std::string& name) {
    // Unloading Old for Empty starts another load, so the chain is Old, Empty, Target. The name
    // check keeps the later unloads from starting it again.
    if (name == "Old") Scenes::Load("Target");
  });
  loader->StartRoutine(LoadByWayOfEmpty());
  // Load only asks for the change; the old scene stays until frames are stepped.
  EXPECT_TRUE(old);
  Frame::Step(2);
  // The place of "arrived" shows that a waiting routine resumes after the tick of a frame and
  // before its late hook.
  EXPECT_THAT(heard,
              ElementsAre("new.create", "new.activate", "new.first", "new.tick", "arrived in Target", "new.late"));
  // A reference to a destroyed node throws when followed instead of reaching freed memory.
  EXPECT_THROW(*old, Fault);
}

/// Two sides of a chime that content never names, so that only these searches ask a class about them.
class Swings {
 public:
  virtual ~Swings() = default;
};
class Rings {
 public:
  virtual ~Rings() = default;
};

// Its two extra bases are not in its description, so a search for them has to ask about the actual
// object.
class SwingingChime : public Chime, public Swings, public Rings {};

DESCRIBE(SwingingChime, Chime);

TEST(Scenes, ASearchFindsWhatCameSinceItFoundNothingAndWhatIsLeftOnceOthersOfItsClassWent) {
  // Both searches come up empty on purpose: that answer must not be remembered once a chime
  // exists.
  EXPECT_FALSE(Scenes::Find<SwingingChime>());
  EXPECT_FALSE(Scenes::Find<Rings>());
  const Ref<Node> first = Document::Spawn(Data::FromJson(R"([{"components": [{"class": "SwingingChime"}]}])"))[0];
  const Ref<Node> original =
      Document::BuildTemplate(Data::FromJson(R"({"name": "Bell", "components": [{"class": "SwingingChime"}]})"));
  const Ref<Node> second = Instantiate(original), third = CopyAhead(original);
  EXPECT_EQ(Scenes::Find<SwingingChime>()->node(), first);
  // The first and the second count; the template and the copy made ahead do not.
  EXPECT_EQ(Scenes::FindAll<Rings>().Count(), 2);
  EXPECT_EQ(Scenes::FindAllLoaded<Rings>().Count(), 3) << "the template's too";
  // The first of its class goes before anything has asked about swinging.
  DestroyNow(first);
  // No one has asked about Swings so far, and the object that came first is gone, so the answer
  // must come from one that is left.
  EXPECT_EQ(Scenes::Find<Swings>().As<SwingingChime>()->node(), second);
  EXPECT_EQ(Scenes::Find<Rings>().As<SwingingChime>()->node(), second);
  DestroyNow(second);
  EXPECT_FALSE(Scenes::Find<Swings>());
  // With both instances gone only the template's is left.
  EXPECT_EQ(Scenes::FindAllLoaded<Rings>().Count(), 1) << "a copy made ahead is found by no search";
  EXPECT_EQ(Place(third), third);
  EXPECT_EQ(Scenes::Find<Rings>().As<SwingingChime>()->node(), third);
  // The placed copy holds index 0, so the newly added component comes second.
  EXPECT_EQ(Node::Create("Later")->AddComponent<SwingingChime>(), Scenes::FindAll<SwingingChime>()[1]);
}

TEST(Scenes, AClassAnswersWhetherItIsAnotherAlikeWhenFirstAskedAndOnceItKnows) {
  const Ref<Node> node = Node::Create("Bells");
  const std::vector<Ref<Component>> components = {node->AddComponent<SwingingChime>(), node->AddComponent<Chime>(),
                                                  node->AddComponent<Belfry>()};
  const std::vector<const TypeInfo*> types = {&TypeOf<SwingingChime>(), &TypeOf<Chime>(),  &TypeOf<Swings>(),
                                              &TypeOf<Rings>(),         &TypeOf<Belfry>(), &TypeOf<Behaviour>()};
  // Rows follow the components and columns the types, so the first row says that a SwingingChime
  // is everything listed but a Belfry.
  const std::vector<std::vector<bool>> expected = {{true, true, true, true, false, true},
                                                   {false, true, false, false, false, true},
                                                   {false, false, false, false, true, true}};
  // The first round makes each class work out its answers, and the second reads what it has
  // learned; both must agree.
  for (int round = 0; round < 2; ++round) {
    for (size_t c = 0; c < components.size(); ++c) {
      for (size_t t = 0; t < types.size(); ++t) {
        EXPECT_EQ(components[c]->Class().Implements(*types[t], components[c].Get()), expected[c][t])
            << components[c]->Class().name << " as " << types[t]->name << ", round " << round;
      }
    }
  }
  EXPECT_EQ(node->GetComponents<Rings>().Count(), 1);
  // The swinging one counts as a Chime too.
  EXPECT_EQ(node->GetComponents<Chime>().Count(), 2);
  DestroyNow(node);
}

TEST(Assets, AfterForgettingAllTheStoreReadsThePackageAsANewLaunchDoes) {
  std::map<std::string, std::string> package = {
      {"scenes.json", R"(["First"])"},
      {"assets/Tower.template", R"({"name": "Tower", "components": [{"class": "Chime"}]})"},
      {"assets/Song.json", R"({"class": "Tune", "Notes": [1]})"}};
  // The map is captured by reference, so replacing its content later changes what the store reads
  // next.
  Assets::SetDocumentSource([&](const std::string& file) {
    auto found = package.find(file);
    return found == package.end() ? std::nullopt : std::optional(Data::FromJson(found->second));
  });
  const Ref<Tune> made = Assets::Create<Tune>();
  Assets::Register("Made", made);
  const Ref<Node> tower = Assets::Load<Node>("Tower");
  const Ref<Tune> song = Assets::Load<Tune>("Song");
  ASSERT_TRUE(tower && song);
  ASSERT_EQ(Scenes::Names(), List<std::string>{"First"});
  package = {{"scenes.json", R"(["Second"])"}, {"assets/Song.json", R"({"class": "Tune", "Notes": [2]})"}};
  // The package no longer has Tower at this point, so only the store's own copy can answer.
  EXPECT_EQ(Assets::Load<Node>("Tower"), tower) << "what is loaded is kept";

  Assets::ForgetAll();
  EXPECT_FALSE(Assets::Load("Made")) << "a registration is gone";
  EXPECT_TRUE(made) << "and what was registered is still its maker's";
  EXPECT_FALSE(Assets::Load("Tower")) << "a template that the package no longer has is not found";
  EXPECT_TRUE(tower) << "and what holds it keeps it";
  ASSERT_TRUE(Assets::Load<Tune>("Song"));
  // The store now holds a new Song read from the second package, while the reference taken earlier
  // keeps the old one with its note 1.
  EXPECT_EQ(Assets::Load<Tune>("Song")->Notes, List<int>{2});
  EXPECT_EQ(song->Notes, List<int>{1}) << "what holds an asset keeps it";
  EXPECT_EQ(Scenes::Names(), List<std::string>{"Second"});
  // The source refers to a local map, so it must be taken out before the test returns; forgetting
  // afterwards keeps these assets from reaching later tests.
  Assets::SetDocumentSource(nullptr);
  Assets::ForgetAll();
}

}  // namespace documents
