#pragma once

#include "engine/Engine.h"

class EffectObject;
class SceneLamp;
class TvAnimation;
namespace engine {
class VideoPlayer;
}

/// The judge's desk: a red and a blue button, each of which darkens the room, lights its own lamp and plays the gavel
/// and then its verdict on the courtroom's television, before the room's lamps come back as they were.
class CourtroomJudgeButtons : public Behaviour {
 public:
  enum class OutcomeEnum { None = -1, Red = 0, Blue = 1 };

  float NoVideoJudgementTime = 3;      ///< Seconds for the gavel and verdict while the television is away.
  float NoVideoPostJudgementTime = 2;  ///< Seconds more before the lamps return, likewise.
  Ref<TvAnimation> TV;
  Ref<EffectObject> ButtonRed, ButtonBlue;
  Ref<EffectObject> LampRed, LampBlue;
  std::string VideoPathDefault, VideoPathGavel, VideoPathRed, VideoPathBlue;

  void OnButtonRedTap() { OnButtonTap(OutcomeEnum::Red); }
  void OnButtonBlueTap() { OnButtonTap(OutcomeEnum::Blue); }
  void OnButtonTap(OutcomeEnum chosen);
  void OnVideoEnd();
  void OnWillSaveVudiz(bool pauseSave);
  void ResetAllLamps(bool clearCachedData);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void FindVideoPlayer();
  bool TvShows() const;
  void StartWaitingWithoutVideo();

  List<Ref<SceneLamp>> allLamps;
  List<bool> allLampStates;
  Ref<VideoPlayer> tvController;
  bool hasChangedLamps = false;
  OutcomeEnum outcome = OutcomeEnum::None;
  bool waitForVideoGavel = false, waitForVideoOutcome = false;
  bool waitWithoutVideo = false, waitWithoutVideoPostVideo = false;
  float timeWaited = 0;
};
