#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// Collects what is logged while it exists. Without one, a logged error or exception fails the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  bool Contains(std::string_view text) const;

  std::vector<std::string> errors;  ///< Exceptions included.
  std::vector<std::string> warnings;
  std::vector<std::string> infos;

 private:
  LogListener listener_;
};

/// An empty folder, removed when the test's process ends. The data folder is one of these, and the package is the
/// one baked beside the test program.
std::filesystem::path MakeTemporaryFolder();

/// The files below "damaged" of a data folder, by their path below the time's folder, with their contents.
std::map<std::filesystem::path, std::string> FilesSetAside(const std::filesystem::path& data);

/// Has `reset` run at the end of every test, after its fixture has gone: for what the game keeps for a whole launch,
/// which the next test must find as a launch does. Each is registered at static initialisation.
void AtEachTestEnd(void (*reset)());
/// Runs what `AtEachTestEnd` registered, in the order registered.
void RunTestEndResets();

/// The game's shared chance as a test finds it: made before something that must leave that chance alone runs, it
/// tells what the game's next draw would have been without it.
class GamesChance {
 public:
  explicit GamesChance(uint32_t seed) {
    Random::Seed(seed);
    next_ = Random::Value();
    Random::Seed(seed);
  }
  float Next() const { return next_; }

 private:
  float next_ = 0;
};

/// A T on a new node of its own.
template <class T>
Ref<T> Make(std::string name = "Node", Ref<Node> parent = {}) {
  return Node::Create(std::move(name), parent)->AddComponent<T>();
}
