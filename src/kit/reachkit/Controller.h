#pragma once

#include "engine/Engine.h"

namespace Kelo::Platform {
class ProductInfo;
}

namespace Kelo::ReachKit {

class Analytics;
class Native;
class Parents;
class Promo;
class Service;
class Settings;
enum class ServiceMode;

enum class ControllerState { Unknown, Starting, Started, Visible, SansPromoVisible, Hidden };

/// The heart of the parents' section. It decides which tiles show, answers the host's messages, and puts the swipe
/// gate in front of the settings and the parents' page.
class Controller : public Behaviour {
 public:
  /// The name of its node, by which the host addresses it.
  static constexpr char InstanceResourcePath[] = "KeloReachKit";

  /// Made on first use. Null while content is baked and once the app is quitting.
  static Ref<Controller> Instance();

  ControllerState State = ControllerState::Unknown;
  bool IsVideoPlaying = false;

  Ref<ReachKit::Analytics> Analytics;
  Ref<ReachKit::Native> Native;
  Ref<ReachKit::Parents> Parents;
  Ref<ReachKit::Promo> Promo;
  Ref<ReachKit::Service> Service;
  Ref<ReachKit::Settings> Settings;

  Event<> OnPromoWebViewWillAppear;
  Event<> OnPromoWebViewDidDisappear;
  Event<> OnParentsWebViewWillAppear;
  Event<> OnParentsWebViewDidDisappear;
  Event<> OnWebViewDidAppear;
  Event<> OnWebViewDidDisappear;
  Event<> OnVideoDidAppear;
  Event<> OnVideoDidDisappear;
  Event<> OnCloseButtonClicked;
  Event<const std::string&> OnOpenURLEventHandler;  ///< An address that the app was opened with.
  Event<const std::string&> OnWebNavigation;        ///< A custom link followed in a web view.
  Event<const std::string&> DeferOpenWebView;       ///< Asks the game to open the parents' page itself.

  /// Null when the package has none for this app. Then everything below is off.
  Ref<Platform::ProductInfo> ProductInfo;

  bool TrackingEnabled() const;
  bool SettingsEnabled() const;
  bool ParentsEnabled() const;
  bool PromoEnabled() const;
  ReachKit::ServiceMode ServiceMode() const;
  /// Whether the promotion failed to download, or is old enough to be downloaded again.
  bool IsExpired() const;

  void OnApplicationStart();
  void ShowGUI(bool hidePromo);
  void HideGUI();

  // Messages from the host. `data` is "error" when a web view failed.
  void InvokeOnWebViewWillAppear(const std::string& data);
  void InvokeOnWebViewDidDisappear(const std::string& data);
  void InvokeOnPromoWebViewWillAppear(const std::string& data);
  void InvokeOnPromoWebViewDidDisappear(const std::string& data);
  void InvokeOnParentsWebViewWillAppear(const std::string& data);
  void InvokeOnParentsWebViewDidDisappear(const std::string& data);
  void InvokeOnVideoWillAppear();
  void InvokeOnVideoDidDisappear(const std::string& data);
  void InvokeOnCloseButtonClicked(const std::string& data);
  void OnOpenURL(const std::string& url);
  void OnWebViewCustomLink(const std::string& url);
  void OnParentsDeferred(const std::string& url);
  void OnSettingsTap();
  void OnParentsTap();
  void OnPromoTap(const std::string& data);

 protected:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  bool IsShowing() const;
  void RegisterSettings();
  void AskForGrownUp(std::string context, Action<> onPassed);
  void OnReturnFromBackground();

  void ReloadParentsContent();
  void ReloadSettingsContent();
  void TurnPromoContentOn();
  void ReloadPromoContent(bool force);

  Routine FadeAudio(float from, float to);

  bool shouldReloadPromoAfterWebViewClose_ = false;
  bool shouldReloadParentsAfterWebViewClose_ = false;
};

}  // namespace Kelo::ReachKit
