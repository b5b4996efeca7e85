/*
 * Attaches lists of tags to a container: the tags it has, those it accepts and those it refuses.
 * On creation each behaviour stores itself in a field of its Owner, so code that holds the
 * container reaches the tags from there.
 */
#include "objects/TagBehaviour.h"

#include "objects/ComponentContainer.h"

DESCRIBE(Vimo::TagBehaviour, Behaviour, Tags, Owner, StrictHangable);
DESCRIBE(Vimo::AcceptableTagsBehaviour, Behaviour, AcceptableTags, Owner);
DESCRIBE(Vimo::UnAcceptableTagsBehaviour, Behaviour, UnAcceptableTags, Owner);

namespace Vimo {

void TagBehaviour::OnEditorValidate() {
  if (!Owner) Owner = GetComponent<ComponentContainer>();
}

void TagBehaviour::OnCreate() {
  if (Owner) Owner->TagBehaviour = this;
}

// One shared tag is enough, and an empty list on either side never matches.
bool TagBehaviour::MatchesTagInSet(const List<Tag>& set) const {
  return std::ranges::any_of(Tags, [&](Tag tag) { return set.Contains(tag); });
}

// Factors multiply: Gravityx05 with Gravityx02 gives 0.1, a tag listed twice counts twice, and no
// gravity tag leaves 1.
float TagBehaviour::GetGravityMod() const {
  float factor = 1;
  for (Tag tag : Tags) {
    if (tag == Tag::Gravityx05) factor *= 0.5f;
    if (tag == Tag::Gravityx02) factor *= 0.2f;
    if (tag == Tag::Gravityx001) factor *= 0.01f;
  }
  return factor;
}

void AcceptableTagsBehaviour::OnEditorValidate() {
  if (!Owner) Owner = GetComponent<ComponentContainer>();
}

void AcceptableTagsBehaviour::OnCreate() {
  if (!Owner) return Log::Error("{}'s AcceptableTagsBehaviour is missing it's owner!", NodeName());
  Owner->AcceptableTagsBehaviour = this;
}

void UnAcceptableTagsBehaviour::OnEditorValidate() {
  if (!Owner) Owner = GetComponent<ComponentContainer>();
}

void UnAcceptableTagsBehaviour::OnCreate() {
  if (!Owner) return Log::Error("{}'s UnAcceptableTagsBehaviour is missing it's owner!", NodeName());
  Owner->UnAcceptableTagsBehaviour = this;
}

}  // namespace Vimo
