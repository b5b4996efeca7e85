/*
 * Plays clips through sound sources and checks which names the ears then answer to, the clip's own
 * or the one without its number, and that they list them as played until told to forget.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "tests/support/Support.h"
#include "tools/drive/Ears.h"

namespace {

void Play(const char* sound) {
  const Ref<SoundSource> source = Make<SoundSource>();
  source->Clip = Assets::Load<SoundClip>(fmt::format("Sounds/{}", sound));
  source->Play();
}

TEST(Ears, TheyHearSoundsByNameUntilTheyForget) {
  drive::Ears ears;
  Play("pop-2");
  Play("button-back");
  EXPECT_TRUE(ears.Heard("pop"));
  EXPECT_TRUE(ears.Heard("pop-2"));
  EXPECT_FALSE(ears.Heard("pop-1"));
  EXPECT_FALSE(ears.Heard("button")) << "button-back is another sound";
  EXPECT_EQ(ears.Listing(), "pop-2, button-back");

  ears.Forget();
  EXPECT_FALSE(ears.Heard("pop"));
  EXPECT_EQ(ears.Listing(), "none");
}

}  // namespace
