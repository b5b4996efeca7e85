/*
 * Drives the tiles, the promotion download and the sound from one state value, which the show,
 * hide and start calls set and the reload methods read. A finished service download makes the
 * promo load, and a finished promo load turns its tile on. Messages from the host raise events and
 * fade the game's sound around web views and videos. A reload that comes due while a web view is
 * open is remembered in a flag and carried out when that view closes.
 */
#include "kit/reachkit/Controller.h"

#include "engine/audio/SoundListener.h"
#include "engine/text/Unicode.h"
#include "kit/platform/PlatformConstants.h"
#include "kit/platform/ProductInfo.h"
#include "kit/reachkit/Analytics.h"
#include "kit/reachkit/AndroidSettings.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/ParentalLock.h"
#include "kit/reachkit/Parents.h"
#include "kit/reachkit/Promo.h"
#include "kit/reachkit/Service.h"
#include "kit/reachkit/Settings.h"

namespace Kelo::ReachKit {

DESCRIBE_ENUM(ControllerState, Unknown, Starting, Started, Visible, SansPromoVisible, Hidden);
DESCRIBE(Controller, Behaviour, State, IsVideoPlaying);
DESCRIBE_METHODS(Controller, InvokeOnWebViewWillAppear, InvokeOnWebViewDidDisappear, InvokeOnPromoWebViewWillAppear,
                 InvokeOnPromoWebViewDidDisappear, InvokeOnParentsWebViewWillAppear, InvokeOnParentsWebViewDidDisappear,
                 InvokeOnVideoWillAppear, InvokeOnVideoDidDisappear, InvokeOnCloseButtonClicked, OnOpenURL,
                 OnWebViewCustomLink, OnParentsDeferred, OnSettingsTap, OnParentsTap, OnPromoTap);

namespace {

namespace HomeScreenEvents = Platform::MixpanelConstants;
using Platform::AndroidProductInfo;

constexpr double kPromoLifetime = 120;  ///< Real seconds.
constexpr int kAudioFadeSteps = 20;
constexpr float kAudioFadeStepTime = 0.05f;

Ref<Controller> reachKitController;
// Is not reset once set, so a late call to Instance() during shutdown cannot build a new node.
bool reachKitIsQuitting = false;

// Ignores case and surrounding blanks. For " True\n" the first non-blank is at 1 and the last at
// 4, so four characters are compared. Empty or blank text is false.
bool SaysTrue(std::string_view text) {
  constexpr char kBlanks[] = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first != text.npos &&
         Unicode::ToLower(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first)) == "true";
}

}  // namespace

// The new component is not taken from AddComponent: the return relies on OnCreate having stored it
// in reachKitController by then.
Ref<Controller> Controller::Instance() {
  if (reachKitIsQuitting) return {};
  if (!reachKitController && engine::App::IsPlaying()) Node::Create(InstanceResourcePath)->AddComponent<Controller>();
  return reachKitController;
}

void Controller::OnCreate() {
  // Stored before the children are made, so that a call to Instance() from one of them finds this
  // controller instead of making a second.
  reachKitController = this;
  node()->KeepAcrossScenes();
  Analytics = Node::Create("Analytics", node())->AddComponent<ReachKit::Analytics>();
  Node::Create("Lock", node());
  Parents = Node::Create("Parents", node())->AddComponent<ReachKit::Parents>();
  Promo = Node::Create("Promo", node())->AddComponent<ReachKit::Promo>();
  Native = Node::Create("Native", node())->AddComponent<ReachKit::Native>();
  Service = Node::Create("Service", node())->AddComponent<ReachKit::Service>();
  Settings = Node::Create("Settings", node())->AddComponent<ReachKit::Settings>();
  // Filled last, so ProductInfo is still null while the child components are being created.
  ProductInfo = Facade::ProductInfo();
}

void Controller::OnAppQuit() { reachKitIsQuitting = true; }

bool Controller::TrackingEnabled() const { return ProductInfo && ProductInfo->TrackingEnabled; }

