#include "online/services/URLParser.h"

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

Destination ToTarget(const std::string& target, const std::string& argument) {
  if (target == "mix") return ToMix(argument);
  if (target == "district") return ToDistrict(argument);
  // Only the app's own scenes will do: the registry also knows the sidewalk and the cache, which cannot be entered.
  return {PlaysetPlugin::GetCurrentApp()->FindScene(
      target == "charactercreator" ? PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE : target)};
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
