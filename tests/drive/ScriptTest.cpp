/*
 * Checks how a script's text becomes commands, and the commands runs. ParseScript turns each line
 * that says something into a Command, which holds its line number and an Action, a variant with
 * one type for each kind of command. The tests take out the kind they expect with std::get, which
 * throws on another kind and so fails the test. Text that cannot be read ends in a ScriptError
 * that carries the line. SplitIntoRuns then cuts the list before a restart and after a kill.
 * Nothing is carried out here; only the parsed values are looked at.
 */
#include "tests/support/Support.h"
#include "tools/drive/Script.h"

namespace {

using namespace drive;

// Reads a script of one line. at(0) throws if the line yields no command, so a blank line or a
// comment would fail the test instead of reading past the end. The action is returned by value
// because the parsed commands die with this call.
drive::Action ActionOf(std::string_view line) { return ParseScript(line).at(0).action; }

TEST(Script, CommandsReadTheirWords) {
  EXPECT_EQ(std::get<Open>(ActionOf("open LoftApartment")).scene, "LoftApartment");
  EXPECT_EQ(std::get<Wait>(ActionOf("wait 1.5")).seconds, 1.5f);
  // The timeout is 60 when the line gives none. Further down, wait-until falls back to 10 seconds
  // and drag to 0.5.
  EXPECT_EQ(std::get<WaitScene>(ActionOf("wait-scene GlobeMap")).timeout, 60);
  EXPECT_EQ(std::get<WaitScene>(ActionOf("wait-scene GlobeMap 5")).timeout, 5);
  EXPECT_EQ(std::get<Up>(ActionOf("up 3")).finger, 3);
  EXPECT_EQ(std::get<ToDistrict>(ActionOf("district \"Maple Lane\"")).name, "Maple Lane");
  // What stands between wait-until and within is read like the line of an expectation, which gives
  // the name and the field; the number after within is how long to wait.
  const WaitUntil until = std::get<WaitUntil>(ActionOf("wait-until node Gondola position.x > 0.7 within 6"));
  EXPECT_EQ(until.what.name, "Gondola");
  EXPECT_EQ(until.what.field, "position.x");
  EXPECT_EQ(until.seconds, 6);
  EXPECT_EQ(std::get<WaitUntil>(ActionOf("wait-until scene GlobeMap")).seconds, 10);
  EXPECT_EQ(std::get<MonkeyPlay>(ActionOf("monkey 600")).frames, 600);
  // The text is put together again from the split words with one blank between them, so the three
  // blanks shrink to one. The apostrophe opens no quote.
  EXPECT_EQ(std::get<ExpectError>(ActionOf("expect-error can't   read it")).text, "can't read it");
  EXPECT_EQ(std::get<Shot>(ActionOf("shot \"a room.png\"")).file, "a room.png");
  EXPECT_TRUE(std::get<DiskSpace>(ActionOf("disk full")).full);
  EXPECT_FALSE(std::get<DiskSpace>(ActionOf("disk free")).full);

  const Drag drag = std::get<Drag>(ActionOf("drag Apple to world 1.5,-2 in 2"));
  EXPECT_EQ(drag.from, (Target{Target::Kind::Node, "Apple"}));
  EXPECT_EQ(drag.to, (Target{Target::Kind::World, "", {1.5f, -2}}));
  EXPECT_EQ(drag.seconds, 2);
  EXPECT_EQ(std::get<Drag>(ActionOf("drag 1,2 to 3,4")).seconds, 0.5f);

  const Move move = std::get<Move>(ActionOf("move 2 50%,25%"));
  EXPECT_EQ(move.finger, 2);
  // A % makes the point one of shares, 50 / 100 = 0.5 and 25 / 100 = 0.25. Without it the numbers
  // are pixels, as in the next line, and after the word world they are a place in the scene.
  EXPECT_EQ(move.to, (Target{Target::Kind::Shares, "", {0.5f, 0.25f}}));
  EXPECT_EQ(std::get<Down>(ActionOf("down 1 640,360")).at, (Target{Target::Kind::Pixels, "", {640, 360}}));
  // The third member is the point and the fourth the offset. A target known by name has no point
  // of its own, so {0, 0} only fills the place before {0, -40}.
  EXPECT_EQ(std::get<Tap>(ActionOf("tap DiningTable +0,-40")).at,
            (Target{Target::Kind::Node, "DiningTable", {0, 0}, {0, -40}}));
  EXPECT_EQ(std::get<Drag>(ActionOf("drag world 1,2 +5,5 to Table in 1")).from,
            (Target{Target::Kind::World, "", {1, 2}, {5, 5}}));
  // Naming the members lets nth be set without spelling out the point and the offset that come
  // before it.
  EXPECT_EQ(std::get<Tap>(ActionOf("tap pond_duck#2")).at,
            (Target{.kind = Target::Kind::Node, .node = "pond_duck", .nth = 2}));
  EXPECT_EQ(std::get<Drag>(ActionOf("drag Pond/pond_duck#12 +0,5 to Table#1")).from,
            (Target{.kind = Target::Kind::Node, .node = "Pond/pond_duck", .offset = {0, 5}, .nth = 12}));
  // Counts begin at 1 and 1 is the default, so Table#1 must give the same target as plain Table.
  EXPECT_EQ(std::get<Drag>(ActionOf("drag Apple to Table#1")).to, (Target{Target::Kind::Node, "Table"}));
  EXPECT_EQ(std::get<Down>(ActionOf("down 1 sidewalk kid_finn +0,-40")).at,
            (Target{.kind = Target::Kind::Sidewalk, .node = "kid_finn", .offset = {0, -40}}));
  // Quotes turn the keyword into a plain name, so a node called sidewalk can still be reached.
  EXPECT_EQ(std::get<Tap>(ActionOf("tap \"sidewalk\"")).at, (Target{Target::Kind::Node, "sidewalk"}));
  const Tap hand = std::get<Tap>(ActionOf("tap 30%,50% fingers 5"));
  EXPECT_EQ(hand.fingers, 5);
  EXPECT_EQ(hand.at, (Target{Target::Kind::Shares, "", {0.3f, 0.5f}}));
  EXPECT_EQ(std::get<Type>(ActionOf("type a://b.c/Loft")).text, "a://b.c/Loft");
  EXPECT_TRUE(std::holds_alternative<ReturnKey>(ActionOf("key return")));
}

TEST(Script, QuotesHoldBlanksAndCommentsEndLines) {
  const std::vector<Command> commands =
      ParseScript("# A room.\n\n  tap \"Main Camera\"  # its middle\r\ntap Body/Head\n");
  // Ends the test on a wrong count, since the indexing below would run past a shorter vector.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(std::get<Tap>(commands[0].action).at.node, "Main Camera");
  EXPECT_EQ(commands[1].line, 4);
  EXPECT_EQ(std::get<Tap>(commands[1].action).at.node, "Body/Head");
  EXPECT_EQ(std::get<Tap>(ActionOf("tap \"3,4\"")).at.kind, Target::Kind::Node) << "a quoted word is a name";
  EXPECT_EQ(std::get<Tap>(ActionOf("tap \"duck#2\"")).at, (Target{Target::Kind::Node, "duck#2"}));
  EXPECT_EQ(std::get<Tap>(ActionOf("tap duck#2 #the second")).at.nth, 2) << "a '#' in a word counts";
  // The doubled backslash puts a backslash and an n into the script, so the line break in the
  // file's name is the parser's own doing.
  EXPECT_EQ(std::get<Shot>(ActionOf("shot \"a\\nb\\nc.png\"")).file, "a\nb\nc.png") << "a quoted \\n breaks the line";
  EXPECT_EQ(std::get<Shot>(ActionOf("shot a\\nb.png")).file, "a\\nb.png") << "only in quotes";
}

TEST(Script, ABadLineIsNamedWithWhatIsWrong) {
  // The messages are matched as parts of the full text, so the wording around them can change but
  // these pieces cannot. Some rows rest on rules tested elsewhere: in "tap #2" the '#' begins a
  // word and with it a comment, which leaves tap without a target. "tap 50%,25" mixes a share with
  // pixels and is refused rather than guessed at.
  const std::pair<const char*, const char*> cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "write wait SECONDS"},
      {"disk half", "write disk full, or disk free"},
      {"wait soon", "must be a number, not 'soon'"},
      {"wait -1", "0 to 3600"},
      {"tap", "a target is missing"},
      {"tap Apple Pear", "'Pear' follows the target"},
      {"tap 50%,25", "both in %"},
      {"tap 3,x", "must be a number, not 'x'"},
      {"tap world Apple", "world takes a point"},
      {"tap sidewalk", "sidewalk takes the name of a person in its row"},
      {"tap sidewalk 3,4", "sidewalk takes the name"},
      {"tap sidewalk Row/kid_finn", "sidewalk takes the name"},
      {"tap sidewalk kid_finn#2", "sidewalk takes the name"},
      {"wait-until sidewalk pages", "it cannot be waited for"},
      {"tap Apple +3", "an offset is +x,y in pixels"},
      {"tap Apple +5%,5%", "an offset is +x,y in pixels"},
      {"tap duck#0", "'duck#0': a '#' in a name is followed by a count from 1"},
      {"tap duck#", "a count from 1"},
      {"tap duck#two", "a count from 1"},
      {"tap duck#-1", "a count from 1"},
      {"down 1 a/b#2c", "a count from 1"},
      {"tap #2", "a target is missing"},
      {"drag Apple Table", "write drag FROM to TO"},
      {"drag Apple to Table over 2", "'in SECONDS'"},
      {"down 0 Apple", "from 1 to 10"},
      {"down 1.5 Apple", "from 1 to 10"},
      {"up", "write up FINGER"},
      {"key home", "the keys are back and return"},
      {"tap Apple fingers 11", "from 1 to 10"},
      {"pause now", "write pause"},
      {"restart now", "write restart [size WxH] [language LOCALE]"},
      {"restart size 1024", "a size is WIDTHxHEIGHT"},
      {"restart size 0x768", "sides of 1 to 8192"},
      {"restart size 4x3 size 16x9", "not 'size'"},
      {"restart colour red", "not 'colour'"},
      {"monkey -1", "whole number"},
      {"shot \"a.png", "not closed"},
      {"expect-error", "write expect-error TEXT"},
      {"setting RemoteConfig.HALLOWEEN", "write setting KEY VALUE"},
      {"setting A B C", "write setting KEY VALUE"},
      {"setting RemoteConfig..HALLOWEEN true", "'RemoteConfig..HALLOWEEN' is not a key"},
      {"setting .HALLOWEEN true", "is not a key"},
      {"setting RemoteConfig. true", "is not a key"},
      {"file active_state/Loft.dat", "write file PATH FROM"},
      {"file /etc/Loft.dat files/Loft.dat", "'/etc/Loft.dat' is not a path within its folder"},
      {"file active_state/Loft.dat ../Loft.dat", "'../Loft.dat' is not a path within its folder"},
      {"stand-in news", "write stand-in mix, stand-in gifts"},
      {"stand-in gifts Kite", "'Kite' is no gift's name"},
      {"stand-in gifts Kite_2601", "'Kite_2601' is no gift's name"},
      {"stand-in gifts away now", "write stand-in mix, stand-in gifts"},
      {"stand-in gifts garbage", "write stand-in gifts garbage TEXT"},
  };
  for (const auto& [line, message] : cases) {
    try {
      // The bad line comes second, after a good one, so a parser that counted from 0 or named the
      // first line for everything would be caught.
      ParseScript(fmt::format("wait 1\n{}\n", line));
      // Reached only if nothing was thrown. It records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << line << " was read";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line, 2) << line;
      EXPECT_THAT(error.what(), testing::HasSubstr(message)) << line;
    }
  }
}