bool Controller::SettingsEnabled() const {
  const Ref<AndroidProductInfo> android = ProductInfo.As<AndroidProductInfo>();
  return android && android->SettingsEnabled;
}

// Both the product and the Parents component's own switch must agree.
bool Controller::ParentsEnabled() const {
  return ProductInfo && ProductInfo->ParentsEnabled && Parents::ForParentsEnabled();
}

bool Controller::PromoEnabled() const { return ProductInfo && ProductInfo->PromoEnabled; }

ServiceMode Controller::ServiceMode() const {
  // The two enumerations have the same names in the same order.
  return ProductInfo ? static_cast<ReachKit::ServiceMode>(ProductInfo->CrossPromoAPI) : ServiceMode::Unknown;
}

// A failed download counts as expired at once, whatever its age. Otherwise the limit itself is
// still fresh: with a timestamp of 100, the promotion expires just after 220, not at it.
bool Controller::IsExpired() const {
  const bool failed = Service->State == ServiceState::Error;
  return failed || Time::Real() - Service->Timestamp > kPromoLifetime;
}

bool Controller::IsShowing() const {
  return State == ControllerState::Visible || State == ControllerState::SansPromoVisible;
}

void Controller::OnApplicationStart() {
  // Lets only the first call through, so the handlers below are subscribed once even though each
  // ShowGUI calls this method again.
  if (State != ControllerState::Unknown) return;
  State = ControllerState::Starting;
  RegisterSettings();

  Promo->Clear();
  Promo->OnComplete.Add(this, &Controller::TurnPromoContentOn);
  Promo->OnError.Add(Promo, &Promo::TurnContentOff);
  Service->Clear();
  // The handlers are in place before Load() starts, so a download that finishes quickly still
  // reaches the promo.
  Service->OnComplete.Add(Promo, &Promo::Load);
  if (Promo::IsEnabled()) Service->Load();
  State = ControllerState::Started;
}

void Controller::RegisterSettings() {
  const Ref<AndroidProductInfo> android = ProductInfo.As<AndroidProductInfo>();
  if (!android) return;
  for (const auto& [key, type, defaultValue] : android->Settings) {
    // A preference for the parents or the promotion gets no entry when the product has that part
    // switched off.
    if (key == Parents::ParentsPrefsKey && !android->ParentsEnabled) continue;
    if (key == Promo::PromoPrefsKey && !android->PromoEnabled) continue;
    using namespace AndroidSettings;
    using enum AndroidProductInfo::KeloSettingType;
    // At most one of these three tests holds, and an entry of type Unknown registers nothing.
    if (type == Toggle) RegisterSetting(ToggleSetting(key, SaysTrue(defaultValue)));
    if (type == ToggleAlert) RegisterSetting(ToggleAlertSetting(key, SaysTrue(defaultValue)));
    if (type == String) RegisterSetting(StringSetting(key, defaultValue));
  }
}

void Controller::ShowGUI(bool hidePromo) {
  // Has to come before State is set: the start-up returns early for any state but Unknown, and it
  // leaves State at Started when it does run.
  OnApplicationStart();
  State = hidePromo ? ControllerState::SansPromoVisible : ControllerState::Visible;
  ReloadParentsContent();
  ReloadSettingsContent();
  ReloadPromoContent(false);
}

void Controller::HideGUI() {
  // Set first, because ReloadSettingsContent() turns its tile off only when the state no longer
  // counts as showing.
  State = ControllerState::Hidden;
  ReloadSettingsContent();
  Parents->TurnContentOff();
  Promo->TurnContentOff();
}

void Controller::ReloadParentsContent() {
  if (IsShowing() && ParentsEnabled()) {
    Parents->TurnContentOn();
  } else {
    Parents->TurnContentOff();
  }
}

