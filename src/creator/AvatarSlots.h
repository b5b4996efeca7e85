#pragma once

#include <optional>

#include "creator/AvatarFeatureSet.h"
#include "engine/animation/Tween.h"
#include "kit/view/KeloScrollView.h"

class AnimateShowHide;
class AvatarMannequin;
class AvatarSlotsButtonsView;
class AvatarSlotsController;
class GenericKeloResponderView;
class SvgMeshInterface;
namespace engine {
class ParticleSystem;
}

/// One of the creator's slots: its fixed character, and that character's avatar when one is stored.
class AvatarSlotController {
 public:
  using FocusChangedHandler = Event<bool>;
  /// With the slot's avatar, or none once its character was deleted.
  using FeatureSetChangedHandler = Event<const std::optional<AvatarFeatureSet>&>;

  FocusChangedHandler OnFocusChanged;
  FeatureSetChangedHandler OnFeatureSetChanged;

  IDcomponent CharacterID;
  int SlotIndex = 0;
  bool HasFocus = false;
  std::optional<AvatarFeatureSet> FeatureSet;
  AvatarSlotsController* SlotsController = nullptr;

  AvatarSlotController(AvatarSlotsController& slotsController, int slotIndex);
  ~AvatarSlotController();
  AvatarSlotController(const AvatarSlotController&) = delete;

  void Select(bool forceSelect);
  void Clear();
  bool IsOccupied() const { return FeatureSet.has_value(); }

 private:
  void OnFocusedSlotChanged(int index);
  void OnAvatarChanged(const IDcomponent& characterID);

  Action<int> focusHandler_;
  Action<const IDcomponent&> avatarHandler_;
};

/// The thirty slots, and which of them has the focus.
class AvatarSlotsController {
 public:
  static constexpr int SlotCountFull = 30;

  /// With the focused slot's index, -1 for none.
  using FocusedSlotChanged = Event<int>;

  FocusedSlotChanged OnFocusedSlotChanged;
  int SlotCount = SlotCountFull;

  AvatarSlotsController();

  /// An index outside the slots takes the focus away.
  void SetFocusedSlot(int index);
  int FocusedSlotIndex() const { return _focusedSlotIndex; }
  AvatarSlotController* FocusedSlot() { return GetSlotController(_focusedSlotIndex); }
  AvatarSlotController* GetSlotController(int index);
  AvatarSlotController* GetSlotController(const IDcomponent& characterID);
  /// On the slot screen only: an unfocused slot comes to the middle first, unless `forceSelect`.
  void SelectSlot(AvatarSlotController& slotController, bool forceSelect);
  void SendToCustomization(AvatarSlotController& slotController);

 private:
  List<std::unique_ptr<AvatarSlotController>> _slotControllers;
  int _focusedSlotIndex = -1;
};

class AvatarSlotsView;

/// A slot on the strip: its character on a mannequin, raised over the hole while it has the focus, or an empty
/// outline with a plus sign.
class AvatarSlotView : public KeloView, public IKeloResponder {
 public:
  static constexpr float MannequinScale = 1.54f;
  static constexpr float ShowHideMannequinDuration = 0.25f;  ///< Seconds.
  static constexpr float FocusPosition = 2.18f;
  /// A slot's character is drawn wherever the palette's mask has not marked the palette's area. Only that bit is
  /// read: the palette's buttons write their own masks into the others, wherever they pass while the palette slides
  /// in or out, and they must cut no holes into the characters on the strip.
  static constexpr int MannequinStencilReference = 0;
  static constexpr int MannequinStencilReadMask = 128;

  Ref<KeloView> _mannequinAnchor;
  Ref<SvgMeshInterface> _emptyOutline;
  Ref<AnimateShowHide> _plusSignShowHide;
  Ref<ParticleSystem> _plusSignSparkles;
  Ref<ParticleSystem> _deleteCharacterPoof;
  Ref<Node> _floopHoleAnchor, _floopHole, _floopHoleCover, _floopHoleFront, _vavavev;

  void Initialize(AvatarSlotController& slotController, Ref<AvatarSlotsView> slotsView);
  void SetupPlusSign();
  void SetVisible(bool visible);
  void SetPlusSignVisible(bool visible, bool instantly);
  bool IsPlusSignVisible() const { return _isPlusSignVisible; }
  void SetFloopHoleVisible(bool visible);
  void RefreshMannequin(const std::optional<AvatarFeatureSet>& featureSet);
  float Width() const;
  Vec2 AvatarPosition() const;
  AvatarSlotController* SlotController() const { return slotController_; }
  Ref<AvatarMannequin> Mannequin() const { return _mannequin; }

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Tap; }
  bool WantsTouch(Vec3) override { return true; }
  void TouchEnded(const KeloInternalTouch& touch) override;

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  bool IsOnScreen() const;
  void UpdateScreenPresence();
  void Listen(bool on);
  void AddMannequin();
  void RemoveMannequin();
  /// Every shape of the mannequin, its hat and its mask included, masked as a slot's character or as before.
  void MaskMannequin(bool masked);
  void ApplyFeatureSet(AvatarFeatureSet featureSet);
  void OnFocusChanged(bool hasFocus);
  void OnFeatureSetChanged(const std::optional<AvatarFeatureSet>& featureSet);
  void OnPlusSignTapped(const KeloInternalTouch& touch);

  AvatarSlotController* slotController_ = nullptr;
  Ref<AvatarSlotsView> _slotsView;
  Ref<GenericKeloResponderView> _plusSignResponder;
  Ref<AvatarMannequin> _mannequin;
  Tween _mannequinTween;
  bool _isListening = false, _isVisible = true, _wasOnScreen = false, _isPlusSignVisible = false;
};

/// The strip of slots that the child swipes through; the slot in the middle has the focus.
class AvatarSlotsView : public Behaviour, public IKeloScrollListener {
 public:
  static constexpr float BreakFocusDistance = 0.5f;

  Ref<AvatarSlotView> _slotViewTemplate;
  Ref<KeloScrollView> _scrollView;
  Ref<AvatarSlotsButtonsView> _slotsButtons;

  AvatarSlotsController* SlotsController = nullptr;
  Ref<AvatarSlotsButtonsView> SlotsButtons() const { return _slotsButtons; }
  void SetVisible(bool visible);
  /// The slot widens to the whole screen on the way into customisation; gives where its mannequin stands.
  Vec2 ExpandSlot(const IDcomponent& characterID, float duration);
  Vec2 ContractSlot(const IDcomponent& characterID, float duration);
  Ref<AvatarSlotView> GetSlotView(int index) const { return _slotViews.HasIndex(index) ? _slotViews[index] : nullptr; }
  void UpdatePlusSignPlacement();

  void OnScrollPerformed(Vec2 movement) override;

 protected:
  void OnCreate() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  /// The strip's focus follows the finger: it is lost as soon as the strip is dragged aside, and the slot where the
  /// strip comes to rest takes it.
  void UpdateFocus();
  void OnFocusedSlotChanged(int index);
  void OnAvatarChanged(const IDcomponent& /*characterID*/) { UpdatePlusSignPlacement(); }
  int ClosestSlot(bool adjustForSpeed) const;

  List<Ref<AvatarSlotView>> _slotViews;
  int _focusedSlotIndex = -1;
  bool _isUserScrolling = false;
  float _userScrollMovement = 0;
  bool _isVisible = true;
  float _slotWidth = 1;
};
