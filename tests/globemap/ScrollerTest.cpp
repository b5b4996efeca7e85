/*
 * Plays fingers on the map's scroller and checks how a drag, a swipe and a fling end. Picks, moves
 * and releases are passed straight to the scroller, and the frames stepped between them let it
 * follow the finger and measure its speed. The state right after a release tells which way the
 * strip goes on: a quick short swipe goes to the neighbouring district, while other drags are
 * released to run out. Further tests cover the handover between fingers, the speed limit, the
 * start and end events and the hint for new players.
 */
#include "engine/storage/Preferences.h"
#include "tests/globemap/GlobeMap.h"

namespace {

class Scroller : public GlobeMap {
 protected:
  // Every test starts on a map of four districts, and one that needs another number opens the map
  // again.
  Scroller() { Open(4); }

  /// A finger comes down at `fromX`, slides to `toX` in `seconds`, and lifts at once.
  void Swipe(float fromX, float toX, float seconds) const {
    scroller->OnPick(Finger(1, fromX, TouchPhase::Began), true);
    // At least one frame is used, so a very short swipe still moves and the division below is
    // never by zero.
    const int frames = std::max(1, static_cast<int>(seconds * Time::kFramesPerSecond));
    for (int i = 1; i <= frames; i++) {
      scroller->OnMove(Finger(1, Lerp(fromX, toX, static_cast<float>(i) / frames)), true);
      Frame::Step();
    }
    // The finger lifts right after the last moving frame. A pause here would let the swipe's speed
    // die down before the release is judged.
    scroller->OnRelease(Finger(1, toX, TouchPhase::Ended), true);
  }

  void SettleDown() const {
    // The limit of 600 frames keeps a strip that never rests from hanging the test, and the checks
    // that follow then fail instead.
    for (int i = 0; i < 600 && !scroller->IsIdle(); i++) Frame::Step();
  }
};

}  // namespace

TEST_F(Scroller, AQuickShortSwipeMovesExactlyOneDistrictAndALongerOneFlings) {
  struct Case {
    float length, seconds;
    GlobeMapScroller::State released;
  };
  // 5 units in 0.2 seconds is a swipe in either direction. 14 units is too long for one and 0.6
  // seconds too slow, so both of those are plain releases.
  for (const Case& c :
       {Case{-5, 0.2f, GlobeMapScroller::State::SwipeToNext}, Case{5, 0.2f, GlobeMapScroller::State::SwipeToNext},
        Case{-14, 0.2f, GlobeMapScroller::State::Released}, Case{-5, 0.6f, GlobeMapScroller::State::Released}}) {
    // Starting from district 1 leaves a neighbour on either side without wrapping round: a swipe
    // to the left ends on 2 and one to the right on 0.
    JumpTo(1);
    Swipe(0, c.length, c.seconds);
    EXPECT_EQ(scroller->GetState(), c.released) << c.length << " in " << c.seconds;
    SettleDown();
    const float arrived = manager->GetInterpolatedLoopedDistrictIndex();
    // A fling may cross several districts, but it too has to stop on a whole one.
    EXPECT_NEAR(arrived, std::round(arrived), 1e-3f);
    if (c.released == GlobeMapScroller::State::SwipeToNext) EXPECT_NEAR(arrived, c.length < 0 ? 2 : 0, 1e-3f);
  }
}

TEST_F(Scroller, OnlyTheFingerPutDownLastDrivesTheStrip) {
  scroller->OnPick(Finger(1, 0, TouchPhase::Began), true);
  scroller->OnPick(Finger(2, 3, TouchPhase::Began), true);
  scroller->OnMove(Finger(1, -6), true);
  Frame::Step(30);
  EXPECT_NEAR(scroller->GetScrollTransform()->Position().x, 0, 1e-3f);
  // The second finger goes from 3 to 1, so the strip moves by -2, and the first finger's six units
  // count for nothing.
  scroller->OnMove(Finger(2, 1), true);
  Frame::Step(30);
  EXPECT_NEAR(scroller->GetScrollTransform()->Position().x, -2, 0.01f);
}

