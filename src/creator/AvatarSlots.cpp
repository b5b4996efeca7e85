/*
 * Runs the slot screen of the character creator, from the stored avatars to the mannequins on the
 * strip. Each slot controller keeps a copy of its character's avatar, re-reads it when the store
 * reports a change, and passes that on to its view. The slots controller holds the one focused
 * index. The strip turns scrolling into focus, and turns a focus set elsewhere into scrolling, so
 * each side records the index before telling the other. A view borrows its mannequin from a shared
 * pool and gives it back, restored, when it leaves the screen. Slot controllers must exist before
 * the strip builds its views.
 */
#include "creator/AvatarSlots.h"

#include "behaviours/AnimateShowHide.h"
#include "characters/CharacterPartHelper.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarMannequin.h"
#include "creator/AvatarPaletteController.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/AvatarSlotsButtonsView.h"
#include "creator/CharacterItemHelper.h"
#include "creator/UserCreatedCharacterReferences.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "kit/view/GenericKeloResponderView.h"
#include "kit/view/KeloLayoutGroup.h"
#include "kit/view/KeloUITweeningExtensions.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AvatarSlotView, KeloView, _mannequinAnchor, _emptyOutline, _plusSignShowHide, _plusSignSparkles,
         _deleteCharacterPoof, _floopHoleAnchor, _floopHole, _floopHoleCover, _floopHoleFront, _vavavev);
DESCRIBE(AvatarSlotsView, Behaviour, _slotViewTemplate, _scrollView, _slotsButtons);

namespace UI = KeloUITweeningExtensions;

namespace {

AvatarSerializationManager& SlotAvatars() { return AvatarSerializationManager::GetSharedInstance(); }

}  // namespace

// The slot's character is fixed by its position in the references. With too few references this
// throws before any handler is added, which matters because the destructor does not run for a
// half-built object.
AvatarSlotController::AvatarSlotController(AvatarSlotsController& slotsController, int slotIndex)
    : SlotIndex(slotIndex), SlotsController(&slotsController) {
  const List<IDcomponent>& references = UserCreatedCharacterReferences::GetSharedInstance()->References;
  if (!references.HasIndex(slotIndex))
    throw Fault(fmt::format("the creator's slot {} has no character among the references", slotIndex));
  CharacterID = references[slotIndex];
  // Stays empty when nothing is stored for the character, which is what makes the slot count as
  // free.
  FeatureSet = SlotAvatars().GetSaveDataForCharacterID(CharacterID);
  // The handlers are kept as members so that the destructor can hand the same ones to `Remove`.
  // They capture `this`, so a slot must stay at its address; the slots controller holds it through
  // a pointer for that.
  focusHandler_ = [this](int index) { OnFocusedSlotChanged(index); };
  avatarHandler_ = [this](const IDcomponent& id) { OnAvatarChanged(id); };
  slotsController.OnFocusedSlotChanged.Add(focusHandler_);
  SlotAvatars().OnAvatarSaved.Add(avatarHandler_);
  SlotAvatars().OnAvatarRemoved.Add(avatarHandler_);
}

// The slots controller's event is still alive here when that controller is destroyed: it is
// declared before the list of slots, and members are destroyed in reverse order. Keep that order.
AvatarSlotController::~AvatarSlotController() {
  SlotsController->OnFocusedSlotChanged.Remove(focusHandler_);
  SlotAvatars().OnAvatarSaved.Remove(avatarHandler_);
  SlotAvatars().OnAvatarRemoved.Remove(avatarHandler_);
}

void AvatarSlotController::Select(bool forceSelect) { SlotsController->SelectSlot(*this, forceSelect); }

// The slot's own copy of the avatar is not touched here. It empties when the store reports the
// removal and `OnAvatarChanged` reads it again.
void AvatarSlotController::Clear() {
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->DeleteAvatar(CharacterID);
}

