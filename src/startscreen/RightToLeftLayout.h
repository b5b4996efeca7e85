#pragma once

#include <span>

#include "engine/Engine.h"

/// The menus' layout for a language written from the right, which reads the screen from the right as well.
namespace RightToLeftLayout {

/// Whether the current language is written from the right.
bool Applies();

/// Mirrors what is under the node: each rectangle takes the other side of its parent, and texts align to the other
/// side. The nodes in `keep` stay where they are, with what they hold: numbers read from the left in every language.
void Mirror(Ref<Node> node, std::span<const Ref<Node>> keep = {});

/// Turns a drawing that points along the line, such as an arrow, to point the other way.
void TurnAround(Ref<Node> node);

}  // namespace RightToLeftLayout
