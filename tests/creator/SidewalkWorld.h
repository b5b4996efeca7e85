#pragma once

#include <functional>

#include "creator/SideWalkCharacterFloor.h"
#include "creator/SideWalkDraggingController.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkController.h"
#include "creator/SidewalkObj.h"
#include "engine/window/Screen.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

/// A component of a node's data.
inline Data ComponentData(const std::string& type, Data::Map fields = {}) {
  fields.emplace_back("class", type);
  return fields;
}

/// Stands in for a character on the sidewalk: it joins, leaves and goes back to the pool as one does.
class Walker : public SidewalkObj {
 public:
  class SerializableWalker;

  Ref<CollisionArea> Feet;
  int selectedEvents = 0;

  Shared<SerializableInternalCC> ConstructSerializableObject() override;
  Ref<CollisionArea> SidewalkDetectionArea() const override { return Feet; }
  void ReturnToPool() override;
  /// A character that stands in the location is no longer counted on the sidewalk; a walker, whose record is no
  /// character's, leaves the sidewalk's table for that.
  void RemoveFromSidewalk(const VTouch& touch) override;
  void DoPendingReleaseEvent() override {
    ++selectedEvents;
    SidewalkObj::DoPendingReleaseEvent();
  }
};

class Walker::SerializableWalker : public SidewalkObj::SerializableSidewalkObj {
 public:
  double Played = 0;
  AgeSetting Age = AgeSetting::Adult;

  double PriorityForSorting() const override { return Played; }
  AgeSetting GetSilhouetteAge() const override { return Age; }
  /// Spawned from the sidewalk, it stands in the row.
  void Load() override;
};

/// A location with the whole sidewalk in it, and walkers stored on the sidewalk. The screen is 4:3, so a chunk is
/// five slots.
class SidewalkWorld : public testing::Test {
 public:
  static constexpr int kTiles = 6;
  static constexpr float kTileWidth = 6;

 protected:
  SidewalkWorld();
  ~SidewalkWorld() override;

  /// A stored walker; a higher `played` was played with more recently.
  Shared<Walker::SerializableWalker> Store(double played, SidewalkCategoryID category = SidewalkCategoryID::Adults,
                                           AgeSetting age = AgeSetting::Adult);
  /// Enters the location, with more nodes of the test's own.
  void Enter(Data::Array extraNodes = {}, const std::function<void()>& beforeLoading = {},
             const std::string& title = "Street");
  /// A walker that stands in the location, at `at` in the world.
  Ref<Walker> SpawnInLocation(Vec2 at, double played = 100);

  static Ref<SideWalkCharacterFloor> Floor() { return SideWalkCharacterFloor::Instance(); }
  static Ref<SideWalkDraggingController> Strip() { return SideWalkDraggingController::Instance; }
  static Ref<SidewalkCategorySign> Sign() { return SidewalkCategorySign::Instance; }
  static Ref<SidewalkController> Controller() { return SidewalkController::Instance; }
  static List<Ref<SidewalkObj>>& Row() { return Floor()->SidewalkObjsOnSidewalk; }
  /// Their places in the row, left to right.
  static List<float> Places();
  static Ref<Walker> InRow(int position) { return Row()[position].As<Walker>(); }
  static int SlotOf(Ref<SidewalkObj> object) { return object->MySICC()->SidewalkIndex; }
  static void Open();
  static void Close();
  static void StepSeconds(float seconds) { Frame::Step(static_cast<int>(seconds * Time::kFramesPerSecond) + 1); }

  TestWorld world_;
  std::string walkerGuid_;
  int nextId_ = 1;
};