TEST_F(Scroller, TheFingerLeftDownDrivesOnWithoutAJump) {
  scroller->OnPick(Finger(1, -5, TouchPhase::Began), true);
  scroller->OnPick(Finger(2, 5, TouchPhase::Began), true);
  scroller->OnRelease(Finger(2, 5, TouchPhase::Ended), true);
  ASSERT_EQ(scroller->GetState(), GlobeMapScroller::State::Scrolling);
  // The first move after the handover only sets the new reference point, so the strip stays at 0.
  // The next one, from -5.5 to -4.5, moves it by 1.
  scroller->OnMove(Finger(1, -5.5f), true);  // Ten units from where the other finger left off.
  Frame::Step(30);
  EXPECT_NEAR(scroller->GetScrollTransform()->Position().x, 0, 1e-3f);
  scroller->OnMove(Finger(1, -4.5f), true);
  Frame::Step(30);
  EXPECT_NEAR(scroller->GetScrollTransform()->Position().x, 1, 0.01f);
}

TEST_F(Scroller, AReversedDragStartsItsSwipeAgain) {
  scroller->OnPick(Finger(1, 0, TouchPhase::Began), true);
  for (float x : {-1.f, -2.f, -3.f, -4.f, -5.f, -6.f, -7.f, -8.f, -9.f, -10.f, -11.f, -12.f, -13.f, -14.f}) {
    scroller->OnMove(Finger(1, x), true);
    Frame::Step();
  }
  // The drag turns at -14 and comes back five units in five frames. Measured from the first touch,
  // it would be nine units to the left over nineteen frames.
  for (float x : {-13.f, -12.f, -11.f, -10.f, -9.f}) {
    scroller->OnMove(Finger(1, x), true);
    Frame::Step();
  }
  scroller->OnRelease(Finger(1, -9, TouchPhase::Ended), true);
  // Only the way back counts, which was short and quick: a swipe backwards.
  EXPECT_EQ(scroller->GetState(), GlobeMapScroller::State::SwipeToNext);
}

TEST_F(Scroller, TheSpeedUnderTheFingerNeverPassesItsLimit) {
  for (const float side : {-1.f, 1.f}) {
    JumpTo(1);
    scroller->OnPick(Finger(1, 0, TouchPhase::Began), true);
    float fastest = 0;
    for (int i = 1; i <= 20; i++) {
      // Each frame moves the finger 40 units further, to make the raw speed exceed the limit.
      // Equality below shows that the limit is both reached and kept.
      scroller->OnMove(Finger(1, side * 40 * static_cast<float>(i)), true);
      Frame::Step();
      fastest = std::max(fastest, std::abs(scroller->GetScrollSpeed()));
    }
    EXPECT_FLOAT_EQ(fastest, GlobeMapScroller::MaxSpeed);
    scroller->OnRelease(Finger(1, 0, TouchPhase::Ended), true);
  }
}

TEST_F(Scroller, LeavingAndEnteringRestAreAnnounced) {
  List<std::string> heard;
  scroller->OnScrollStart.Add([&] { heard.Add("start"); });
  scroller->OnScrollEnd.Add([&] { heard.Add("end"); });
  // The scroller is already at rest, so entering Idle again must announce nothing. Going from
  // Scrolling to Released is silent too, as both are states of motion.
  scroller->TransitionToState(GlobeMapScroller::State::Idle);
  scroller->TransitionToState(GlobeMapScroller::State::Scrolling);
  scroller->TransitionToState(GlobeMapScroller::State::Released);
  scroller->TransitionToState(GlobeMapScroller::State::Idle);
  EXPECT_EQ(heard, (List<std::string>{"start", "end"}));
}

TEST_F(Scroller, TheHintNudgesOnlyANewPlayerOnASingleDistrict) {
  struct Case {
    int districts;
    bool hasScrolled, hints;
  };
  for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{4, false, false}}) {
    // The preference is written before the map opens, so the new scroller finds it in place.
    Preferences::SetInt(GlobeMapScroller::HAS_SCROLLED_KEY, c.hasScrolled ? 1 : 0);
    Open(c.districts);
    Frame::StepSeconds(2.5f);
    EXPECT_EQ(scroller->ShouldShowScrollHint(), c.hints) << c.districts;
    // The nudge may be seen in mid-motion or by the place it has reached, so either a state other
    // than Idle or a shifted strip counts as a hint.
    EXPECT_EQ(scroller->GetState() != GlobeMapScroller::State::Idle || Looped() != 0, c.hints) << c.districts;
  }
}
