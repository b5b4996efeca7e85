#include "creator/AvatarInterfaceManager.h"
#include "engine/input/Input.h"
#include "frame/LoadVudizHandler.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "persistence/VimoSerialization.h"

namespace {

/// What a finger lets go of may fall, slide or ride on for a while: a save this soon after it saves again later.
constexpr float kSettlingSeconds = 5;

}  // namespace

// Saving while the child plays: a crash, a kill or a flat battery costs at most the last half minute.

bool VimoSerialization::CanSaveInPlay() const {
  return IsLoaded && CanSaveLiveObjects() && !App::IsPaused() && !LoadingManager::IsLoadingScene &&
         !Scenes::IsLoading() && builtScene_->node()->IsActiveInHierarchy() && !AvatarInterfaceManager::Instance;
}

void VimoSerialization::Tick() {
  if (filesInPlay_) CarryOnSaveInPlay(SaveInPlayUntil::FrameIsOver);
  if (timedLocation_ != builtScene_) {
    // A location just built is as its files have it.
    timedLocation_ = builtScene_;
    sinceSave_ = 0;
    changedSinceSave_ = false;
    saveInPlayWanted_ = false;
  }
  if (!timedLocation_) return;
  sinceTouched_ = Input::Pointers().empty() ? sinceTouched_ + Time::UnscaledDelta() : 0;
  changedSinceSave_ |= sinceTouched_ == 0;
  sinceSave_ += Time::UnscaledDelta();
  if (saveInPlayWanted_ || (changedSinceSave_ && sinceSave_ >= IN_PLAY_SAVE_INTERVAL)) SaveVudizInPlay();
}

void VimoSerialization::OnAppFocus(bool focused) {
  // The desktop's way of sending the game to the background: it may not come back.
  if (!focused && changedSinceSave_) SaveVudizInPlay();
}

void VimoSerialization::SaveVudizInPlay() {
  saveInPlayWanted_ = false;
  if (!CanSaveInPlay()) return;
  // The one before is still being written, or synced: this one follows it, in the first frame after it, so that no
  // frame waits for it.
  if (filesInPlay_) {
    saveInPlayWanted_ = true;
    return;
  }
  struct InPlay {
    InPlay() { savingInPlay_ = true; }
    ~InPlay() { savingInPlay_ = false; }
  } inPlay;
  try {
    SaveVudiz(/*pauseSaving=*/true);
  } catch (const FileError&) {
    // Logged already: the next save writes what this one could not.
  }
}

void VimoSerialization::NoteSaveBegun() {
  sinceSave_ = 0;
  changedSinceSave_ = sinceTouched_ < kSettlingSeconds;
}