void Controller::ReloadSettingsContent() {
  if (!SettingsEnabled()) return;
  if (!IsShowing()) {
    Settings->TurnContentOff();
  } else if (!AndroidSettings::IsEmpty()) {
    // With no registered entries the tile is left as it is.
    Settings->TurnContentOn();
  }
}

// Runs when the promo completes and when a promotion that is still fresh is shown again. In
// SansPromoVisible, or before the promo is complete, it changes nothing. Each pass that turns the
// tile on also reports one impression, and it relies on PromoData being set by then, since value()
// throws on an empty optional.
void Controller::TurnPromoContentOn() {
  if (!PromoEnabled() || !Promo::IsEnabled()) {
    Promo->TurnContentOff();
  } else if (State == ControllerState::Visible && Promo->State == PromoState::Complete) {
    Analytics->TrackEvent(HomeScreenEvents::EventXPromoImpressionIconOnHomeScreen,
                          Service->PromoData.value().ToProperties());
    Promo->TurnContentOn();
  }
}

// Reuses the promotion while it is fresh and downloads it anew when forced or expired. One loaded
// 90 seconds ago is just turned on; after 121 seconds both promo and service are cleared, and the
// tile comes back through the OnComplete chain set up in OnApplicationStart().
void Controller::ReloadPromoContent(bool force) {
  if (!Promo::IsEnabled()) return;
  if (State != ControllerState::Visible) {
    Promo->TurnContentOff();
  } else if (force || IsExpired()) {
    Promo->Clear();
    Service->Clear();
    Service->Load();
  } else {
    TurnPromoContentOn();
  }
}

void Controller::InvokeOnWebViewWillAppear(const std::string&) {
  OnWebViewDidAppear.Raise();
  StartRoutine(FadeAudio(1, 0));
}

void Controller::InvokeOnWebViewDidDisappear(const std::string&) {
  OnWebViewDidDisappear.Raise();
  StartRoutine(FadeAudio(0, 1));
}

void Controller::InvokeOnPromoWebViewWillAppear(const std::string& data) {
  // Changed before the events are raised, so their handlers already see the new value.
  Native->isPromoWebViewVisible = true;
  OnPromoWebViewWillAppear.Raise();
  InvokeOnWebViewWillAppear(data);
}

void Controller::InvokeOnPromoWebViewDidDisappear(const std::string& data) {
  // The exchange stands left of the || so that the flag is cleared at every close, even when the
  // data is "error".
  if (std::exchange(shouldReloadPromoAfterWebViewClose_, false) || data == "error") ReloadPromoContent(true);
  Native->isPromoWebViewVisible = false;
  OnPromoWebViewDidDisappear.Raise();
  InvokeOnWebViewDidDisappear(data);
}

void Controller::InvokeOnParentsWebViewWillAppear(const std::string& data) {
  Native->isParentsWebViewVisible = true;
  OnParentsWebViewWillAppear.Raise();
  InvokeOnWebViewWillAppear(data);
}

void Controller::InvokeOnParentsWebViewDidDisappear(const std::string& data) {
  if (std::exchange(shouldReloadParentsAfterWebViewClose_, false) || data == "error") ReloadParentsContent();
  Native->isParentsWebViewVisible = false;
  OnParentsWebViewDidDisappear.Raise();
  InvokeOnWebViewDidDisappear(data);
}

// State is left alone, so that InvokeOnVideoDidDisappear() can still tell whether it was Visible.
void Controller::InvokeOnVideoWillAppear() {
  IsVideoPlaying = true;
  OnVideoDidAppear.Raise();
  Promo->TurnContentOff();
  Parents->TurnContentOff();
  Settings->TurnContentOff();
  StartRoutine(FadeAudio(1, 0));
}

void Controller::InvokeOnVideoDidDisappear(const std::string&) {
  IsVideoPlaying = false;
  OnVideoDidDisappear.Raise();
  if (State == ControllerState::Visible) {
    ReloadParentsContent();
    ReloadPromoContent(false);
    ReloadSettingsContent();
  }
  StartRoutine(FadeAudio(0, 1));
}

