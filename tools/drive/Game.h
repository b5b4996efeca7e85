#pragma once

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/window/DataFolderLock.h"
#include "engine/window/LogFile.h"
#include "tools/drive/FillableDisk.h"
#include "tools/drive/Fingers.h"

namespace drive {

/// The whole game, launched in this process with no window, on the virtual clock. It ends as it does when its window
/// is closed: the game saves first.
class Game {
 public:
  struct Setup {
    std::filesystem::path package;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    Vec2i size{1280, 720};
    std::string language;  ///< The system's locale name, which the game then follows; empty for English.
    bool onboarding = true;
    bool testers = false;
  };

  /// Throws std::runtime_error when the game cannot start.
  explicit Game(const Setup& setup);
  ~Game();
  Game(const Game&) = delete;

  /// Runs frames of a sixtieth of a second. While the game is in the background its time passes without frames.
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// The frames run since launch.
  int Frames() const { return frames_; }

  /// Whether `scene` is active with its loading over, and fingers reach it.
  static bool IsSettledIn(std::string_view scene);
  /// Whether the game is settled in a scene beyond its intro.
  static bool HasLaunched();
  /// Runs frames until `scene` is settled; false when that does not happen within `timeout` seconds. Throws
  /// std::runtime_error in the background.
  bool WaitUntilSettledIn(std::string_view scene, float timeout);
  /// Goes to a scene of the package through the loading screen, as the game's own buttons and its globe map do. Throws
  /// std::runtime_error for a scene that the package lacks.
  static void Travel(const std::string& scene);
  /// The scene where the game goes after its intro.
  static std::string StartScene();

  /// Sends the game to the background or brings it back, as a phone does when another app comes in front.
  void SetPaused(bool paused);
  bool IsPaused() const { return App::IsPaused(); }

  /// Fills the disk up, or frees it; it is free at each launch.
  void SetDiskFull(bool full) { disk_->SetFull(full); }

  Fingers fingers;
  /// Whether the virtual clock keeps to the disk: what the game has handed the disk to write beside its frames is
  /// written by the end of the frame, so that a script finds it written, or not, the same in every run. A benchmark
  /// that times frames against the disk's own pace turns this off.
  bool keepsToTheDisk = true;

 private:
  static Routine LeaveFor(std::string scene);
  std::shared_ptr<FillableDisk> disk_ = std::make_shared<FillableDisk>();
  engine::DataFolderLock lock_;
  engine::LogFile log_;
  int frames_ = 0;
};

}  // namespace drive
