#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;
class EffectObject;
class TouchInputParser;
struct VTouch;

/// A shop display of emoji buttons: the right ones tapped in order, quickly enough, make every face in the mall look
/// surprised and bring out the display's shelves.
class MallDisplayPuzzle : public Behaviour {
 public:
  /// One emoji button: frame 0 of its animation is up, frame 1 pressed.
  class EmojiButton : public Object {
   public:
    Ref<Node> button;  ///< Has a touch parser, and an animator on it or below it.
    int index = 0;     ///< The number it reports.
    PlayRandomClip buttonSound;

    void OnActivate(Ref<MallDisplayPuzzle> owner);
    void OnDeactivate();
    void OnPick(const VTouch& touch, bool inside);
    void OnRelease(const VTouch& touch, bool inside);
    void SetLocked(bool locked);
    Ref<MeshAnimator> GetAnimator() const { return animator; }
    void OnEditorValidate() const;

   private:
    Ref<MallDisplayPuzzle> owner;
    Ref<TouchInputParser> touchInputParser;
    Ref<MeshAnimator> animator;
  };

  static constexpr float kSurprisedSeconds = 2;
  static constexpr float kFlashSeconds = 0.1f;
  static constexpr Vec3 kHiddenSurfaces = {500, 500, 0};

  List<Ref<EffectObject>> movers;  ///< The first one's return hides the surfaces.
  List<EmojiButton> buttons;
  Ref<EffectObject> buttonReset;  ///< Its stateless tappable.
  PlayRandomClip onFinishedSound;
  List<int> buttonCombination;  ///< Button numbers; for the flash, positions in `buttons`.
  float timeLimit = 2;          ///< Seconds for the whole combination, from its first right tap.
  Ref<ComponentContainer> surfacesParentObject;

  int currentCombinationIndex = 0;
  float combinationTimer = 0;  ///< Seconds left; 0 while none runs.

  void OnButtonTap(int index);
  void OnButtonResetTap();
  void SetButtonsTouchLocked(bool locked);
  void ShowSurfaces();
  void HideSurfaces();
  static Routine AnimateButton(Ref<MeshAnimator> animator, float delay);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnEditorValidate() override;

 private:
  void Tick() override;
  void Solve();
  void SwitchMovers(bool on);
};
