/*
 * Stops the video as soon as the node is activated, then loads the same file again one frame
 * later.
 */
#include "behaviours/VideoPlayerRestarter.h"

#include "engine/video/VideoPlayer.h"

DESCRIBE(VideoPlayerRestarter, Behaviour);

void VideoPlayerRestarter::OnActivate() {
  videoPlayer_ = GetComponent<VideoPlayer>();
  if (!videoPlayer_) return;
  videoPlayer_->Stop();
  StartRoutine(ReloadNextFrame());
}

Routine VideoPlayerRestarter::ReloadNextFrame() {
  co_await NextFrame();
  videoPlayer_->Load(videoPlayer_->FileName);
}