// Each slot hears each change of focus, but passes it on only if its own state flips. When the
// focus goes from 3 to 5, slot 3 raises false, slot 5 raises true and the rest stay silent.
void AvatarSlotController::OnFocusedSlotChanged(int index) {
  const bool focus = index == SlotIndex;
  if (focus == HasFocus) return;
  HasFocus = focus;
  OnFocusChanged.Raise(focus);
}

// Serves both saving and removal: reading the store again gives the new avatar or none. The store
// must therefore already be changed when it raises either event.
void AvatarSlotController::OnAvatarChanged(const IDcomponent& characterID) {
  if (characterID != CharacterID) return;
  FeatureSet = SlotAvatars().GetSaveDataForCharacterID(CharacterID);
  OnFeatureSetChanged.Raise(FeatureSet);
}

AvatarSlotsController::AvatarSlotsController() {
  for (int i = 0; i < SlotCount; ++i) _slotControllers.Add(std::make_unique<AvatarSlotController>(*this, i));
  // Comes after the loop, so that slot 0 is already listening and learns that it has the focus.
  // The index starts at -1, so this counts as a change.
  SetFocusedSlot(0);
}

void AvatarSlotsController::SetFocusedSlot(int index) {
  // Every outside index becomes the same -1. Going from -1 to 30 or to -5 is then no change and
  // raises nothing.
  if (index < 0 || index >= SlotCount) index = -1;
  if (index == _focusedSlotIndex) return;
  // Stored before the event is raised, because listeners such as the buttons view ask for
  // `FocusedSlot` while they handle it.
  _focusedSlotIndex = index;
  OnFocusedSlotChanged.Raise(index);
}

AvatarSlotController* AvatarSlotsController::GetSlotController(int index) {
  return _slotControllers.HasIndex(index) ? _slotControllers[index].get() : nullptr;
}

AvatarSlotController* AvatarSlotsController::GetSlotController(const IDcomponent& characterID) {
  for (const auto& slot : _slotControllers) {
    if (slot->CharacterID == characterID) return slot.get();
  }
  return nullptr;
}

// Without `forceSelect`, a tap on a slot at the side only moves the focus there, and a second tap
// opens it. With it, one call does both. Outside the slot screen nothing happens, so a late tap
// cannot start a second transition.
void AvatarSlotsController::SelectSlot(AvatarSlotController& slotController, bool forceSelect) {
  if (!AvatarInterfaceManager::Instance ||
      AvatarInterfaceManager::Instance->GetInterfaceState() != AvatarInterfaceManager::InterfaceState::Slots)
    return;
  if (!slotController.HasFocus) {
    SetFocusedSlot(slotController.SlotIndex);
    if (!forceSelect) return;
  }
  SendToCustomization(slotController);
}

// Uses the interface manager without checking it, as `SelectSlot` has done so. Another caller must
// make sure that it exists.
void AvatarSlotsController::SendToCustomization(AvatarSlotController& slotController) {
  AvatarInterfaceManager::Instance->TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Customization,
                                                               slotController.CharacterID);
  if (ResourcePackageCharacterCreatorUI::IsPresent()) {
    if (const Ref<SoundClip> clip = ResourcePackageCharacterCreatorUI::Instance()->SFX_SlotEnter)
      AudioManager::Play(AudioParams::Create(clip));
  }
}

// Must come before the first frame, which sets up nothing without a controller. The controller is
// held by plain pointer and has to outlive its use by the view.
void AvatarSlotView::Initialize(AvatarSlotController& slotController, Ref<AvatarSlotsView> slotsView) {
  slotController_ = &slotController;
  _slotsView = slotsView;
}

