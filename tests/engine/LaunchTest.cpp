/*
 * Runs Launch in child processes and checks their exit status and what they write on standard
 * error. In the window tests a WindowWitness in the first scene prints what reaches the game,
 * while a second thread plays the user and waits for the witness's count before its next step,
 * which fixes the order of the output. Those tests draw on an X server that VirtualDisplay starts.
 * The data folder lock, the frame pacer and the log file are tested in the test process itself,
 * without a launch.
 */
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/window/DataFolderLock.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Launch.h"
#include "engine/window/LogFile.h"
#include "engine/window/Screen.h"
#include "engine/window/StartupError.h"
#include "tests/support/Support.h"

namespace {

using namespace std::chrono_literals;
using testing::ExitedWithCode;

/// An X server of its own, which DISPLAY names.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    // The exec puts Xvfb in the place of the shell, so server_ is the server's own process and the
    // signal in the destructor reaches it. Xvfb picks a free display and writes its number to the
    // pipe.
    const std::string command =
        fmt::format("exec Xvfb -displayfd {} -screen 0 640x480x24 -terminate 2>/dev/null", ends[1]);
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    posix_spawnp(&server_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ);
    // With this end left open, the read below would wait forever if the server died before
    // writing, since the pipe would still have a writer.
    close(ends[1]);
    std::string name = ":";
    // Blocks until the server has written its number and a newline. A "7" makes the name ":7".
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), true);
  }
  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    // Collects the exited child, so that no zombie is left. Until then its process id cannot be
    // reused, so the signal above cannot hit another process even if the server had already gone.
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
};

/// Tells on stderr what reaches the game.
class WindowWitness : public Behaviour {
 public:
  // Atomic because the game's thread counts up while the player's thread reads.
  static inline std::atomic<int> lines = 0, frames = 0;

  /// For another thread: waits until this many things have been told, or gives up.
  static void Await(int count) {
    // Gives up after 3000 waits of 10 ms, about 30 seconds, and reports nothing itself. The
    // missing words then make the comparison of the output fail.
    for (int tries = 0; lines < count && tries < 3000; ++tries) std::this_thread::sleep_for(10ms);
  }

 private:
  static void Tell(const std::string& what) {
    fmt::print(stderr, "{}; ", what);
    // Counted after printing, so a thread that sees the new count knows that the text is out.
    ++lines;
  }

  void Tick() override {
    ++frames;
    // The exchange stores the new size before the comparison, so the text shows the new one. As
    // size_ starts at zero, the first tick tells the size, which the player threads take as the
    // sign that the game is running.
    if (std::exchange(size_, Screen::Size()) != Screen::Size()) Tell(fmt::format("screen {}x{}", size_.x, size_.y));
    if (Input::WentDown(Key::Escape)) Tell("back");
    for (const Touch& touch : Input::Pointers()) {
      // Moves and rests are passed over, as their number depends on how many frames happen to run.
      if (touch.Phase != TouchPhase::Began && !touch.IsOver()) continue;
      Tell(fmt::format("{} {} at {},{}", touch.FingerId, touch.IsOver() ? "up" : "down", touch.Position.x,
                       touch.Position.y));
    }
  }
  void OnAppPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Tell("quit"); }

  Vec2 size_;
};

/// Each test launches in a process of its own.
class LaunchTest : public testing::Test {
 protected:
  LaunchTest() {
    // In this style the child starts the test program anew and runs the test up to its
    // EXPECT_EXIT, instead of going on from a fork. The fixture and the lines before the statement
    // therefore run in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::create_directories(package / "assets");
  }

  int Run(std::vector<std::string_view> arguments,
          std::function<void(const std::string&)> alreadyRunning = nullptr) const {
    // Put in front, so that a test's own options come later and win: a second --data-dir replaces
    // this one.
    arguments.insert(arguments.begin(), {"--mute", "--data-dir", data.native()});
    const auto start = [](const LaunchOptions&) { Make<Camera>()->node()->AddComponent<WindowWitness>(); };
    return Launch({"game", "Test game", "1.0", package, start, std::move(alreadyRunning)}, arguments);
  }

  [[noreturn]] void Exit(int status) const {
    // std::exit does not unwind the stack, so the destructors of the fixture and of locals do not
    // run, and the folders have to be removed here.
    std::filesystem::remove_all(package.parent_path());
    std::exit(status);
  }

  std::filesystem::path package = MakeTemporaryFolder(), data = MakeTemporaryFolder();
};