TEST(Script, ASettingReachesIntoTheFileByItsDots) {
  // The key is cut at its dots into steps, the outermost first; a key without a dot is a list of
  // one. Empty steps are refused in the table above.
  const Setting season = std::get<Setting>(ActionOf("setting RemoteConfig.HALLOWEEN true"));
  EXPECT_EQ(season.key, (std::vector<std::string>{"RemoteConfig", "HALLOWEEN"}));
  EXPECT_TRUE(season.value.AsBool());
  // Only the key is cut at dots: those in the value stay, and the quotes keep its blank from
  // ending the word.
  const Setting page = std::get<Setting>(ActionOf("setting ParentsPage \"https://example.org/a b\""));
  EXPECT_EQ(page.key, std::vector<std::string>{"ParentsPage"});
  EXPECT_EQ(page.value.AsText(), "https://example.org/a b");
  EXPECT_EQ(std::get<Setting>(ActionOf("setting RemoteConfig.LIMIT 3")).value.AsNumber(), 3);
  // Quotes keep a value text even when it looks like a number, while the bare 3 above is read as
  // one.
  EXPECT_TRUE(std::get<Setting>(ActionOf("setting RemoteConfig.LIMIT \"3\"")).value.IsText());
}

TEST(Script, TheStandInGameServerTakesGiftsOrAnOrder) {
  // The words after gifts are either gifts' names or an order, and the two fill different members:
  // names leave order unset, and away lands in order. The form of a name tells them apart, which
  // is why the table above refuses a bare Kite.
  const StandIn calendar = std::get<StandIn>(ActionOf("stand-in gifts Unicorn_260705 Dino_260603"));
  EXPECT_EQ(calendar.service, "gifts");
  EXPECT_EQ(calendar.gifts, (std::vector<std::string>{"Unicorn_260705", "Dino_260603"}));
  EXPECT_EQ(calendar.order, "");
  EXPECT_EQ(std::get<StandIn>(ActionOf("stand-in gifts away")).order, "away");
  const StandIn garbage = std::get<StandIn>(ActionOf("stand-in gifts garbage <html>  down</html>"));
  EXPECT_EQ(garbage.order, "garbage");
  // As with expect-error, the words are joined again with single blanks, so the two after <html>
  // become one.
  EXPECT_EQ(garbage.garbage, "<html> down</html>");
}