// Brings the sign and its flag to hidden together, without a transition, so that the first
// `SetPlusSignVisible(true)` is seen as a change. It must run before `Listen(true)`, which hooks
// up taps on the sign only if the responder is known.
void AvatarSlotView::SetupPlusSign() {
  _isPlusSignVisible = false;
  if (_plusSignSparkles) _plusSignSparkles->Stop();
  if (!_plusSignShowHide) return;
  _plusSignShowHide->ShouldBeVisible = false;
  _plusSignShowHide->SkipTransition();
  _plusSignResponder = _plusSignShowHide->GetComponent<GenericKeloResponderView>();
}

void AvatarSlotView::OnFirstFrame() {
  KeloView::OnFirstFrame();
  if (!slotController_) return;
  // The slot may have gained its focus and avatar before this view was listening, so both are
  // applied by hand once.
  OnFocusChanged(slotController_->HasFocus);
  RefreshMannequin(slotController_->FeatureSet);
  UpdateScreenPresence();
}

void AvatarSlotView::Tick() {
  KeloView::Tick();
  UpdateScreenPresence();
}

void AvatarSlotView::OnDestroyed() { Listen(false); }

// The box is built from centre and size: a centre at x 5 with width 4 gives 3 to 7. A slot that is
// partly in view counts as on screen. One hidden by `SetVisible` does not, so it gives up its
// mannequin at the next tick.
bool AvatarSlotView::IsOnScreen() const {
  if (!_isVisible || !AvatarInterfaceManager::Instance || !rect) return false;
  const Vec2 size = rect->GetVudizSize();
  const Vec2 center = rect->GetVudizCenter();
  const Rect box{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  return box.Overlaps(AvatarInterfaceManager::Instance->ScreenVudizRect);
}

// Polled every frame, since scrolling moves the slot without telling it; work is done only when
// the answer changes. Anchors, mannequin and listening are switched together, which keeps slots
// out of sight cheap.
void AvatarSlotView::UpdateScreenPresence() {
  if (!slotController_) return;
  const bool onScreen = IsOnScreen();
  if (onScreen == _wasOnScreen) return;
  _wasOnScreen = onScreen;
  for (Ref<Node> anchor : {_mannequinAnchor ? _mannequinAnchor->node() : nullptr, _floopHoleAnchor}) {
    if (anchor) anchor->SetActive(onScreen);
  }
  if (onScreen) {
    // The avatar may have changed while the view was not listening, so the mannequin is dressed
    // from the controller's present copy.
    RefreshMannequin(slotController_->FeatureSet);
  } else {
    RemoveMannequin();
  }
  Listen(onScreen);
}

void AvatarSlotView::Listen(bool on) {
  // The guard keeps a handler from being added twice, and makes the call from `OnDestroyed`
  // harmless when nothing was added. A handler added below needs its counterpart in the other
  // branch.
  if (on == _isListening || !slotController_) return;
  _isListening = on;
  if (on) {
    slotController_->OnFeatureSetChanged.Add(this, &AvatarSlotView::OnFeatureSetChanged);
    slotController_->OnFocusChanged.Add(this, &AvatarSlotView::OnFocusChanged);
    if (_plusSignResponder) _plusSignResponder->OnTouchEnded.Add(this, &AvatarSlotView::OnPlusSignTapped);
  } else {
    slotController_->OnFeatureSetChanged.Remove(this, &AvatarSlotView::OnFeatureSetChanged);
    slotController_->OnFocusChanged.Remove(this, &AvatarSlotView::OnFocusChanged);
    if (_plusSignResponder) _plusSignResponder->OnTouchEnded.Remove(this, &AvatarSlotView::OnPlusSignTapped);
  }
}

// A mannequin already in place is dressed again instead of being exchanged. When none can be had,
// the slot shows neither mannequin nor outline, because the outline follows the avatar and not the
// mannequin.
void AvatarSlotView::RefreshMannequin(const std::optional<AvatarFeatureSet>& featureSet) {
  if (featureSet) {
    if (!_mannequin) AddMannequin();
    if (_mannequin) ApplyFeatureSet(*featureSet);
  } else {
    RemoveMannequin();
  }
  if (_emptyOutline) _emptyOutline->node()->SetActive(!featureSet);
  AvatarInterfaceManager::RecalculateDepthThickness(node());
}

// Leaves `_mannequin` null when there is no interface, anchor or pool template, so callers check
// it afterwards. Whatever is changed on the mannequin here must be undone in `RemoveMannequin`, as
// its next user may be a palette button.
void AvatarSlotView::AddMannequin() {
  if (!AvatarInterfaceManager::Instance || !_mannequinAnchor) return;
  if (!AvatarInterfaceManager::Instance->MannequinPool.HasTemplate()) return;
  _mannequin = AvatarInterfaceManager::Instance->MannequinPool.AcquireObject(_mannequinAnchor->node());
  _mannequin->DepthSorting.AttachToParentDepthSorter(_mannequinAnchor->node());
  _mannequin->node()->SetLocalPosition({});
  _mannequin->ScaleTransform->SetLocalScale({MannequinScale, MannequinScale, 1});
  MaskMannequin(true);
}

// Undoes the slot's scale, items and masking before the mannequin goes back to the pool. The
// pointer is cleared last, since `MaskMannequin` does nothing without it.
void AvatarSlotView::RemoveMannequin() {
  if (!_mannequin) return;
  _mannequin->ScaleTransform->SetLocalScale(Vec3(1));
  if (_mannequin->ItemHelper) _mannequin->ItemHelper->ReturnItems();
  MaskMannequin(false);
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->MannequinPool.RecycleObject(_mannequin);
  _mannequin = nullptr;
}

// Takes the avatar by value: the overrides are worked into this copy, and the slot controller's
// stays as stored. `_mannequin` must be set.
void AvatarSlotView::ApplyFeatureSet(AvatarFeatureSet featureSet) {
  featureSet.ApplyCurrentOverrides();
  _mannequin->Dress(featureSet.CharacterFeatureSet);
  MaskMannequin(true);  // The hat and the mask may be new.
  _mannequin->ScheduleRefreshDepthSorting();
}

// The header states the bit as a plain number. This stops the build if the palette's layer is
// changed without it.
static_assert(AvatarSlotView::MannequinStencilReadMask == AvatarPaletteController::CONTAINER_STENCIL_LAYER);

void AvatarSlotView::MaskMannequin(bool masked) {
  if (!_mannequin) return;
  // The pool's mannequins serve the palette's buttons too, which leave them unmasked, at the reference of 1.
  const int reference = masked ? MannequinStencilReference : 1;
  // With mask 128 and reference 0, a pixel holding 3 reads as 0 and is drawn, while one holding
  // 131 reads as 128 and is left out. A mask of 255 compares all eight bits again.
  const int readMask = masked ? MannequinStencilReadMask : 255;
  if (_mannequin->ItemHelper) _mannequin->ItemHelper->UpdateMasking(masked, reference);
  // Inactive shapes are included, so that a part switched on later does not appear with the
  // masking of the mannequin's previous place.
  for (Ref<SvgMeshInterface> shape :
       _mannequin->node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive)) {
    shape->isMasked = masked;
    shape->UpdateLightShader(!shape->isUnlit);
    shape->SetStencilReference(reference);
    shape->SetStencilReadMask(readMask);
  }
}

