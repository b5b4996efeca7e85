/*
 * Makes two checks on the running game, each giving back a message with what is wrong, or nothing.
 * The character check saves the place in play, compares the records in the places' original states
 * with those in their active states, and last counts the bodies in the scene. The input check
 * gathers the flags that hold input back, and lets a touch block pass while a panel is in front.
 */
#include "tools/drive/Census.h"

#include <map>

#include "characters/Character.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "kit/reachkit/ParentalLock.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchParserManager.h"
#include "startscreen/ParentalLockPanel.h"
#include "startscreen/ResetPopupView.h"

namespace drive {
namespace {

using CharacterRecord = Character::SerializableCharacter;

List<Shared<PlaysetScene>> SavedPlaces() {
  List<Shared<PlaysetScene>> places = PlaysetPlugin::Locations();
  places.Add(PlaysetScene::SidewalkScene());
  places.Add(PlaysetScene::CacheScene());
  return places;
}

/// A panel in front of everything, which takes the touches until the child closes it.
bool ShowsPanel() {
  const auto shows = [](Ref<ParentalLockPanel> gate) {
    return gate->CurrentState() != ParentalLockPanel::State::Hidden;
  };
  return Kelo::ReachKit::ParentalLock::visible || std::ranges::any_of(Scenes::FindAll<ParentalLockPanel>(), shows) ||
         !Scenes::FindAll<ResetPopupView>().Empty();
}

std::string Listing(const List<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::optional<std::string> CharacterCensusFailure() {
  const Shared<PlaysetScene> current = PlaysetPlugin::CurrentScene();
  // Without this save the active states could lag behind the scene, and a character just moved
  // could seem lost or doubled.
  if (current && current->IsLocation() && VimoSerialization::IsLoaded) VimoSerialization::Instance()->SaveVudiz(true);

  std::map<IDcomponent, List<std::string>> found;  // The places that hold each character's record.
  std::map<IDcomponent, std::string> shipped;
  for (const Shared<PlaysetScene>& place : SavedPlaces()) {
    for (const auto& [id, record] : place->GetOrPopulateOriginalStateDict()) {
      // emplace keeps the first place if an id is shipped in several, so the message names that
      // one.
      if (record.Is<CharacterRecord>()) shipped.emplace(id, place->Title);
    }
    for (const auto& [id, record] : place->GetOrPopulateActiveStateDict()) {
      if (record.Is<CharacterRecord>()) found[id].Add(place->Title);
    }
  }
  List<std::string> faults;
  // A character that has left its first place passes, as long as some place holds its record.
  for (const auto& [id, origin] : shipped) {
    const auto places = found.find(id);
    if (places == found.end()) faults.Add(fmt::format("{} of {} is in no save", id, origin));
  }
  for (const auto& [id, places] : found) {
    // One record passes, even for an id that no original state has; records in A and B give "is
    // saved in A, B".
    if (places.Count() > 1) faults.Add(fmt::format("{} is saved in {}", id, Listing(places)));
  }
  std::map<IDcomponent, int> bodies;
  for (const Ref<Character> character : Character::AllInScene) {
    // Those that are only for show (the start screen's walkers) have no identity, and are never saved.
    if (!character || !character->MySaveState.MyID.HasData()) continue;
    // Testing for exactly 2 reports an identity once: a third body raises the count to 3 and adds
    // no second line.
    if (++bodies[character->MySaveState.MyID] == 2)
      faults.Add(fmt::format("{} has two bodies in {}", character->MySaveState.MyID, Scenes::ActiveName()));
  }
  if (faults.Empty()) return std::nullopt;
  return "characters are lost or doubled: " + Listing(faults);
}

std::optional<std::string> InputBlockFailure() {
  List<std::string> blocks;
  if (LoadingManager::IsLoadingScene) blocks.Add("a scene is loading");
  if (LoadingManager::ScreenIsFading) blocks.Add("the screen is fading");
  if (LoadingManager::LockGuiInteractions) blocks.Add("the interface is locked");
  // Exists is asked first, so that Instance is reached only when there is a manager.
  if (TouchParserManager::Exists() && TouchParserManager::Instance()->BlockAllInputs && !ShowsPanel())
    blocks.Add("touches are blocked, with no panel in front to take them");
  if (blocks.Empty()) return std::nullopt;
  return fmt::format("input is blocked in {}: {}", Scenes::ActiveName(), Listing(blocks));
}

}  // namespace drive