TEST(Script, ARestartBeginsTheNextRun) {
  const auto runs = SplitIntoRuns(ParseScript("open A\nrestart\nwait 1\nrestart\n"));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].size(), 1u);
  EXPECT_EQ(runs[1].size(), 2u);
  EXPECT_EQ(runs[1][0].line, 2);
  EXPECT_TRUE(std::holds_alternative<Restart>(runs[2].at(0).action));
  // An empty script still gives one run.
  EXPECT_EQ(SplitIntoRuns({}).size(), 1u);

  // A kill ends its own run.
  const auto killed = SplitIntoRuns(ParseScript("open A\nkill\nwait 1\nkill\n"));
  // The runs are "open A, kill" and "wait 1, kill". A kill at the very end does not leave an empty
  // third run behind it.
  ASSERT_EQ(killed.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<Kill>(killed[0].back().action));
  EXPECT_EQ(killed[1].front().line, 3);
}

TEST(Script, ARestartMayChangeTheScreenAndTheLanguage) {
  // The options are free in their order: the usage text puts size first, and here it comes last.
  const auto restart = std::get<Restart>(ParseScript("restart language sv_SE.UTF-8 size 1024x768\n").at(0).action);
  EXPECT_EQ(restart.size, Vec2i(1024, 768));
  EXPECT_EQ(restart.language, "sv_SE.UTF-8");
  const auto plain = std::get<Restart>(ParseScript("restart\n").at(0).action);
  // Options that are left out stay unset instead of taking a default, so a plain restart can be
  // told from one that asks for a change.
  EXPECT_FALSE(plain.size || plain.language);
}

}  // namespace
