/*
 * Puts raw finger and mouse events into the input queue and checks which boxes hear of them once a
 * frame has run. Each box appends a letter for every event its parser raises, so a whole gesture
 * is compared as one short string such as "pmr". The queue is static and outlives a scene, so the
 * fixture clears it before and after each test. Clearing it in the middle of a test plays a finger
 * that disappears without an end.
 */
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "tests/support/Support.h"

namespace {

/// A scene of unit boxes that take fingers, each noting what it was told.
class Fingers : public testing::Test {
 protected:
  struct Pad {
    Ref<TouchInputParser> parser;
    std::string heard;  ///< "p" for each pick, "m" move, "h" hold, "r" release, "f" force release.
  };

  Fingers() {
    InputQueue::Reset();
    Scenes::LoadNow("Fingers", Data::Array());
    const Ref<Node> camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -1000});
    camera->AddComponent<Camera>()->IsMain = true;
    camera->AddComponent<BehaviourUpdater>();
  }
  ~Fingers() override { InputQueue::Reset(); }

  /// A pad at `x` (and nearer the viewer with a smaller `z`), after `configure`.
  Pad& AddPad(float x, float z = 0, void (*configure)(TouchInputParser&) = nullptr) {
    const Ref<Node> node = Node::Create(fmt::format("Pad{}", pads_.size()));
    node->SetPosition({x, 0, z});
    const Ref<CollisionArea> area = node->AddComponent<CollisionArea>();
    // The listeners below keep the address of this pad, so each pad is allocated on its own: when
    // the vector grows, only the pointers move.
    Pad& pad = *pads_.emplace_back(std::make_unique<Pad>());
    pad.parser = node->AddComponent<TouchInputParser>([&](TouchInputParser& parser) {
      parser.CBArea = area;
      if (configure) configure(parser);
    });
    auto note = [&pad](char what) { return [&pad, what](const VTouch&, bool) { pad.heard += what; }; };
    pad.parser->OnPick.Add(note('p'));
    pad.parser->OnMove.Add(note('m'));
    pad.parser->OnRelease.Add(note('r'));
    pad.parser->OnForceRelease.Add(note('f'));
    return pad;
  }

  // The screen point over world `x` at height 0, the row on which the pads stand.
  static Vec2 On(float x) { return XY(Camera::Main()->WorldToScreen({x, 0, 0})); }

 private:
  std::vector<std::unique_ptr<Pad>> pads_;
};

TEST_F(Fingers, AnObjectAnswersInTheFrameInWhichItsFingerArrives) {
  Pad& pad = AddPad(0);
  Frame::Step();
  InputQueue::FingerDown(1, On(0));
  Frame::Step();
  EXPECT_EQ(pad.heard, "p");
  InputQueue::FingerMove(1, On(0.3f));
  Frame::Step();
  EXPECT_EQ(pad.heard, "pm");
  InputQueue::FingerUp(1);
  Frame::Step();
  EXPECT_EQ(pad.heard, "pmr");
  EXPECT_FALSE(pad.parser->IsTouching());
}

TEST_F(Fingers, TheNearestOrdinaryObjectTakesTheFingerAndATapOnlyOneInFrontSharesIt) {
  auto tapOnly = [](TouchInputParser& parser) { parser.IsTapOnly = true; };
  struct Case {
    const char* name;
    float farZ, nearZ;
    bool nearIsTapOnly, farIsTapOnly;
    const char* farHears;
    const char* nearHears;
  };
  for (const Case& c :
       {Case{"two ordinary", 5, 3, false, false, "", "p"}, Case{"tap-only in front", 5, 3, true, false, "p", "p"},
        Case{"tap-only behind", 5, 3, false, true, "", "p"}}) {
    // Loading again clears away the boxes of the case before, and the camera with them, so a new
    // camera has to be made.
    Scenes::LoadNow("Fingers", Data::Array());
    const Ref<Node> camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -1000});
    camera->AddComponent<Camera>()->IsMain = true;
    camera->AddComponent<BehaviourUpdater>();
    // The plus turns the captureless lambda into a plain function pointer, which can share a
    // conditional with nullptr.
    Pad& far = AddPad(0, c.farZ, c.farIsTapOnly ? +tapOnly : nullptr);
    Pad& near = AddPad(0.2f, c.nearZ, c.nearIsTapOnly ? +tapOnly : nullptr);
    Frame::Step();
    // The boxes reach from -0.5 to 0.5 and from -0.3 to 0.7, so a finger at 0.1 lies on both.
    InputQueue::FingerDown(1, On(0.1f));
    Frame::Step();
    InputQueue::FingerUp(1);
    Frame::Step();
    // The table names only the pick; a box that was picked must also hear the release, hence "pr".
    EXPECT_EQ(far.heard, c.farHears == std::string() ? "" : "pr") << c.name;
    EXPECT_EQ(near.heard, "pr") << c.name;
  }
}

