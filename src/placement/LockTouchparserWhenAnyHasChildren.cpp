/*
 * Rewrites `TouchBusy` on every `LateTick`, so a value set elsewhere lasts no longer than until
 * the next one.
 */
#include "placement/LockTouchparserWhenAnyHasChildren.h"

#include "placement/TouchInputParser.h"

DESCRIBE(LockTouchparserWhenAnyHasChildren, Behaviour, TouchParser, Transforms);

void LockTouchparserWhenAnyHasChildren::LateTick() {
  bingbing = std::ranges::any_of(Transforms, [](Ref<Node> holder) { return holder->ChildCount() > 0; });
  TouchParser->TouchBusy = bingbing;
}
