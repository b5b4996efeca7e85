#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "frame/PlaysetPlugin.h"
#include "tests/support/FakeDisk.h"

/// A small game of a test's own making, on a disk in memory: its scenes, their default states and its templates.
class TestWorld {
 public:
  /// It starts with the scenes "Intro", "RidoVarirStart" and "GlobeMap", all empty, and a bare loading screen.
  TestWorld();
  ~TestWorld();

  std::shared_ptr<FakeDisk> Disk;

  /// Registers a location made of these nodes, and saves them as its default state. It gets a camera, an updater and
  /// a load handler of its own.
  Shared<PlaysetScene> AddLocation(const std::string& title, Data nodes, const std::string& elevatorScene = "");
  /// Makes a template spawnable, and returns its GUID.
  std::string AddTemplate(const std::string& path, Data node);
  /// Has the package answer with this for a file such as "assets/Data/Name.json".
  void SetDocument(const std::string& file, Data document) { documents_[file] = std::move(document); }

  /// Loads a scene without the loading screen, and lets it settle.
  static void Enter(const std::string& title);
  /// Ends the run without saving, and begins another on the same disk, or on `disk`.
  void Restart(std::shared_ptr<FakeDisk> disk = nullptr);

  /// The node of a saved base object, with further fields for its container.
  static Data Prop(const std::string& name, const IDcomponent& id, Vec2 position,
                   const std::string& containerClass = "ComponentContainer", Data::Map fields = {});

 private:
  static void ForgetRun();

  std::map<std::string, Data> documents_;
};
