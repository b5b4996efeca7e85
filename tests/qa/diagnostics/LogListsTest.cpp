/*
 * Feeds messages into Log and checks the two lists that receive them: a LogConsole, which gives a
 * repeated message no second row, and a LogViewer, which holds a limited run of entries and shows
 * the newest one's trace. Row and entry templates are built on sleeping nodes, with their texts
 * linked before use. A message logged on the test's own thread is in the console at once, while
 * one from another thread waits for the next frame, so those tests step a frame before they look.
 */
#include <thread>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "qa/diagnostics/LogConsole.h"
#include "qa/diagnostics/LogEntry.h"
#include "qa/diagnostics/LogViewer.h"
#include "tests/support/Support.h"

namespace {

class LogLists : public testing::Test {
 protected:
  LogLists() { Scenes::LoadNow("Empty", Data::Array()); }
  ~LogLists() override { Scenes::LoadNow("Empty", Data::Array()); }

  /// A console whose rows are a message and a trace.
  static Ref<LogConsole> Console() {
    const Ref<Node> row = Node::Create("Row");
    row->SetActive(false);
    const Ref<UiText> message = Make<UiText>("Message", row);
    const Ref<UiText> trace = Make<UiText>("Trace", row);
    row->AddComponent<QALogButton>([&](QALogButton& made) {
      made.ErrorMessage = message;
      made.StackTraceMessage = trace;
    });
    const Ref<Node> rows = Node::Create("Rows");
    return Make<LogConsole>("Console")->node()->AddComponent<LogConsole>([&](LogConsole& made) {
      made.contentPanel = rows;
      made.LogButtonTemplate = row;
    });
  }

  // Reads the rows in list order, so the comparisons below check the order of the messages as well
  // as their text.
  static List<std::string> Rows(Ref<LogConsole> console) {
    List<std::string> messages;
    for (const Ref<QALogButton>& row : console->qaLogs) messages.Add(row->GetErrorMessage());
    return messages;
  }
};

TEST_F(LogLists, TheConsoleShowsEachMessageOnceUntilItIsCleared) {
  const Ref<LogConsole> console = Console();
  Log::Info("Once");
  Log::Info("Twice");
  // The repeat neither adds a row nor moves the first one, which leaves "Once" ahead of "Twice".
  Log::Info("Once");
  EXPECT_EQ(Rows(console), List<std::string>({"Once", "Twice"}));
  console->ClearLogs();
  EXPECT_TRUE(console->qaLogs.Empty());
  // Clearing has to forget which messages were seen, not just drop the rows, or this one would
  // still count as a repeat.
  Log::Info("Once");
  EXPECT_EQ(Rows(console), List<std::string>({"Once"}));
}

// A row shows its trace at a tap, the lines after the message's first; a message of one line has none to show.
TEST_F(LogLists, ARowShowsTheTraceOfItsMessageAtATapWhenItHasOne) {
  const Ref<LogConsole> console = Console();
  Log::Info("Plain");
  Log::Info("Caught\nwhere it was thrown");
  Frame::Step();  // The rows' first frame hides their traces.
  ASSERT_EQ(console->qaLogs.Count(), 2);
  for (const Ref<QALogButton>& row : console->qaLogs) row->ToggleStackTrace();
  EXPECT_FALSE(console->qaLogs[0]->StackTraceMessage->node()->IsActiveSelf());
  EXPECT_TRUE(console->qaLogs[1]->StackTraceMessage->node()->IsActiveSelf());
  EXPECT_EQ(console->qaLogs[1]->StackTraceMessage->Text, "where it was thrown");
  console->qaLogs[1]->ToggleStackTrace();
  EXPECT_FALSE(console->qaLogs[1]->StackTraceMessage->node()->IsActiveSelf());
}

TEST_F(LogLists, AMessageFromAnotherThreadReachesTheConsoleInTheNextFrame) {
  const Ref<LogConsole> console = Console();
  // Joining first makes sure that the message has been logged, so an empty list shows it waiting
  // for a frame and not for the thread.
  std::thread([] { Log::Info("From afar"); }).join();
  EXPECT_TRUE(console->qaLogs.Empty());
  Frame::Step();
  EXPECT_EQ(Rows(console), List<std::string>({"From afar"}));
}

TEST_F(LogLists, TheViewerKeepsTheLast250AndSelectsTheNewest) {
  const Ref<Node> entry = Node::Create("Entry");
  entry->SetActive(false);
  const Ref<UiText> message = Make<UiText>("Message", entry);
  entry->AddComponent<LogEntry>([&](LogEntry& made) { made.text = message; });
  const Ref<UiText> trace = Make<UiText>("Trace");
  const Ref<UiRect> content = Make<UiRect>("Content");
  const Ref<LogViewer> viewer = Make<LogViewer>("Viewer")->node()->AddComponent<LogViewer>([&](LogViewer& made) {
    made.Content = content;
    made.LogEntryTemplate = entry;
    made.StackTraceText = trace;
  });
  // These 250 and the one logged after the join make 251, one over the limit: "Message 0" drops
  // out, "Message 1" becomes the front and "Newest" stays last.
  std::thread([] {
    for (int i = 0; i < 250; ++i) Log::Info("Message {}", i);
  }).join();
  // The first line becomes the entry's Log and the other two the bulleted trace; the closing line
  // break adds no empty bullet.
  Log::Info("Newest\nfirst line\nsecond line\n");
  Frame::Step();
  ASSERT_EQ(viewer->Entries().size(), 250u);
  EXPECT_EQ(viewer->Entries().front().Log, "Message 1");
  EXPECT_EQ(viewer->Entries().back().Log, "Newest");
  // The node of the dropped entry has to go too, or there would be 251 children.
  EXPECT_EQ(content->node()->ChildCount(), 250);
  EXPECT_EQ(trace->Text, "• first line\n• second line");
  EXPECT_EQ(LogEntry::selectedLogEntry->text->Text, "Newest");
}

}  // namespace