TEST_F(Fingers, WhatAnObjectWearsTakesTheFingerThoughItLiesBehindIt) {
  Pad& wearer = AddPad(0, 3);
  Pad& worn = AddPad(0.2f, 5);
  Pad& behindBoth = AddPad(0.1f, 4);
  // By depth alone the wearer at z 3 would win over the boxes at 4 and 5. Being its child is what
  // gives the worn one the finger.
  worn.parser->node()->SetParent(wearer.parser->node());
  Frame::Step();
  InputQueue::FingerDown(1, On(0.1f));
  Frame::Step();
  InputQueue::FingerUp(1);
  Frame::Step();
  EXPECT_EQ(worn.heard, "pr");
  EXPECT_EQ(wearer.heard, "");
  EXPECT_EQ(behindBoth.heard, "");
}

TEST_F(Fingers, ElevenFingersAreAllHeardAndATwelfthLetsEverythingGo) {
  std::vector<Pad*> pads;
  // Twelve unit boxes stand three apart, from x -18 to 15, so no finger can touch two of them.
  for (int i = 0; i < 12; ++i) pads.push_back(&AddPad(3.0f * (i - 6)));
  Frame::Step();
  for (int i = 0; i < 11; ++i) InputQueue::FingerDown(i, On(3.0f * (i - 6)));
  Frame::Step();
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(pads[i]->parser->IsTouching()) << i;
  InputQueue::FingerDown(11, On(3.0f * 5));
  Frame::Step();
  for (Pad* pad : pads) EXPECT_FALSE(pad->parser->IsTouching());
  // The eleven held boxes are told of a forced release, not an ordinary one, and the box under the
  // twelfth finger never hears a pick.
  EXPECT_EQ(pads[0]->heard, "pf");
  EXPECT_EQ(pads[11]->heard, "");
  for (int i = 0; i < 12; ++i) InputQueue::FingerUp(i);
  Frame::Step(3);
  // Nothing is left held: each pad takes a new finger.
  for (int i = 1; i < 12; ++i) InputQueue::FingerDown(20 + i, On(3.0f * (i - 6)));
  // These are eleven fingers again, under new ids from 21 to 31, so they stay within the number
  // that can be held at once.
  Frame::Step();
  for (int i = 1; i < 12; ++i) EXPECT_TRUE(pads[i]->parser->IsTouching()) << i;
}

TEST_F(Fingers, ACancelledFingerEndsLikeALiftedOne) {
  Pad& pad = AddPad(0);
  Frame::Step();
  InputQueue::FingerDown(1, On(0));
  Frame::Step();
  InputQueue::ReleaseAll();
  Frame::Step();
  // The box hears "r" and not "f": a cancelled finger is an ordinary release to it.
  EXPECT_EQ(pad.heard, "pr");
  EXPECT_FALSE(pad.parser->IsTouching());
  Frame::Step();
  InputQueue::FingerDown(2, On(0));
  Frame::Step();
  EXPECT_EQ(pad.heard, "prp");
}

TEST_F(Fingers, AnObjectDeactivatedOrDestroyedUnderAFingerLeavesNothingHeld) {
  Pad& pad = AddPad(0);
  Pad& other = AddPad(3);
  Frame::Step();
  InputQueue::FingerDown(1, On(0));
  InputQueue::FingerDown(2, On(3));
  Frame::Step();
  // Both boxes go while their fingers are still down, one asleep and one destroyed. The moves and
  // lifts that follow must find no one to tell.
  pad.parser->node()->SetActive(false);
  Destroy(other.parser->node());
  Frame::Step();
  InputQueue::FingerMove(1, On(0.5f));
  InputQueue::FingerMove(2, On(3.5f));
  Frame::Step();
  InputQueue::FingerUp(1);
  InputQueue::FingerUp(2);
  Frame::Step();
  EXPECT_EQ(pad.heard, "p");  // Asleep, it hears nothing more, and its finger still ends.
  pad.parser->node()->SetActive(true);
  Frame::Step();
  Pad& next = AddPad(3);
  Frame::Step();
  // The same finger ids come down in the same places, the second on a new box where the destroyed
  // one stood. A hold left over from before would keep either box from hearing its pick.
  InputQueue::FingerDown(1, On(0));
  InputQueue::FingerDown(2, On(3));
  Frame::Step();
  EXPECT_EQ(pad.heard, "pp");
  EXPECT_EQ(next.heard, "p");
}