// The hole opens before the mannequin rises and closes only once it has sunk, so the mannequin is
// not seen moving through a closed floor. The old tween is killed first; otherwise a sinking one
// could close the hole under a mannequin that has just regained the focus.
void AvatarSlotView::OnFocusChanged(bool hasFocus) {
  _mannequinTween.Kill();
  if (hasFocus) SetFloopHoleVisible(true);
  if (!_mannequinAnchor) return;
  _mannequinTween =
      UI::DOMoveY(_mannequinAnchor, hasFocus ? FocusPosition : 0, ShowHideMannequinDuration).SetEase(Ease::InOutQuad);
  if (!hasFocus) _mannequinTween.OnComplete([view = Ref<AvatarSlotView>(this)] { view->SetFloopHoleVisible(false); });
}

void AvatarSlotView::SetFloopHoleVisible(bool visible) {
  for (Ref<Node> part : {_vavavev, _floopHole, _floopHoleCover, _floopHoleFront}) {
    if (part) part->SetActive(visible);
  }
  if (visible) AvatarInterfaceManager::RecalculateDepthThickness(node());
}

// Called for every slot at each scroll step, so a repeated state must return early, or the
// sparkles would restart all the time. `instantly` skips the sign's transition; the sparkles' node
// is switched at once either way.
void AvatarSlotView::SetPlusSignVisible(bool visible, bool instantly) {
  if (visible == _isPlusSignVisible) return;
  _isPlusSignVisible = visible;
  if (_plusSignShowHide) {
    _plusSignShowHide->ShouldBeVisible = visible;
    if (instantly) _plusSignShowHide->SkipTransition();
  }
  if (!_plusSignSparkles) return;
  if (visible) {
    _plusSignSparkles->node()->SetActive(true);
    _plusSignSparkles->Play();
  } else {
    _plusSignSparkles->Stop();
    _plusSignSparkles->node()->SetActive(false);
  }
}

