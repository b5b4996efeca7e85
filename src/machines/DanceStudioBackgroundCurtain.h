#pragma once

#include "tappables/EffectObject.h"

/// A studio's backdrop curtain with three backgrounds behind it: a button chooses one, and the curtain comes down,
/// the background changes behind it, and it goes up again.
class DanceStudioBackgroundCurtain : public EffectObject {
 public:
  List<Ref<ComponentContainer>> Backgrounds;  ///< Exactly one is shown after a change.
  Ref<EffectObject> BackgroundButton1, BackgroundButton2, BackgroundButton3;

  void SelectBackground1() { Select(0); }
  void SelectBackground2() { Select(1); }
  void SelectBackground3() { Select(2); }
  void ChangeBackground();

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Select(int index);
  void ShowBackground(int index);
  void ChangeAndMoveBack();

  int changeToBackgroundIndex = -1;
  int currentBackgroundIndex = 0;
};
