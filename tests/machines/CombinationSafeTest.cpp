/*
 * Checks a safe whose wheels must match a combination, and a row of animators that shows a number
 * digit by digit. Both fixtures fill in the component on a sleeping node and wake it afterwards,
 * and their Shows methods turn the state into one string to compare. The safe is worked through
 * its wheels' pick and release events or through its save record; the display through Animate,
 * after OnEditorValidate has dealt with the places.
 */
#include "machines/NumberAnimationController.h"
#include "machines/NumberCombinationSafe.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A safe of three wheels that opens at 2, 0, 1, with a drawing of its own for each digit, locked and unlocked.
class CombinationSafe : public Yard {
 protected:
  CombinationSafe() {
    UseDrawings({Svg("wheel", "<g id='frame-0'>" + Square("") + "</g><g id='frame-1'>" + Square("") + "</g>")});
    const Ref<Node> node = Asleep("Safe");
    const auto effect = [&](const std::string& name, bool on) {
      return Node::Create(name, node)->AddComponent<EffectObject>([&](EffectObject& made) {
        made.Tappable.Enabled = true;
        made.Tappable.State = TappableObject::StateOf(on);
      });
    };
    lock = effect("Lock", true);
    door = effect("Door", false);
    const Ref<Node> inside = Node::Create("Contents", node);
    contents = inside->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = AreaOn(inside, {-1, 0}, {2, 2});
    });
    safe = node->AddComponent<NumberCombinationSafe>([&](NumberCombinationSafe& made) {
      // Each digit gets two assets of its own, for the locked and the unlocked safe. All are made
      // of the same two drawings, so Shows can tell them apart only by reference.
      for (auto& digit : made.numberAnimations) digit = {Wheel(), Wheel()};
      for (const int unlock : {2, 0, 1}) {
        // The name uses the count before the new entry is added, so the wheels are Wheel0 to
        // Wheel2, in the order of the combination.
        const Ref<Node> wheel = Node::Create(fmt::format("Wheel{}", made.buttons.Count()), node);
        wheel->AddComponent<TouchInputParser>();
        AddAnimator(wheel, {});
        made.buttons.Add({});
        made.buttons.Last().button = wheel;
        made.buttons.Last().unlockNumber = unlock;
      }
      made.doorLock = lock;
      made.door = door;
      made.contents = contents;
    });
    node->SetActive(true);
    Frame::Step();
  }

  static Ref<MeshAnimationAsset> Wheel() {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    animation->frameReferences = {Drawing("wheel#0"), Drawing("wheel#1")};
    return animation;
  }

  // A tap is a pick and a release; `inside` tells whether the finger was still on the wheel when
  // it lifted. The half second gives the safe time to react before the next tap.
  void Tap(int button, bool inside = true) {
    const Ref<TouchInputParser> parser = safe->buttons[button].button->GetComponent<TouchInputParser>();
    parser->OnPick.Raise(VTouch(), true);
    parser->OnRelease.Raise(VTouch(), inside);
    Frame::StepSeconds(0.5f);
  }

  /// "open", "locked" or what is amiss, and each wheel's digit.
  std::string Shows() const {
    // Open and locked are each a full set of conditions, with the contents at height 0 or moved to
    // 100. A state that meets only part of a set reads as "between" and fails the comparison.
    const bool open =
        !lock->node()->IsActiveSelf() && door->node()->IsActiveSelf() && contents->transform()->LocalPosition().y == 0;
    const bool locked = lock->node()->IsActiveSelf() && !door->node()->IsActiveSelf() &&
                        contents->transform()->LocalPosition().y == 100 && lock->Tappable.IsOn();
    std::string shows = open ? "open" : locked ? "locked" : "between";
    for (const auto& button : safe->buttons) {
      const Ref<MeshAnimator> wheel = button.button->GetComponent<MeshAnimator>();
      const auto& drawings = safe->numberAnimations[button.GetSelectedNumber()];
      const bool right = wheel->Animation() == drawings.AnimationUnlocked;
      // The suffix is "u" for the unlocked drawing, nothing for the locked one and "?" for one
      // that belongs to another digit or to none, so a wheel left on an old drawing shows up.
      shows += fmt::format(" {}{}", button.GetSelectedNumber(),
                           right                                            ? "u"
                           : wheel->Animation() == drawings.AnimationLocked ? ""
                                                                            : "?");
    }
    return shows;
  }

  Ref<EffectObject> lock, door;
  Ref<ComponentContainer> contents;
  Ref<NumberCombinationSafe> safe;
};

