#pragma once

#include "engine/Engine.h"

class Character;
class Item;
class StartScreenCharacters;

/// A vehicle of the start screen's parade that goes round and round: it stands at the start for a while, drives to
/// the lap's end, jumps back and changes its rider. The members differ in what they carry and how.
class StartScreenLoopVehicle : public Behaviour {
 public:
  Ref<Node> ShadowTemplate;
  Ref<Node> StartPosition, EndPosition;
  float timer = 0;
  Ref<StartScreenCharacters> startScreenCharacters;

 protected:
  void OnFirstFrame() override;
  void Tick() override;

  virtual void SetUpVehicle() = 0;
  virtual bool IsSetUp() const = 0;
  virtual void FollowShadows() = 0;
  virtual Ref<Item> Moving() const = 0;
  virtual void OnLapEnd() = 0;
  virtual void OnMoving() {}
  virtual float WaitTime() const = 0;
  virtual float Speed() const = 0;
  virtual float LapEndX() const;

  /// Instantiated at the start; `tap` switches it on silently, with its sound loop off. Nothing in it takes touches.
  Ref<Item> SetUpItem(const std::string& path, bool tap);
  /// Under the character parade's shadows.
  Ref<Node> InitShadow();
  /// Puts the shadow at the given offset from the middle of what the vehicle stands on.
  static void PlaceShadowUnder(Ref<Node> shadow, Ref<Item> vehicle, Vec2 offset);
  /// Back at the start, for the next lap.
  void ToStart(Ref<Item> vehicle) const;
  static void MakeBusy(Ref<Node> root);
  static void RestoreRider(Ref<Character> rider, Ref<Node> parent, Vec3 localPosition);

 private:
  Routine SetUp();
};
