/*
 * Moves a newly started sound to the playback position of the longest clip in its key's group, and
 * rewinds it and takes it out on a stop. The groups are static, so all instances share them.
 */
#include "presentation/sound/SyncedAudio.h"

#include "frame/Extensions.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(SyncedAudio, void, enabled, key, SyncKey);

void SyncedAudio::OnAudioStart(Ref<AudioParams> request) {
  if (!enabled) return;
  if (key.empty()) {
    key = std::to_string(SyncKey);
    Log::Warning("{} is using SyncKey, which is deprecated!", Extensions::HierarchyName(request->Emitter));
  }
  audioParams = request;

  List<Ref<AudioParams>>& group = AllSyncs.GetOrAdd(key);
  // Sounds that ended without a stop are still listed. They must go before a leader is chosen,
  // because the comparison reads each member's source.
  group.RemoveIf([](Ref<AudioParams> member) { return !member || !member->IsPlaying(); });
  if (!group.Empty() && request->Source) {
    const auto leader = std::ranges::max(group, {}, [](auto member) { return member->Source->Clip->Length(); });
    // It starts after its delay, when the others will have played on by as much.
    const float length = request->Source->Clip ? request->Source->Clip->Length() : 0;
    const float time = leader->Source->Time() + request->Delay;
    // A 4 second loop with a delay of 1 that joins a leader at 9 starts at 2, the remainder of 10
    // by 4.
    request->Source->SetTime(length > 0 && request->Loop ? std::fmod(time, length) : time);
  }
  ListExtensions::AddDistinct(group, request);
}

void SyncedAudio::OnAudioStop() {
  if (!enabled || !audioParams) return;
  if (audioParams->Source) audioParams->Source->SetTime(0);
  if (auto* group = AllSyncs.Find(key)) group->Remove(audioParams);
}