void Controller::InvokeOnCloseButtonClicked(const std::string&) {
  OnCloseButtonClicked.Raise();
  engine::App::RequestQuit();
}

void Controller::OnOpenURL(const std::string& url) { OnOpenURLEventHandler.Raise(url); }

void Controller::OnWebViewCustomLink(const std::string& url) { OnWebNavigation.Raise(url); }

void Controller::OnParentsDeferred(const std::string&) { DeferOpenWebView.Raise(ProductInfo->ParentsUrl); }

void Controller::OnSettingsTap() {
  Analytics->TrackEvent(HomeScreenEvents::EventSettingsClicksHomeScreenIcon);
  AskForGrownUp("settings", &Facade::ShowSettings);
}

void Controller::OnParentsTap() {
  Analytics->TrackEvent(HomeScreenEvents::EventForParentsClicksHomeScreenIcon);
  // The address is read only once the gate has been passed, not at the tap.
  AskForGrownUp("for parents", {this, [this] { Native->OpenParentsWebView(ProductInfo->ParentsUrl); }});
}

void Controller::OnPromoTap(const std::string&) {
  if (!Service->PromoData) return;  // A reload began between the tap and its message.
  Analytics->TrackEvent(HomeScreenEvents::EventXPromoClicksHomeScreenIcon);
  Native->OpenWebView(Service->PromoData->PageUrl);
}

// Blocks the game's GUI while the gate is up. Either answer unblocks it and is tracked, but only
// success runs the action.
void Controller::AskForGrownUp(std::string context, Action<> onPassed) {
  Native->SetGuiEnabled(false);
  // Context and action are captured by value, since the answer may come after this method has
  // returned.
  const auto onComplete = [this, context, onPassed](bool success) {
    // During shutdown the answer is dropped before it touches any component.
    if (reachKitIsQuitting) return;
    Native->SetGuiEnabled(true);
    Analytics->TrackEvent("Lock Screen - Impression", {{"unlocks", success ? "yes" : "no"}, {"context", context}});
    if (success) onPassed();
  };
  ParentalLock::Show({this, onComplete});
}

// While no tiles are showing, neither direction does anything. The parents' tile is left alone if
// its own page is open, as that page's closing handler deals with it.
void Controller::OnAppPause(bool paused) {
  if (!IsShowing()) return;
  if (!paused) return OnReturnFromBackground();
  Promo->TurnContentOff();
  if (!Native->isParentsWebViewVisible) Parents->TurnContentOff();
}

void Controller::OnReturnFromBackground() {
  // Keeps the game silent under a page that is still open; the fade at its closing brings the
  // sound back.
  if (Native->isParentsWebViewVisible || Native->isPromoWebViewVisible) SoundListener::SetVolume(0);

  if (Native->isParentsWebViewVisible) {
    // Puts the reload off until InvokeOnParentsWebViewDidDisappear().
    shouldReloadParentsAfterWebViewClose_ = true;
  } else {
    ReloadParentsContent();
  }

  if (Native->isPromoWebViewVisible) {
    shouldReloadPromoAfterWebViewClose_ = true;
  } else if (Promo::IsEnabled()) {
    // A missing or empty image address forces a new download, even within the promotion's
    // lifetime.
    ReloadPromoContent(Promo::ImageUrl().value_or("").empty());
  } else {
    Promo->TurnContentOff();
  }

  ReloadSettingsContent();
}

// Starts on the next frame and takes about a second, 20 steps of 0.05 seconds. From 1 to 0 the
// first step sets 0.95 and the last exactly 0.
Routine Controller::FadeAudio(float from, float to) {
  co_await NextFrame();
  for (int step = 1; step <= kAudioFadeSteps; ++step) {
    SoundListener::SetVolume(Lerp(from, to, static_cast<float>(step) / kAudioFadeSteps));
    co_await Seconds(kAudioFadeStepTime);
  }
}

}  // namespace Kelo::ReachKit