TEST_F(Fingers, AFingerOnABusyObjectThatNeverEndsFreesItsPlace) {
  Pad& pad = AddPad(0);
  Frame::Step();
  pad.parser->TouchBusy = true;
  InputQueue::FingerDown(1, On(0));
  Frame::Step();
  // A busy parser does not take the finger, though the finger stays down.
  EXPECT_FALSE(pad.parser->IsTouching());
  // The finger vanishes without an end, as when the app is switched away from.
  InputQueue::Reset();
  pad.parser->TouchBusy = false;
  // One frame passes without any finger before id 1 is used again; if its old place were still
  // taken, the pad would not hear "p" below.
  Frame::Step();
  InputQueue::FingerDown(1, On(0));
  Frame::Step();
  EXPECT_EQ(pad.heard, "p");
  EXPECT_TRUE(pad.parser->IsTouching());
}

TEST_F(Fingers, AFingerThatVanishesIsLetGoAtTheNextFingerOrInTheFirstFrameWithout) {
  for (const bool another : {true, false}) {
    Pad& pad = AddPad(0);
    Frame::Step();
    InputQueue::FingerDown(1, On(0));
    Frame::Step();
    InputQueue::Reset();
    // The new finger lands at x 10, far from the pad, so the forced release can only come from
    // finger 1 being missing.
    if (another) InputQueue::FingerDown(5, On(10));
    Frame::Step();
    EXPECT_EQ(pad.heard, "pf") << another;
    EXPECT_FALSE(pad.parser->IsTouching());
    InputQueue::Reset();
    // The next round puts its pad in the same place, so this one is put to sleep to leave the
    // finger to the new pad.
    pad.parser->node()->SetActive(false);
  }
}

TEST_F(Fingers, AFrameWithoutFingersLetsGoOfThoseStillHeldInTheOrderInWhichTheirObjectsCameAndOfABusyOneOnceFree) {
  std::string order;
  Pad& a = AddPad(0);
  Pad& b = AddPad(3);
  Pad& c = AddPad(6);
  // The strings of the single pads cannot show which was let go first, so one string is shared by
  // all three.
  for (auto [pad, name] : {std::pair{&a, 'a'}, {&b, 'b'}, {&c, 'c'}})
    pad->parser->OnForceRelease.Add([&order, name = name](const VTouch&, bool) { order += name; });
  Frame::Step();
  InputQueue::FingerDown(1, On(0));
  InputQueue::FingerDown(2, On(3));
  InputQueue::FingerDown(3, On(6));
  Frame::Step();
  EXPECT_EQ(a.heard + b.heard + c.heard, "ppp");
  // Switched off and on again, the first comes after the others.
  a.parser->node()->SetActive(false);
  a.parser->node()->SetActive(true);
  c.parser->TouchBusy = true;
  InputQueue::Reset();
  Frame::Step();
  // Switching `a` off and on moved it behind `b`, and the busy `c` is passed over.
  EXPECT_EQ(order, "ba");
  EXPECT_TRUE(c.parser->IsTouching());
  Frame::Step();
  EXPECT_EQ(order, "ba");
  // `c` has kept its finger through two frames without fingers. It is let go in the first frame
  // after it is free, and the extra frame below shows that this happens once.
  c.parser->TouchBusy = false;
  Frame::Step();
  EXPECT_EQ(order, "bac");
  Frame::Step();
  EXPECT_EQ(order, "bac");
  for (Pad* pad : {&a, &b, &c}) EXPECT_FALSE(pad->parser->HoldsAFinger());
}

TEST_F(Fingers, AClickWithinOneFrameStillReleases) {
  Pad& pad = AddPad(0);
  Frame::Step();
  InputQueue::MouseMove(On(0));
  InputQueue::KeyDown(Key::MouseLeft);
  InputQueue::KeyUp(Key::MouseLeft);
  Frame::Step();
  // Press and release were queued together, but they are told in two frames: the pick in this one
  // and the release in the next.
  EXPECT_EQ(pad.heard, "p");
  Frame::Step();
  EXPECT_EQ(pad.heard, "pr");
  EXPECT_FALSE(pad.parser->IsTouching());
}

TEST_F(Fingers, ATouchScreenIsUsedAsAPhoneIs) {
  Pad& pad = AddPad(0);
  Frame::Step();
  InputQueue::MouseMove(On(5));
  InputQueue::FingerDown(1, On(0));
  InputQueue::FingerDown(2, On(0.2f));
  Frame::Step();
  EXPECT_TRUE(Input::UsesTouch());
  ASSERT_EQ(TouchParserManager::Instance()->VTouches.Count(), 2);
  // The queue's finger 1 is touch 0 here, and the mouse waiting over x 5 adds no third touch. The
  // two fingers on the pad give a single pick.
  EXPECT_EQ(TouchParserManager::Instance()->VTouches[0].TouchId, 0);
  EXPECT_EQ(pad.heard, "p");
}

}  // namespace