// Switches the anchors without waiting for the next tick. `IsOnScreen` reads the flag too, so that
// tick then settles the mannequin and the listening.
void AvatarSlotView::SetVisible(bool visible) {
  if (visible == _isVisible) return;
  _isVisible = visible;
  if (_mannequinAnchor) _mannequinAnchor->node()->SetActive(visible);
  if (_floopHoleAnchor) _floopHoleAnchor->SetActive(visible);
  if (visible) AvatarInterfaceManager::RecalculateDepthThickness(node());
  if (slotController_) RefreshMannequin(slotController_->FeatureSet);
}

float AvatarSlotView::Width() const { return rect ? rect->GetWidth() : 0; }

Vec2 AvatarSlotView::AvatarPosition() const {
  return _mannequinAnchor ? XY(_mannequinAnchor->node()->Position()) : XY(node()->Position());
}

void AvatarSlotView::OnPlusSignTapped(const KeloInternalTouch& /*touch*/) {
  // The sign can stand on a slot beside the middle, and one tap on it is enough to open that slot.
  if (slotController_) slotController_->Select(true);
}

// The view accepts touches anywhere on it, so the tap is checked against the mannequin's area
// here, after conversion from screen to world coordinates.
void AvatarSlotView::TouchEnded(const KeloInternalTouch& touch) {
  if (!slotController_ || !_mannequinAnchor || !_mannequinAnchor->rect) return;
  const Vec3 at = Camera::Main()->ScreenToWorld(touch.screenPositionData.currentPosition);
  if (_mannequinAnchor->rect->Contains(XY(at))) slotController_->Select(false);
}

void AvatarSlotView::OnFeatureSetChanged(const std::optional<AvatarFeatureSet>& featureSet) {
  RefreshMannequin(featureSet);
  // The poof is for the focused slot that has just become empty. Stopping first lets it start over
  // if the last one is still running.
  if (slotController_->HasFocus && !featureSet && _deleteCharacterPoof) {
    _deleteCharacterPoof->Stop();
    _deleteCharacterPoof->Play();
    AvatarInterfaceManager::RecalculateDepthThickness(node());
  }
}

