/*
 * Keeps a list of open pages, which activation adds to and deactivation removes from, and drives
 * it from one frame task: the back key closes the page opened last, then the listed pages advance.
 * The mirroring for right-to-left languages works on a page's whole node tree.
 */
#include "host/HostPage.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "host/HostSettingsPage.h"
#include "kit/locale/Locale.h"

DESCRIBE(HostPage, Behaviour, Panel);
DESCRIBE_METHODS(HostPage, Close);

namespace {

constexpr float kPagePopScale = 0.85f;
constexpr float kPagePopTime = 0.3f;

List<Ref<HostPage>> openPages;

// The game must not also see the back key that closes a page: on the start screen, that would quit.
const FrameTask advancePages(Phase::Input, 1, [] {
  if (!openPages.Empty() && Input::TakePress(Key::Escape)) openPages.Last()->Close();
  // A copy, since a page that closes in Advance takes itself off the list during the loop.
  for (const Ref<HostPage> page : openPages.Copy()) page->Advance();
});

}  // namespace

bool HostPage::ReadsRightToLeft() { return Kelo::Locale::Locale::IsCurrentLanguageRTL(); }

void HostPage::MirrorForRightToLeft(Ref<Node> node) {
  for (const Ref<UiRect> rect : node->GetComponentsInChildren<UiRect>(Search::IncludeInactive)) {
    const Vec2 position = rect->AnchoredPosition(), min = rect->AnchorMin, max = rect->AnchorMax;
    // The two anchors change places as they flip, so min stays below max: 0 to 0.3 becomes 0.7 to
    // 1.
    rect->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect->SetPivot({1 - rect->Pivot.x, rect->Pivot.y});
    rect->SetAnchoredPosition({-position.x, position.y});
  }
  for (const Ref<UiText> text : node->GetComponentsInChildren<UiText>(Search::IncludeInactive)) {
    // Alignments count three to a row, so 3 is row 1, column 0, and becomes 5, in column 2. The
    // middle column stays.
    const int column = static_cast<int>(text->Alignment) % 3, row = static_cast<int>(text->Alignment) / 3;
    text->Alignment = static_cast<Anchor>(row * 3 + 2 - column);
  }
  for (const Ref<HostToggle> toggle : node->GetComponentsInChildren<HostToggle>(Search::IncludeInactive)) {
    toggle->KnobTravel = -toggle->KnobTravel;
  }
}

void HostPage::Close() {
  // A second call finds the page inactive and returns, so OnClosed is not raised twice.
  if (!IsActiveAndEnabled()) return;
  node()->SetActive(false);
  Destroy(node());
  OnClosed.Raise();
}

void HostPage::OnActivate() {
  openPages.Add(this);
  if (!Panel) return;
  Panel->SetLocalScale(Vec3(kPagePopScale));
  Tweens::Scale(Panel, 1, kPagePopTime).SetEase(Ease::OutBack);
}

void HostPage::OnDeactivate() { openPages.Remove(this); }
