/*
 * Looks up an app's scenes by exact title and derives its web addresses from the service settings
 * and its title.
 */
#include "frame/PlaysetApp.h"

#include "frame/PlaysetScene.h"
#include "host/Host.h"
#include "host/ServiceSettings.h"

Shared<PlaysetScene> PlaysetApp::FindScene(std::string_view title) const {
  for (const Shared<PlaysetScene>& scene : Scenes) {
    if (scene->Title == title) return scene;
  }
  return {};
}

std::string PlaysetApp::ShortTitle() const {
  constexpr std::string_view kMaker = "Kelo ";
  std::string title = Title;
  // This has to run before the blanks are erased, because the searched text ends in one.
  for (size_t at; (at = title.find(kMaker)) != title.npos;) title.erase(at, kMaker.size());
  std::erase(title, ' ');
  return title;
}

void PlaysetApp::OpenInStore() const {
  if (!StoreUrl.empty()) Host::Instance().OpenUrl(StoreUrl);
}

std::string PlaysetApp::GetVimoMixUrl() const {
  const std::string& service = ServiceSettings::Current().Mix;
  return service.empty() ? "" : service + "/";
}

std::string PlaysetApp::GetVimoWeeklyUrl() const {
  const std::string& service = ServiceSettings::Current().News;
  if (service.empty()) return "";
  std::string page = ShortTitle();
  // The unsigned parameter matters, as std::tolower is undefined for negative char values. A short
  // title "MyTown" ends the address as "/mytown".
  std::ranges::transform(page, page.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return service + "/" + page;
}
