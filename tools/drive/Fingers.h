#pragma once

#include <map>

#include "engine/Engine.h"
#include "tools/drive/Script.h"

namespace drive {

/// The fingers of whoever plays: they reach the game only through the input queue, as a window's touches do.
class Fingers {
 public:
  /// Frames that a finger rests on what it taps, and at either end of a drag.
  static constexpr int kRestFrames = 6;
  /// Frames that a tapping finger rests: a quick tap, well inside the shortest tap window (0.1 s).
  static constexpr int kTapFrames = 4;

  /// The screen point that a target names now. Throws std::runtime_error when it names no node, or a point off
  /// the screen.
  static Vec2 Aim(const Target& target);
  /// Where a node is on the screen, or nothing when no camera shows it there. A node with a touch area is aimed at
  /// that area's middle, or with `share` at that share of its box's width and height from its bottom-left corner.
  static std::optional<Vec2> ScreenPointOf(Ref<Node> node, Vec2 share = {0.5f, 0.5f});
  /// The `nth` node, from 1, with this name or whose path ends so, or null when fewer are so called. They are
  /// counted depth first, each before its children, the active scene's before the kept ones; for a path, by the node
  /// where it begins, then by the order of the children under it.
  static Ref<Node> FindNode(std::string_view path, int nth, Search search = Search::ActiveOnly);
  /// The path by which a `sidewalk NAME` target's person is found in the row.
  static std::string RowPath(const Target& target) { return "Sidewalk/Row/" + target.node; }
  /// Why FindNode found nothing: "there is no active node called Apple", or how many there are.
  static std::string Missing(std::string_view path, int nth, Search search = Search::ActiveOnly);

  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger);
  /// Lifts those that are down.
  void LiftAll();
  /// Forgets them all, as the window does when it is put away.
  void Forget() { where_.clear(); }

  bool IsDown(int finger) const { return where_.contains(finger); }
  /// Throws std::runtime_error when the finger is not down.
  Vec2 Where(int finger) const;

 private:
  static Vec2 AimWithoutOffset(const Target& target);

  std::map<int, Vec2> where_;
};

}  // namespace drive