void AvatarSlotsView::OnCreate() {
  SlotsController = &AvatarInterfaceManager::Instance->GetSlotsController();
  if (_slotsButtons) _slotsButtons->Initialize(*SlotsController);
  _slotWidth = _slotViewTemplate ? _slotViewTemplate->Width() : 1;
  const Ref<KeloView> content = _scrollView ? _scrollView->GetContentView() : nullptr;
  if (content) {
    if (const Ref<KeloLayoutGroup> layout = content->node()->GetComponent<KeloLayoutGroup>()) {
      // Lets the first and the last slot reach the middle: with an interface 20 wide and slots 6
      // wide, each side gets 7.
      const float padding = (AvatarInterfaceManager::Instance->InterfaceRect.width - _slotWidth) / 2;
      layout->paddingLeft = layout->paddingRight = padding;
    }
    for (int i = 0; i < SlotsController->SlotCount; ++i) {
      const Ref<AvatarSlotView> view = Instantiate(_slotViewTemplate, content->node());
      view->node()->Name = fmt::format("Slot{}", i);
      view->node()->SetActive(true);
      view->Initialize(*SlotsController->GetSlotController(i), this);
      view->SetupPlusSign();
      _slotViews.Add(view);
    }
    content->UpdateHierarchy();
  }
  // One page is one slot wide, so page numbers can be used as slot indices throughout.
  if (_scrollView) _scrollView->SetPageSize(_slotWidth);
  UpdatePlusSignPlacement();
  SlotAvatars().OnAvatarSaved.Add(this, &AvatarSlotsView::OnAvatarChanged);
  SlotAvatars().OnAvatarRemoved.Add(this, &AvatarSlotsView::OnAvatarChanged);
  SlotsController->OnFocusedSlotChanged.Add(this, &AvatarSlotsView::OnFocusedSlotChanged);
  if (_scrollView) _scrollView->AddListener(this);
}

// The store is shared and goes on after the strip, so it must not keep handlers to it.
void AvatarSlotsView::OnDestroyed() {
  SlotAvatars().OnAvatarSaved.Remove(this, &AvatarSlotsView::OnAvatarChanged);
  SlotAvatars().OnAvatarRemoved.Remove(this, &AvatarSlotsView::OnAvatarChanged);
}

// Dragging past either end can give a page outside the strip; with 30 slots, -1 becomes 0 and 31
// becomes 29.
int AvatarSlotsView::ClosestSlot(bool adjustForSpeed) const {
  return _scrollView ? std::clamp(_scrollView->GetClosestPage(adjustForSpeed), 0, SlotsController->SlotCount - 1) : 0;
}

void AvatarSlotsView::OnScrollPerformed(Vec2 movement) {
  // Movement is summed with its sign, so a finger that goes 0.4 one way and 0.3 back has moved the
  // strip by 0.1 and does not break the focus.
  _userScrollMovement += movement.x;
  UpdatePlusSignPlacement();
}

void AvatarSlotsView::Tick() { UpdateFocus(); }

// A drag beyond `BreakFocusDistance` drops the focus, and a strip at rest or snapping gives it to
// the nearest slot. In between, as in a short drag or a free glide, the focus stays as it was.
void AvatarSlotsView::UpdateFocus() {
  if (!_scrollView || !SlotsController) return;
  const bool scrolling = _scrollView->IsUserScrolling();
  if (scrolling && !_isUserScrolling) _userScrollMovement = 0;
  _isUserScrolling = scrolling;
  int focus = _focusedSlotIndex;
  if (scrolling && std::abs(_userScrollMovement) > BreakFocusDistance) {
    focus = -1;
  } else if (_scrollView->IsIdle() || _scrollView->IsSnapping()) {
    focus = ClosestSlot(true);
  }
  if (focus == _focusedSlotIndex) return;
  // Set before the controller is told, so that `OnFocusedSlotChanged` finds the same index and
  // does not scroll a strip that the child is moving.
  _focusedSlotIndex = focus;
  SlotsController->SetFocusedSlot(focus);
}

void AvatarSlotsView::OnFocusedSlotChanged(int index) {
  if (index < 0 || index >= SlotsController->SlotCount) return;
  // A different index means that the focus was set elsewhere, such as by a tap, and the strip has
  // to follow.
  if (index != _focusedSlotIndex) {
    _focusedSlotIndex = index;
    if (_scrollView) _scrollView->ScrollToPage(index, true);
  }
  UpdatePlusSignPlacement();
}

