/*
 * Opens the chosen web page and turns what comes back into a scene change. OnFirstFrame opens
 * WebViewURL in the page component or, without one, in the native view; messages and the closing
 * of the view arrive through the facade's events while the behaviour is active. NolliNewsMessage
 * checks a message part by part and falls back to the start scene when a part does not fit.
 * GoToScene then hands the load to the loading manager.
 */
#include "online/services/NolliNewsCallback.h"

#include <charconv>
#include <cmath>

#include "frame/Extensions.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "online/services/WebViewPage.h"
#include "persistence/GlobalSaveMetaData.h"

DESCRIBE(NolliNewsCallback, Behaviour, nolliNewsMessage, page);

namespace {

constexpr std::string_view kPrefix = "NolliNews: ";
constexpr int kCommandParts = 4;
constexpr engine::Color kRed{1, 0, 0};

std::string Red(std::string_view text) { return Extensions::Color(text, kRed); }

// Keeps empty parts and returns at least one, so parts[0] can be read for any message: "a;" gives
// "a" and an empty text. For the last part `end` is npos, and substr stops at the end of the
// message.
List<std::string> PartsOf(std::string_view message) {
  List<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = message.find(';', start);
    parts.Add(std::string(message.substr(start, end - start)));
    if (end == message.npos) return parts;
    start = end + 1;
  }
}

/// Only a plain finite decimal: a page may send anything at all.
std::optional<float> CameraXOf(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also takes "inf" and "nan", which isfinite refuses, and stops without an error at
  // the "x" of "12x", which the end test refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

/// A page may only send the child into a location of the app.
bool IsLocation(const std::string& title) {
  const Shared<PlaysetScene> scene = PlaysetPlugin::GetCurrentApp()->FindScene(title);
  return scene && scene->IsLocation() && PlaysetScene::IsLocationLoadable(title);
}

std::string TimeText(UtcTime time) {
  const DateTime at = Time::ToDateTime(time);
  return fmt::format("{:04}/{:02}/{:02}T{:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

}  // namespace

void NolliNewsCallback::OnActivate() {
  Kelo::ReachKit::Facade::OnWebNavigation.Add(this, &NolliNewsCallback::NolliNewsMessage);
  Kelo::ReachKit::Facade::OnWebViewDidDisappear.Add(this, &NolliNewsCallback::OnWebViewClosed);
}

void NolliNewsCallback::OnDeactivate() {
  Kelo::ReachKit::Facade::OnWebNavigation.Remove(this, &NolliNewsCallback::NolliNewsMessage);
  Kelo::ReachKit::Facade::OnWebViewDidDisappear.Remove(this, &NolliNewsCallback::OnWebViewClosed);
}

void NolliNewsCallback::OnFirstFrame() {
  Kelo::ReachKit::Facade::TrackEvent("Open Nolli News", {{"NolliNewsVersion", "1.0"}, {"Time", TimeText(Time::Utc())}},
                                     false);
  if (page) return page->Open(WebViewURL);
  Kelo::ReachKit::Facade::OpenNativeWebView(WebViewURL);
}

void NolliNewsCallback::OnWebViewClosed() { StartRoutine(HandleClosed()); }

Routine NolliNewsCallback::HandleClosed() {
  // A message sent as the view closes gets one frame to arrive. If the last message is still
  // "none" by then, the closing is handled as that message and leads to the start scene.
  co_await NextFrame();
  if (nolliNewsMessage == ON_CLOSE_WEB_VIEW_MESSAGE) NolliNewsMessage(ON_CLOSE_WEB_VIEW_MESSAGE);
}

void NolliNewsCallback::NolliNewsMessage(const std::string& message) {
  Log::Info("{}", Red(std::string(kPrefix) + message));
  nolliNewsMessage = message;
  if (message.empty()) return GoToScene("");

  const List<std::string> parts = PartsOf(message);
  if (parts[0] == "appjump") return;
  if (parts[0] == ON_CLOSE_WEB_VIEW_MESSAGE) return GoToScene("");
  if (parts[0] != "nollinews://") {
    Log::Warning("{}message of unknown format, dunno what to doo!", Red(kPrefix));
    return GoToScene("");
  }
  if (parts.Count() != kCommandParts) {
    Log::Warning("{}message with wrong amount of arguments, expected {} but got {}", Red(kPrefix), kCommandParts,
                 parts.Count());
    return GoToScene("");
  }
  const std::string& command = parts[1];
  const std::string& title = parts[2];
  if (command != "gotoscene") {
    Log::Warning("{}command of unknown type: {}", Red(kPrefix), command);
    return GoToScene("");
  }
  if (!IsLocation(title)) {
    Log::Warning("{}unknown scene: {}", Red(kPrefix), title);
    return GoToScene("");
  }
  const std::optional<float> cameraX = CameraXOf(parts[3]);
  if (!cameraX) {
    Log::Warning("{}camera position is not a number: {}", Red(kPrefix), parts[3]);
    return GoToScene("");
  }
  // Stored before the transition starts, so that it is in place when the location loads.
  GlobalSaveMetaData::SetCameraPositionForScene(title, *cameraX);
  GoToScene(title);
}

void NolliNewsCallback::GoToScene(std::string title) {
  if (title.empty()) {
    const Shared<PlaysetScene> start = PlaysetPlugin::GetStartScene();
    if (!start) return Log::Error("There is no start scene to go back to");
    title = start->Title;
  }
  LoadingManager::Transition(LoadScene(std::move(title)), false);
}

// Waits for nothing; co_return is what makes it a coroutine. The title is taken by value, so the
// routine has its own copy after GoToScene has returned.
Routine NolliNewsCallback::LoadScene(std::string title) {
  LoadingManager::Load(title);
  co_return;
}