TEST_F(LaunchTest, ABadOptionGetsOneLine) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--loud"}, "unknown option '--loud'"},        {{"--window", "800"}, "--window takes a size"},
      {{"--window=800x1"}, "--window takes a size"},  {{"--lang", "../x"}, "--lang takes a language code"},
      {{"--lang", "--mute"}, "--lang needs a value"}, {{"--mute=yes"}, "--mute takes no value"},
      {{"--qa=yes"}, "--qa takes no value"},
  };
  // A bad option exits with 2, a failed start with 1. The pattern runs from the first character to
  // the last and allows one newline, so a second line of output fails it. Note that "800x1" has
  // the right form and is refused all the same, and that "--mute" is not taken as the value of
  // "--lang".
  for (const auto& [arguments, message] : cases) {
    EXPECT_EXIT(Exit(Run(arguments)), ExitedWithCode(2), "^game: " + message + "[^\n]*\n$");
  }
}

TEST_F(LaunchTest, WhatStopsItStartingIsExplained) {
  setenv("SDL_VIDEODRIVER", "x11", true);
  // The comma operator puts unsetenv inside the statement, so DISPLAY is removed in the child and
  // stays set for the cases after it.
  EXPECT_EXIT((unsetenv("DISPLAY"), Exit(Run({}))), ExitedWithCode(1), "no display.*set DISPLAY");
  setenv("SDL_VIDEODRIVER", "dummy", true);
  EXPECT_EXIT(Exit(Run({})), ExitedWithCode(1), "OpenGL ES 3 is not available.*Install");
  unsetenv("SDL_VIDEODRIVER");
  // /dev/null is not a folder, so nothing can be created below it, whatever rights the user has.
  EXPECT_EXIT(Exit(Run({"--data-dir", "/dev/null/saves"})), ExitedWithCode(1), "cannot write.*--data-dir");

  // The child takes this lock too, as it runs the test from the start, so Launch meets a lock held
  // by its own process and must still refuse.
  const DataFolderLock firstCopy(data);
  EXPECT_EXIT(Exit(Run({})), ExitedWithCode(1), "already running");
  // The lock is still held here, yet the missing content is what gets reported: it is looked for
  // before the lock is tried.
  std::filesystem::remove(package / "assets");
  EXPECT_EXIT(Exit(Run({})), ExitedWithCode(1), "content is missing.*Install");
}

// Launched from the desktop, a second copy has nobody reading standard error: it says why in a window as well.
TEST_F(LaunchTest, ASecondCopyAlsoHasItsWindowSayWhy) {
  const auto tell = [](const std::string& why) { fmt::print(stderr, "window: {}\n", why); };
  // Other failures must not call the function: the pattern ends after the one line on standard
  // error.
  EXPECT_EXIT(Exit(Run({"--data-dir", "/dev/null/saves"}, tell)), ExitedWithCode(1), "^game: cannot write[^\n]*\n$");
  const DataFolderLock firstCopy(data);
  EXPECT_EXIT(Exit(Run({}, tell)), ExitedWithCode(1),
              "^game: the game is already running[^\n]*\n"
              "window: the game is already running with the data folder [^\n]*[.] Close that copy[^\n]*\n$");
}

// A lock file deleted while the game runs must not let a second copy in.
TEST(DataFolderLock, HoldsWhenItsFileIsDeleted) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  // An optional, so that the lock can be let go in the middle of the test.
  std::optional<DataFolderLock> first(std::in_place, folder);
  // A lock on this file alone would stay with the deleted file, while a second copy made a new one
  // under the same name and locked that.
  std::filesystem::remove(folder / "lock");
  EXPECT_THROW(DataFolderLock second(folder), StartupError);
  first.reset();
  EXPECT_NO_THROW(DataFolderLock again(folder));
}

/// Works the window from outside, waiting after each step until the game has told that many more things.
void WorkTheWindow() {
  // Keeps the running total: step takes how many more lines to expect, while Await wants the count
  // since the start.
  auto step = [told = 0](std::string_view commands, int lines) mutable {
    if (!commands.empty()) std::system(fmt::format("xdotool search --name 'Test game' {}", commands).c_str());
    WindowWitness::Await(told += lines);
  };
  step("", 1);
  // The window's top-left corner is put at the screen's, so mouse positions are window positions.
  // The game counts y from the bottom: in a window 300 high, 100,50 becomes 100,250.
  step("windowmove 0 0 windowfocus --sync mousemove 100 50 mousedown 1 mousemove 160 90 mouseup 1", 2);
  step("windowfocus --sync key --window 0 Escape", 1);
  // With the 2 key held, the mouse stands for two fingers, 20 pixels to either side of it: at
  // 160,210 they are at 140 and 180. Two go down and two come up, hence 4 lines.
  step("windowfocus --sync keydown --window 0 2 mousedown 1 mousemove 160 200 mouseup 1 keyup --window 0 2", 4);
  step("windowsize 500 400", 1);
  step("windowunmap", 1);
  const int frames = WindowWitness::frames;
  std::this_thread::sleep_for(300ms);
  // An unmapped window must run no frames. If the count has moved, these extra words break the
  // exact match of the output.
  if (WindowWitness::frames != frames) fmt::print(stderr, "frames while minimised; ");
  step("windowmap", 1);
  // No wait follows: the "pause; quit" of the shutdown is seen in the output once the process has
  // ended.
  kill(getpid(), SIGTERM);
}