void AvatarSlotsView::UpdatePlusSignPlacement() {
  const bool onSlots = AvatarInterfaceManager::Instance && AvatarInterfaceManager::Instance->GetInterfaceState() ==
                                                               AvatarInterfaceManager::InterfaceState::Slots;
  if (!onSlots) {
    for (Ref<AvatarSlotView> view : _slotViews) view->SetPlusSignVisible(false, false);
    return;
  }
  const int center = ClosestSlot(false);
  // Shows the sign on the nearest empty slot in each direction. With 3, 6 and 7 empty around a
  // centre of 5, slots 3 and 6 get it. An empty centre is found first by both walks, so it alone
  // has the sign.
  auto walk = [&](int from, int to, int step) {
    bool found = false;
    for (int i = from; i != to; i += step) {
      const bool empty = !_slotViews[i]->SlotController()->IsOccupied();
      _slotViews[i]->SetPlusSignVisible(empty && !found, false);
      found = found || empty;
    }
  };
  if (_slotViews.Empty()) return;
  walk(center, -1, -1);
  walk(center, _slotViews.Count(), 1);
}

void AvatarSlotsView::SetVisible(bool visible) {
  if (visible == _isVisible) return;
  _isVisible = visible;
  node()->SetActive(visible);
  // The views hang from the interface's root view, wherever this node is.
  if (_scrollView) _scrollView->node()->SetActive(visible);
  if (visible) AvatarInterfaceManager::RecalculateDepthThickness(node());
}

// An unknown character moves nothing and gives a zero position. Otherwise the scroll view is
// driven from here until `ContractSlot` has finished, so the two calls belong together.
Vec2 AvatarSlotsView::ExpandSlot(const IDcomponent& characterID, float duration) {
  const AvatarSlotController* slot = SlotsController->GetSlotController(characterID);
  const Ref<AvatarSlotView> view = slot ? GetSlotView(slot->SlotIndex) : nullptr;
  if (!view) return {};
  const Rect& screen = AvatarInterfaceManager::Instance->ScreenVudizRect;
  _scrollView->SetExternallyDriven(true);
  const Ref<KeloView> content = _scrollView->GetContentView();
  // The slot widens to the right, so the strip moves further left by half the growth to keep it
  // centred. With slots 6 wide, index 2 and a screen of 20, that is -(12 + 7) = -19.
  UI::DOMoveX(content, -(_slotWidth * slot->SlotIndex + (screen.width - _slotWidth) / 2), duration);
  UI::DOResizeX(view, screen.width, duration);
  view->SetPlusSignVisible(false, true);
  view->SetVisible(false);
  return view->AvatarPosition();
}

Vec2 AvatarSlotsView::ContractSlot(const IDcomponent& characterID, float duration) {
  const AvatarSlotController* slot = SlotsController->GetSlotController(characterID);
  const Ref<AvatarSlotView> view = slot ? GetSlotView(slot->SlotIndex) : nullptr;
  if (!view) return {};
  const Ref<KeloView> content = _scrollView->GetContentView();
  UI::DOMoveX(content, -(_slotWidth * slot->SlotIndex), duration);
  // Scrolling and the slot's mannequin come back only when the slot has its old width; earlier,
  // the scroll view would work with a strip still in motion.
  UI::DOResizeX(view, _slotWidth, duration).OnComplete([strip = Ref<AvatarSlotsView>(this), view] {
    strip->_scrollView->SetExternallyDriven(false);
    view->SetVisible(true);
  });
  const Rect& safe = AvatarInterfaceManager::Instance->InterfaceRect;
  // The slot is still wide and moving, so its present x is of no use. The middle of the interface
  // is where it will come to rest.
  const Vec2 at{safe.x + safe.width / 2, view->AvatarPosition().y};
  UpdatePlusSignPlacement();
  return at;
}
