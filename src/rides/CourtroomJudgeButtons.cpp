/*
 * Runs one verdict from a button tap to the restored room. OnButtonTap notes the scene's lamps,
 * darkens them and takes one of two paths: with the television showing, OnVideoEnd steps from
 * gavel to verdict to the default film; without it, Tick counts two waits instead. The four wait
 * flags say which step is pending, and Tick moves a video step over to the timed path if the
 * television leaves the active hierarchy midway. Both paths finish in ResetAllLamps(true), which
 * restores the lamps and forgets them.
 */
#include "rides/CourtroomJudgeButtons.h"

#include "engine/video/VideoPlayer.h"
#include "machines/TvAnimation.h"
#include "persistence/VimoSerialization.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(CourtroomJudgeButtons::OutcomeEnum, None, Red, Blue);
DESCRIBE(CourtroomJudgeButtons, Behaviour, NoVideoJudgementTime, NoVideoPostJudgementTime, TV, ButtonRed, ButtonBlue,
         LampRed, LampBlue, VideoPathDefault, VideoPathGavel, VideoPathRed, VideoPathBlue);

void CourtroomJudgeButtons::OnActivate() {
  FindVideoPlayer();
  if (ButtonRed) ButtonRed->StatelessTappable.OnTapped.Add(this, &CourtroomJudgeButtons::OnButtonRedTap);
  if (ButtonBlue) ButtonBlue->StatelessTappable.OnTapped.Add(this, &CourtroomJudgeButtons::OnButtonBlueTap);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add(this, &CourtroomJudgeButtons::OnWillSaveVudiz);
}

void CourtroomJudgeButtons::OnDeactivate() {
  if (ButtonRed) ButtonRed->StatelessTappable.OnTapped.Remove(this, &CourtroomJudgeButtons::OnButtonRedTap);
  if (ButtonBlue) ButtonBlue->StatelessTappable.OnTapped.Remove(this, &CourtroomJudgeButtons::OnButtonBlueTap);
  if (tvController) tvController->OnEnded.Remove(this, &CourtroomJudgeButtons::OnVideoEnd);
  tvController = {};
  VimoSerialization::GoingToSaveVudizOutOfPlay.Remove(this, &CourtroomJudgeButtons::OnWillSaveVudiz);
}

void CourtroomJudgeButtons::OnFirstFrame() { FindVideoPlayer(); }

// The television makes its player when it is created, which may come after this activation.
void CourtroomJudgeButtons::FindVideoPlayer() {
  // Called on activation, on the first frame and at a tap, so the early return keeps OnVideoEnd
  // from being added twice to the same player.
  if (tvController || !TV) return;
  tvController = TV->MediaPlayer ? TV->MediaPlayer : TV->GetComponent<VideoPlayer>();
  if (tvController) tvController->OnEnded.Add(this, &CourtroomJudgeButtons::OnVideoEnd);
}

bool CourtroomJudgeButtons::TvShows() const { return TV && TV->node()->IsActiveInHierarchy(); }

void CourtroomJudgeButtons::OnButtonTap(OutcomeEnum chosen) {
  outcome = chosen;
  // A tap during a running verdict first puts the lamps back, since otherwise the dark room would
  // be noted as the state to return to.
  if (hasChangedLamps) {
    ResetAllLamps(false);
  } else {
    allLamps = Scenes::FindAll<SceneLamp>();
    allLampStates.Clear();
    for (const Ref<SceneLamp>& lamp : allLamps) allLampStates.Add(lamp->Tappable.IsOn());
  }
  // The states noted before the first verdict stand: a second verdict finds the room already restored.
  for (int i = 0; i < allLamps.Count(); ++i) {
    if (!allLamps[i]) continue;
    allLampStates[i] = allLamps[i]->Tappable.IsOn();
    allLamps[i]->Tappable.TurnOff(true, true);
  }
  hasChangedLamps = true;
  const bool red = chosen == OutcomeEnum::Red;
  const Ref<EffectObject> chosenLamp = red ? LampRed : LampBlue, otherLamp = red ? LampBlue : LampRed;
  if (chosenLamp) chosenLamp->Tappable.TurnOn(true);
  if (otherLamp) otherLamp->Tappable.TurnOff(true);
  const Ref<EffectObject> otherButton = red ? ButtonBlue : ButtonRed;
  if (PlayRandomClip* sound = otherButton ? otherButton->StatelessTappable.TapSounds.Find() : nullptr) sound->Stop();
  // A new verdict drops whatever step the last one was waiting for. The gavel's flag goes up only
  // after PlayDisc, so an end event raised inside that call would be ignored.
  waitWithoutVideo = waitWithoutVideoPostVideo = waitForVideoGavel = waitForVideoOutcome = false;
  FindVideoPlayer();
  if (TvShows() && tvController) {
    tvController->Loop = false;
    TV->PlayDisc(VideoPathGavel, false);
    waitForVideoGavel = true;
  } else {
    StartWaitingWithoutVideo();
  }
}

void CourtroomJudgeButtons::StartWaitingWithoutVideo() {
  waitForVideoGavel = waitForVideoOutcome = false;
  waitWithoutVideo = true;
  timeWaited = 0;
}

void CourtroomJudgeButtons::OnVideoEnd() {
  if (waitForVideoGavel) {
    waitForVideoGavel = false;
    tvController->Loop = false;
    if (outcome != OutcomeEnum::None) TV->PlayDisc(outcome == OutcomeEnum::Blue ? VideoPathBlue : VideoPathRed, false);
    waitForVideoOutcome = true;
  } else if (waitForVideoOutcome) {
    waitForVideoOutcome = false;
    tvController->Loop = true;
    TV->PlayDisc(VideoPathDefault, true);
    ResetAllLamps(true);
  }
}

void CourtroomJudgeButtons::Tick() {
  // The timed path starts from its beginning: with the default times, a television lost during the
  // verdict leaves the room dark for about 3 + 2 = 5 more seconds.
  if ((waitForVideoGavel || waitForVideoOutcome) && !TvShows()) StartWaitingWithoutVideo();
  if (waitWithoutVideo) {
    timeWaited += Time::Delta();
    if (timeWaited > NoVideoJudgementTime) {
      timeWaited = 0;
      waitWithoutVideo = false;
      waitWithoutVideoPostVideo = true;
    }
  }
  if (waitWithoutVideoPostVideo) {
    timeWaited += Time::Delta();
    if (timeWaited > NoVideoPostJudgementTime) {
      timeWaited = 0;
      waitWithoutVideoPostVideo = false;
      ResetAllLamps(true);
    }
  }
}

// Saving ends the darkness early, so that the lamps are back as they were. The wait flags are left
// alone, and the reset at the end then finds an empty list and returns.
void CourtroomJudgeButtons::OnWillSaveVudiz(bool) { ResetAllLamps(true); }

void CourtroomJudgeButtons::ResetAllLamps(bool clearCachedData) {
  if (allLamps.Count() == 0) return;
  // The two lists run in parallel, entry i of allLampStates belonging to lamp i; lamps that have
  // since gone are skipped.
  for (int i = 0; i < allLamps.Count(); ++i) {
    if (allLamps[i]) allLamps[i]->Tappable.SetState(TappableObject::StateOf(allLampStates[i]), true, true);
  }
  if (LampRed) LampRed->Tappable.TurnOff(true, true);
  if (LampBlue) LampBlue->Tappable.TurnOff(true, true);
  hasChangedLamps = false;
  if (!clearCachedData) return;
  allLamps.Clear();
  allLampStates.Clear();
}
