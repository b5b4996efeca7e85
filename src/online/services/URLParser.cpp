#include "online/services/URLParser.h"

#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/GameManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/DistrictHub.h"
#include "globemap/OnMapLoadedArgs.h"
#include "online/services/NolliNewsCallback.h"

namespace URLParser {
namespace {

// In "scheme://host.domain/target/argument".
constexpr int kTargetIndex = 3;
constexpr int kArgumentIndex = 4;

List<std::string> WordsOf(std::string_view link) {
  constexpr std::string_view kSeparators = ":/.+";
  List<std::string> words;
  for (size_t start = 0, end = 0; (start = link.find_first_not_of(kSeparators, end)) != link.npos;) {
    end = link.find_first_of(kSeparators, start);
    words.Add(std::string(link.substr(start, end - start)));
  }
  return words;
}

Destination ToMix(const std::string& page) {
  const std::string service = PlaysetPlugin::GetCurrentApp()->GetVimoMixUrl();
  if (service.empty()) return {};
  NolliNewsCallback::WebViewURL = service + page;
  return {PlaysetPlugin::GetWebViewScene()};
}

Destination ToDistrict(const std::string& name) {
  Shared<OnMapLoadedArgs> args;
  if (auto district = DistrictHub::GetDistrictWithName(name, GameManager::GetDistrictHub()->GetUnlockedDistricts())) {
    args = MakeShared<OnMapLoadedArgs>();
    args->Destination = district;
  }
  return {PlaysetPlugin::GetMap(), args};
}

// The creator can only be entered with its arguments, or it would leave the child with a back button that does
// nothing: a link comes from the scene where it was followed, and the way back leads to the creator's own location.
Destination ToCharacterCreator() {
  auto args = MakeShared<CharacterCreatorLoadArgs>();
  args->PreviousLocation = PlaysetPlugin::CurrentSceneName();
  args->ReturnToVavavevCentral = true;
  return {PlaysetPlugin::GetCurrentApp()->FindScene(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE), args};
}

bool CanBeEntered(const PlaysetScene& scene) {
  if (scene.IsCacheScene() || scene.IsSideWalkScene()) return false;
  if (scene.IsLocation()) return PlaysetScene::IsLocationLoadable(scene.Title);
  return scene.Title == PlaysetPlugin::GLOBAL_MAP || PlaysetPlugin::IsStartTitle(scene.Title);
}

Destination ToTarget(const std::string& target, const std::string& argument) {
  if (target == "mix") return ToMix(argument);
  if (target == "district") return ToDistrict(argument);
  if (target == "charactercreator") return ToCharacterCreator();
  // Only a scene the child can stand in will do: the sidewalk and the cache hold saves, and the intro, the empty
  // and loading scenes, the web-view scene or a location's secret or elevator part would leave the child nowhere.
  Shared<PlaysetScene> scene = PlaysetPlugin::GetCurrentApp()->FindScene(target);
  if (!scene || !CanBeEntered(*scene)) return {};
  return {scene};
}

}  // namespace

std::optional<Destination> ParseURL(std::string_view link) {
  const List<std::string> words = WordsOf(link);
  if (!words.HasIndex(kTargetIndex)) return {};
  const Destination destination =
      ToTarget(words[kTargetIndex], words.HasIndex(kArgumentIndex) ? words[kArgumentIndex] : "");
  return destination.scene ? std::optional(destination) : std::nullopt;
}

}  // namespace URLParser
