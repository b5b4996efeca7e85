/*
 * Gives each test a new desktop host over its own temporary data folder, and drives it through the
 * input queue, with named nodes as the targets. Restart destroys the scene roots before it
 * installs another host, so a test can check what outlives a run in files. Tap needs the named
 * node to exist and to carry a UiRect.
 */
#pragma once

#include "engine/input/InputQueue.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiRect.h"
#include "host/DesktopHost.h"
#include "host/ServiceSettings.h"
#include "kit/reachkit/Facade.h"
#include "tests/support/Support.h"

namespace Facade = Kelo::ReachKit::Facade;

/// The shipped parents' section on a desktop host, with a data folder of its own.
class ReachKitTest : public testing::Test {
 protected:
  ReachKitTest() {
    Files::SetDataFolder(MakeTemporaryFolder());
    ServiceSettings::Current() = {};
    Restart();
  }
  ~ReachKitTest() override { Restart(); }

  /// Keeps only what is in the data folder.
  static void Restart(DesktopHost::Options options = {}) {
    for (const Ref<Node> root : Scenes::Roots()) DestroyNow(root);
    Files::SetDataFolder(std::filesystem::path(Files::DataFolder()));
    Host::Install(std::make_unique<DesktopHost>(options));
  }

  static bool IsShown(std::string_view name) { return static_cast<bool>(Scenes::FindNode(name)); }

  static void Tap(std::string_view name) {
    Frame::StepSeconds(0.5f);
    InputQueue::FingerDown(1, Scenes::FindNode(name)->GetComponent<UiRect>()->LocalToScreen({}));
    InputQueue::FingerUp(1);
    Frame::Step(4);
  }

  static void PressBackKey() {
    InputQueue::KeyDown(Key::Escape);
    InputQueue::KeyUp(Key::Escape);
    Frame::Step();
  }

  static std::string RecordedEvents() {
    // A log that does not exist yet reads as empty, so a test can ask before the first event.
    const std::filesystem::path file = Files::DataFolder() / "events.log";
    return exists(file) ? Files::Read(file) : "";
  }
};
