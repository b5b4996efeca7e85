/*
 * Ties the button's visibility to a stored preference, read at creation and again whenever the app
 * resumes, since it may have changed in between. Touches and the gate are handled by the base
 * class, which calls `OnGatePassed` when the page may open.
 */
#include "startscreen/ForParentsStartScreenButton.h"

#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/Parents.h"
#include "placement/TouchInputParser.h"
#include "placement/ViewportAnchor.h"

DESCRIBE(ForParentsStartScreenButton, ComponentContainer, androidScreenAnchor, iosScreenAnchor);

void ForParentsStartScreenButton::OnCreate() {
  // Must come first: it finds `touchParser`, which `UpdateVisibility` needs.
  ParentalGateButton::OnCreate();
  viewportAnchor = GetComponent<ViewportAnchor>();
  UpdateVisibility();
  if (!viewportAnchor) return;
  viewportAnchor->Anchor = androidScreenAnchor;
  viewportAnchor->CorrectPosition();
}

void ForParentsStartScreenButton::UpdateVisibility() {
  const char* key = Kelo::ReachKit::Parents::ParentsPrefsKey;
  // A missing key means shown; only a stored 0 disables the button.
  disabled = Preferences::Has(key) && Preferences::GetInt(key, 1) == 0;
  // Only the children are switched, so this node stays active and can show them again later.
  for (const Ref<Node>& child : node()->Children()) child->SetActive(!disabled);
  if (touchParser) touchParser->TouchBusy = disabled;
}

void ForParentsStartScreenButton::OnAppPause(bool paused) {
  if (!paused) UpdateVisibility();
}

void ForParentsStartScreenButton::OnGatePassed() {
  Kelo::ReachKit::Facade::OpenWebView(PlaysetPlugin::GetForParentsURL());
}