TEST_F(LaunchTest, TheRealWindowTakesInputPausesWhenPutAwayAndSavesOnASignal) {
  const auto play = [&] {
    // Declared before the thread and so destroyed after it: the thread is joined while its display
    // still exists.
    const VirtualDisplay display;
    const std::jthread player(WorkTheWindow);
    return Run({"--window", "400x300"});
  };
  EXPECT_EXIT(Exit(play()), ExitedWithCode(0),
              testing::Eq("screen 400x300; -1 down at 100,250; -1 up at 160,210; back; "
                          "0 down at 140,210; 1 down at 180,210; 0 up at 140,100; 1 up at 180,100; "
                          "screen 500x400; pause; resume; pause; quit; "));
}

void TouchThenClose() {
  // Unlike step above, this takes the total number of lines told so far, not the number of new
  // ones.
  const auto push = [](SDL_Event event, int linesAfter) {
    SDL_PushEvent(&event);
    WindowWitness::Await(linesAfter);
  };
  WindowWitness::Await(1);
  // SDL makes such mouse events out of touches. The game must ignore them, or each finger would
  // count twice, so the total stays at 1.
  push({.button =
            {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}},
       1);
  // SDL gives fingers as fractions of the window, with y downwards: 0.25 of 400 is 100, and 0.25
  // of 300 from the top is 225 from the bottom.
  push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 40, .x = 0.25f, .y = 0.25f}}, 2);
  push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 41, .x = 0.5f, .y = 1}}, 3);
  push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 40, .x = 0.75f, .y = 0.25f}}, 4);
  push({.type = SDL_QUIT}, 4);
}

TEST_F(LaunchTest, FingersReachTheGameAndClosingTheWindowSaves) {
  const auto play = [&] {
    const VirtualDisplay display;
    const std::jthread player(TouchThenClose);
    return Run({"--window", "400x300"});
  };
  EXPECT_EXIT(Exit(play()), ExitedWithCode(0),
              testing::Eq("screen 400x300; 0 down at 100,225; 1 down at 200,0; 0 up at 300,225; pause; quit; "));
}

TEST(FramePacerTest, KeepsSixtyFramesASecondOnAnyDisplayAndDoesNotRushAfterAStall) {
  for (const int rate : {60, 75, 144, 240}) {
    const FramePacer::Clock::duration refresh = std::chrono::nanoseconds(1s) / rate;
    FramePacer pacer;
    FramePacer::Clock::time_point now(1h);
    // The second round starts after a stall of 3 seconds. A pacer that made up for lost time would
    // squeeze in up to 180 frames more.
    for (int stalls = 0; stalls < 2; ++stalls, now += 3s) {
      int frames = 0;
      for (const auto end = now + 10s; now < end; ++frames) {
        // Time is simulated: 2 ms of work, then the wait for the next refresh, then whatever wait
        // the pacer asks for.
        now += 2ms;
        now += refresh - now.time_since_epoch() % refresh;  // Showing the frame waits for the display.
        now = std::max(now, pacer.NextFrame(now, rate));
      }
      // Ten seconds at 60. On a display of 75 Hz that means using four refreshes out of five, and
      // on 144 Hz a mix of gaps of two and three refreshes.
      EXPECT_NEAR(frames, 600, 3) << rate;
    }
  }
}

TEST(LogFileTest, KeepsTheNewestLinesWithinItsBounds) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  // A hundred lines of at least 13 bytes come to more than 1300, so one file of 1000 cannot hold
  // them and the older ones must move to "log.old" or go.
  for (int run = 0; run < 20; ++run) {
    const LogFile file(folder / "log", 1000);
    for (int line = 0; line < 5; ++line) Log::Info("run {} line {}", run, line);
  }
  EXPECT_THAT(Files::Read(folder / "log"), testing::EndsWith("run 19 line 4\n"));
  for (const char* name : {"log", "log.old"}) EXPECT_LE(std::filesystem::file_size(folder / name), 1000u);
}

TEST(LogFileTest, WritesColouredMessagesPlain) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  {
    const LogFile file(folder / "log");
    Log::Info("<color=#ff00ff>Reading save file</color> with version {}", 3);
    // Complete colour tags go, in either case and with or without alpha. Other tags, a lone "<"
    // and a colour tag that is never closed are text and stay.
    Log::Info("<color=#FF00FFFF>SaveSystem: </color>a < b, <b>kept</b>, <color=unclosed");
  }
  EXPECT_THAT(Files::Read(folder / "log"),
              testing::AllOf(testing::HasSubstr(": Reading save file with version 3\n"),
                             testing::HasSubstr(": SaveSystem: a < b, <b>kept</b>, <color=unclosed\n")));
}

}  // namespace
