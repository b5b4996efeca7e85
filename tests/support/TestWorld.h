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

  /// A thing that a location ships and that can leave it: its template, and its node in the location.
  struct Shipped {
    std::string templatePath;
    Data node;
  };

  /// Registers a location made of these nodes, and saves them as its default state. It gets a camera, an updater and
  /// a load handler of its own. What can leave is saved too but, as in a baked location, it is not in the scene: the
  /// game makes it from its template, which is found by its number.
  Shared<PlaysetScene> AddLocation(const std::string& title, Data nodes, const std::string& elevatorScene = "",
                                   const List<Shipped>& leaving = {});
  /// Has the game find this template for the object of that number that the scene ships.
  static void AddShippedTemplate(const std::string& title, uint32_t sceneID, const std::string& path);
  /// Makes a template spawnable, and returns its GUID.
  std::string AddTemplate(const std::string& path, Data node);
  /// Has the package answer with this for a file such as "assets/Data/Name.json".
  void SetDocument(const std::string& file, Data document) { documents_[file] = std::move(document); }

  /// Loads a scene without the loading screen, and lets it settle.
  static void Enter(const std::string& title);
  /// Ends the run without saving, and begins another on the same disk, or on `disk`.
  void Restart(std::shared_ptr<FakeDisk> disk = nullptr);

  /// A thing that a hand can take and carry off, with a look of its own to be scaled: what a location ships that
  /// can leave it.
  static Shipped Carriable(const std::string& name, const IDcomponent& id, Vec2 position);
  /// What carrying a saved thing off from one scene to another leaves on the disk: its record moves from the one
  /// scene's table to the other's, and both scenes are written. Returns false when `from` has no such record.
  static bool CarryOff(const IDcomponent& id, const Shared<PlaysetScene>& from, const Shared<PlaysetScene>& to);
  /// Enters the location `from`, saves it, and carries its saved thing `id` off into a new, empty location `title`:
  /// what a child leaves after taking a thing from one place to another. Returns the new location, or nothing when
  /// `from` has no such thing.
  Shared<PlaysetScene> CarryOffIntoNewLocation(const IDcomponent& id, const std::string& from,
                                               const std::string& title);
  /// The node of a saved base object, with further fields for its container.
  static Data Prop(const std::string& name, const IDcomponent& id, Vec2 position,
                   const std::string& containerClass = "ComponentContainer", Data::Map fields = {});

 private:
  static void ForgetRun();

  std::map<std::string, Data> documents_;
};
