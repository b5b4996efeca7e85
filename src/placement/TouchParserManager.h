#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

class TouchInputParser;

/// Gives each finger to the nearest parsers under it, and routes its phases to them until it lifts. It is made on
/// first use and survives scene loads.
class TouchParserManager : public Behaviour {
 public:
  using VTouch = ::VTouch;

  /// With more fingers than this, everything is let go.
  static constexpr int kMaxTouches = 11;

  static Ref<TouchParserManager> Instance();
  static bool Exists() { return static_cast<bool>(instance_); }
  /// Forgets who holds which finger.
  static void CleanUp();

  /// While it is set, only the ends of fingers get through.
  bool BlockAllInputs = false;
  List<VTouch> VTouches;                   ///< This frame's fingers.
  List<Ref<TouchInputParser>> AllParsers;  ///< The active ones, in the order in which they were activated.
  /// For each finger its candidates, then its winners.
  Table<int, List<Ref<TouchInputParser>>> Winners;
  /// A parser ignores touches when any of these says so. After a change, call `RefreshIgnoreInteractionFlags`.
  Query<bool, Ref<TouchInputParser>> OnRefreshIgnoreInteractionFlags;

  void ReleaseAll();
  void RefreshIgnoreInteractionFlags();
  bool CheckIfShouldIgnoreInteraction(Ref<TouchInputParser> parser) const;
  bool HasTouchIndex(int touchId) const;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void Tick() override;
  void GatherTouches();
  void GenerateMouseTouches();
  void ChooseWinners(VTouch& touch);
  void FilterWinners(const VTouch& touch);
  void Route(const VTouch& touch);

  friend class TouchInputParser;
  /// Called by a parser as it takes a finger, so that a frame without fingers reads only those that hold one.
  void NoteHolding(Ref<TouchInputParser> parser);
  /// `TouchInputParser::FixStaleTouches` of every parser in `AllParsers` that holds a finger, in its order: for the
  /// others it does nothing.
  void FixStaleTouches();

  static inline Ref<TouchParserManager> instance_;
  Vec2 prevMousePos_;
  /// Those that have taken a finger since they last held none, or were found holding none; in no order.
  List<Ref<TouchInputParser>> holding_;
};
