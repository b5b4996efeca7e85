/*
 * Checks that a cooking surface keeps its count, sounds, smoke and the state of the food and pots
 * on it in step with each other. The fixture builds one plate and wakes it, then each test drives
 * it directly through AttachThing, DetachThing and TurnOnCooking and reads the flags left behind.
 * Food answers to one sound and boiling pots to another, so either can stop while the other goes
 * on.
 */
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioManager.h"
#include "tests/food/Kitchen.h"

namespace {

/// A cooking plate that sizzles, bubbles and smokes, and food and pots to put on it.
class CookingPlate : public Kitchen {
 protected:
  CookingPlate() {
    Make<AudioManager>("Audio");
    smoke = Make<ParticleSystem>("Smoke");
    smoke->node()->SetActive(false);
    smoke->Looping = true;
    const Ref<Node> node = Node::Create("Plate");
    // Inactive until all fields are set, since a component's hooks wait for an active node: the
    // surface wakes with its type, sounds and smoke in place.
    node->SetActive(false);
    const Ref<CollisionArea> top = node->AddComponent<CollisionArea>();
    plate = node->AddComponent<VudizSurface>();
    plate->DepthSorting.SortingType = DepthSort::SortType::Base;
    plate->DepthSorting.SortArea = top;
    plate->SurfaceCollider.Type = VudizSurface::SurfaceType::CookingSurface;
    plate->OnAttachedSound.Enabled = true;
    plate->OnAttachedSound.AudioClip = Clip();
    plate->OnLiquidHolderSound.Enabled = true;
    plate->OnLiquidHolderSound.AudioClip = Clip();
    plate->OnAttachedParticles = smoke;
    plate->node()->SetActive(true);
    Frame::StepSeconds(1.1f);  // A scene's first second is silent.
  }

  // The samples are all zero, so the clip has length but is silent; the tests read IsPlaying.
  static Ref<SoundClip> Clip() { return Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)}); }

  // Inactive children count too, so smoke that is merely hidden under the plate is still found.
  bool Smokes() const {
    return static_cast<bool>(plate->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive));
  }

  Ref<ParticleSystem> smoke;
  Ref<VudizSurface> plate;
};

TEST_F(CookingPlate, AThingThatLeavesWithoutHavingArrivedLeavesTheCountAndTheSoundRight) {
  const Ref<Item> steak = Steak({0, 0}), other = Steak({1, 0});
  plate->DetachThing(other);  // Its arrival came in the same frame, and was lost.
  plate->AttachThing(steak);
  // Had the stray detach taken the count to -1, this arrival would have brought it to 0.
  EXPECT_EQ(plate->AttachedThingsCount(), 1);
  EXPECT_TRUE(plate->OnAttachedSound.IsPlaying);
  plate->DetachThing(steak);
  EXPECT_EQ(plate->AttachedThingsCount(), 0);
  EXPECT_FALSE(plate->OnAttachedSound.IsPlaying);
}

TEST_F(CookingPlate, ThePotsBubblingStopsWhenNothingBoilsOnItAnyMore) {
  const Ref<Item> pot = Pot({0, 0}), steak = Steak({1, 0});
  plate->AttachThing(steak);
  plate->AttachThing(pot);
  EXPECT_TRUE(pot->LiquidHolder.IsBoiling);
  EXPECT_TRUE(plate->OnLiquidHolderSound.IsPlaying);
  plate->DetachThing(pot);
  EXPECT_FALSE(pot->LiquidHolder.IsBoiling);
  EXPECT_FALSE(plate->OnLiquidHolderSound.IsPlaying);
  EXPECT_TRUE(plate->OnAttachedSound.IsPlaying);  // The steak still sizzles.

  plate->AttachThing(pot);
  EXPECT_TRUE(plate->OnLiquidHolderSound.IsPlaying);
  // Steak and pot are both still attached, so the switch alone must silence the two sounds.
  plate->TurnOnCooking(false);
  EXPECT_FALSE(plate->OnLiquidHolderSound.IsPlaying);
  EXPECT_FALSE(plate->OnAttachedSound.IsPlaying);
}

TEST_F(CookingPlate, SwitchingItGoesPastWhatWasDestroyedOnIt) {
  const Ref<Item> gone = Steak({0, 0}), steak = Steak({1, 0}), pot = Pot({2, 0});
  plate->AttachThing(gone);
  plate->AttachThing(steak);
  plate->AttachThing(pot);
  EXPECT_TRUE(steak->CookableComponent.IsCooking);
  EXPECT_TRUE(Smokes());
  // No DetachThing comes first, and this steak was attached before the others: a switch that
  // stopped at it would never reach them.
  DestroyNow(gone->node());

  plate->TurnOnCooking(false);
  EXPECT_FALSE(steak->CookableComponent.IsCooking);
  EXPECT_FALSE(pot->LiquidHolder.IsBoiling);
  EXPECT_FALSE(plate->OnAttachedSound.IsPlaying);
  EXPECT_FALSE(plate->OnLiquidHolderSound.IsPlaying);
  // The smoke's removal is given a frame to take effect, while switching on must show it at once.
  Frame::Step();
  EXPECT_FALSE(Smokes());

  plate->TurnOnCooking(true);
  EXPECT_TRUE(steak->CookableComponent.IsCooking);
  EXPECT_TRUE(pot->LiquidHolder.IsBoiling);
  EXPECT_TRUE(plate->OnAttachedSound.IsPlaying);
  EXPECT_TRUE(Smokes());
}

}  // namespace
