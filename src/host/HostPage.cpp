#include "host/HostPage.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"

DESCRIBE(HostPage, Behaviour, Panel);
DESCRIBE_METHODS(HostPage, Close);

namespace {

constexpr float kPagePopScale = 0.85f;
constexpr float kPagePopTime = 0.3f;

List<Ref<HostPage>> openPages;

// The game must not also see the back key that closes a page: on the start screen, that would quit.
const FrameTask advancePages(Phase::Input, 1, [] {
  if (!openPages.Empty() && Input::TakePress(Key::Escape)) openPages.Last()->Close();
  for (const Ref<HostPage> page : openPages.Copy()) page->Advance();
});

}  // namespace

void HostPage::Close() {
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
