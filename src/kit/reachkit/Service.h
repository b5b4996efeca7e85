#pragma once

#include "kit/reachkit/ServiceData.h"

namespace Kelo::ReachKit {

enum class ServiceState { Unknown, Loading, Complete, Error };
enum class ServiceMode { Unknown, Local, Debug, Release };

/// Downloads the list of the maker's apps, and then the promotion tile that suits this device.
class Service : public Behaviour {
 public:
  ServiceState State = ServiceState::Unknown;
  std::optional<ServiceConfigData> ConfigData;
  std::optional<ServicePromoData> PromoData;
  std::string Error;
  double Timestamp = 0;  ///< The real time of the last load that succeeded, or 0.
  Event<> OnComplete;
  Event<> OnError;

  static ServiceMode Mode();
  /// None when the mode is unknown, or the settings give it no address.
  static std::optional<std::string> ConfigUrl();
  static std::optional<std::string> PromoUrl();

  bool IsLoaded() const { return State == ServiceState::Complete || State == ServiceState::Error; }
  /// Does nothing unless it has been cleared since the last load.
  void Load();
  void Clear();

 private:
  Routine LoadAsync();
  Routine LoadConfigDataAsync();
  Routine LoadPromoDataAsync();
  void Fail(std::string error);
};

/// The address that the `Local` mode uses: a preference, or else the staging service's.
namespace ServiceDebug {

std::string BaseUrl();
void SetBaseUrl(std::string_view url);

}  // namespace ServiceDebug
}  // namespace Kelo::ReachKit