TEST_F(CombinationSafe, OpensOnTheTapThatCompletesItsCombinationAndEveryDigitChangesItsDrawing) {
  EXPECT_EQ(Shows(), "locked 0 0 0");
  Tap(0);
  Tap(2);
  EXPECT_EQ(Shows(), "locked 1 0 1");
  Tap(0, false);
  EXPECT_EQ(Shows(), "locked 1 0 1") << "a finger slid off turns nothing";
  Tap(0);
  EXPECT_EQ(Shows(), "open 2u 0u 1u");

  door->Tappable.TurnOn();
  Tap(1);
  EXPECT_EQ(Shows(), "locked 2 1 1");
  EXPECT_FALSE(door->Tappable.IsOn()) << "the open door was shut first";
  // The middle wheel is at 1; nine more taps take it up to 9 and round to 0, which completes 2, 0,
  // 1 again.
  for (int tap = 0; tap < 9; ++tap) Tap(1);
  EXPECT_EQ(Shows(), "open 2u 0u 1u") << "the tenth tap is back at the start";
}

TEST_F(CombinationSafe, ItsRecordRestoresTheDigitsAndReadsAMissingOrStrangeOneAsZero) {
  Tap(0);
  Tap(0);
  Tap(2);
  const auto record =
      safe->ConstructSerializableObject().As<NumberCombinationSafe::SerializableNumberCombinationSafe>();
  record->MyCC = safe;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  EXPECT_EQ(record->numbers, (List<int32_t>{2, 0, 1}));

  const struct {
    List<int32_t> numbers;
    std::string shows;
  } kCases[] = {
      {{2, 0, 1}, "open 2u 0u 1u"},
      {{5, 12, -3}, "locked 5 0 0"},
      {{2}, "locked 2 0 0"},
      {{2, 0, 1, 7}, "open 2u 0u 1u"},
  };
  // Numbers outside 0 to 9 and missing ones load as 0, and a fourth is ignored: 5, 12, -3 gives 5
  // 0 0. The safe opens or locks by the loaded digits, without a tap.
  for (const auto& c : kCases) {
    record->numbers = c.numbers;
    record->Load();
    Frame::Step();
    EXPECT_EQ(Shows(), c.shows) << c.numbers.Count();
  }
}

/// A row of digit drawings showing a number, the ones first.
class NumberDisplay : public Yard {
 protected:
  Ref<NumberAnimationController> MakeDisplay(int digits) {
    const Ref<MeshAnimationAsset> drawings = MakeSquaresAnimation(10, "digit");
    const Ref<Node> node = Asleep("Display");
    const Ref<NumberAnimationController> display =
        node->AddComponent<NumberAnimationController>([&](NumberAnimationController& made) {
          for (int i = 0; i < digits; ++i) {
            made.digitAnimators.Add({});
            made.digitAnimators.Last().Animator = AddAnimator(Node::Create(fmt::format("Digit{}", i), node), drawings);
          }
        });
    // Needed before Animate: it fills in Digit, DigitPlace and NextDigitPlace from the position in
    // the row.
    display->OnEditorValidate();
    node->SetActive(true);
    return display;
  }

  static std::string Shows(Ref<NumberAnimationController> display) {
    std::string shows;
    // Each digit goes in front of those before it, because the list begins with the ones.
    for (const auto& digit : display->digitAnimators) shows = fmt::format("{}", digit.Animator->CurrentIndex()) + shows;
    return shows;
  }
};

TEST_F(NumberDisplay, EachAnimatorShowsItsOwnPlaceAndTheHighestKeepsOnlyItsDigit) {
  const Ref<NumberAnimationController> four = MakeDisplay(4);
  EXPECT_EQ(four->digitAnimators[2].Digit, NumberAnimationController::Digits::Hundreds);
  EXPECT_EQ(four->digitAnimators[2].DigitPlace, 100);
  EXPECT_EQ(four->digitAnimators[2].NextDigitPlace, 1000);
  // The hundreds come out as 4071 % 1000 / 100 = 0. In the row of two below, the tens are 4071 %
  // 100 / 10 = 7 and not 407, so the higher digits are simply left out.
  four->Animate(4071);
  EXPECT_EQ(Shows(four), "4071");

  const Ref<NumberAnimationController> two = MakeDisplay(2);
  two->Animate(4071);
  EXPECT_EQ(Shows(two), "71");
}

TEST_F(NumberDisplay, ARowLongerThanItsPlacesKeepsWhatWasAuthored) {
  LogCapture log;
  const Ref<NumberAnimationController> seven = MakeDisplay(7);
  EXPECT_TRUE(log.Contains("More digits were added than there was support for!"));
  EXPECT_EQ(seven->digitAnimators[0].Digit, NumberAnimationController::Digits::None);
  // Seven animators are too many for places to be handed out. This one, leftmost in the text, gets
  // 4071 / 1000 = 4, and the other six show 0.
  seven->digitAnimators[6].DigitPlace = 1000;
  seven->digitAnimators[6].NextDigitPlace = 0;  // The whole number, in thousands.
  seven->Animate(4071);
  EXPECT_EQ(Shows(seven), "4000000");
}

}  // namespace
