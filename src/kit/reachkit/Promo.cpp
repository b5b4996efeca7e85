/*
 * Prepares the tile and then its web view, and reports the outcome with a single event. `Load`
 * starts the routine, `Prepare` runs once for each content, and `State` carries a failure from one
 * step to the next. The image address comes from the data that `Service` has loaded, so showing
 * the tile has to wait for that.
 */
#include "kit/reachkit/Promo.h"

#include "engine/storage/Preferences.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/Service.h"

namespace Kelo::ReachKit {

DESCRIBE_ENUM(PromoState, Unknown, Loading, Complete, Error);
DESCRIBE(Promo, Behaviour, State, Error);

bool Promo::IsEnabled() { return Preferences::GetInt(PromoPrefsKey, 1) != 0; }

std::optional<std::string> Promo::ImageUrl() {
  const Ref<Controller> controller = Controller::Instance();
  if (!controller || !controller->Service->PromoData) return std::nullopt;
  return controller->Service->PromoData->ImageUrl;
}

void Promo::Load() {
  if (State == PromoState::Unknown) StartRoutine(LoadAsync());
}

void Promo::Clear() {
  TurnContentOff();
  // Stopped before the reset, so that a load still waiting for a frame cannot overwrite the
  // cleared state.
  StopAllRoutines();
  Error.clear();
  State = PromoState::Unknown;
}

void Promo::TurnContentOn() { Controller::Instance()->Native->ShowPromoTile(); }

void Promo::TurnContentOff() { Controller::Instance()->Native->HidePromoTile(); }

Routine Promo::LoadAsync() {
  State = PromoState::Loading;
  co_await Prepare(Content::Tile);
  // A failed tile skips the web view, so `Error` keeps the text of the first failure.
  if (State != PromoState::Error) co_await Prepare(Content::WebView);
  if (State != PromoState::Error) State = PromoState::Complete;
  (State == PromoState::Error ? OnError : OnComplete).Raise();
}

Routine Promo::Prepare(Content content) {
  const Ref<Controller> controller = Controller::Instance();
  // Without a controller the step ends with no error, and the load goes on.
  if (!controller) co_return;
  const Ref<Native> native = controller->Native;
  const bool isTile = content == Content::Tile;
  isTile ? native->PreLoadPromoTile() : native->PreLoadPromoWebView();

  Error = isTile ? native->PromoTileError : native->PromoWebViewError;
  if (!Error.empty()) {
    State = PromoState::Error;
    co_return;
  }
  while (!(isTile ? native->PromoTileReady : native->PromoWebViewReady)) co_await NextFrame();
}

}  // namespace Kelo::ReachKit
