/*
 * Turns food or liquid that enters the blender into a juice colour and fades the particles towards
 * it. Both OnGrind and the container's OnFilled event end in Grind, which works out the new
 * colours, resets the timer and starts MakeJuice if no mix is running. MakeJuice then blends frame
 * by frame until mixingTimer_ reaches zero. The timer thus doubles as the sign that a mix is under
 * way.
 */
#include "food/UltimateBlender.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "food/JuiceMix.h"
#include "food/LiquidContainer.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "tappables/UntapAfterSomeTime.h"

DESCRIBE(UltimateBlender, Behaviour, insideParticleTemplate, juiceSplashTemplate, funnelContainer, particleTransform,
         owner, mixDuration);

void UltimateBlender::OnActivate() {
  if (funnelContainer) funnelContainer->DepthSorting.OnAttachPost.Add(this, &UltimateBlender::OnGrind);
  if (!owner) return;
  liquidContainer_ = &owner->LiquidHolder;
  liquidContainer_->OnEmpty.Add(this, &UltimateBlender::EmptyLiquid);
  // The first frame listens for fills first; every later activation must listen again.
  if (started_) liquidContainer_->OnFilled.Add(this, &UltimateBlender::OnFilledWithLiquid);
}

void UltimateBlender::OnDeactivate() {
  if (funnelContainer) funnelContainer->DepthSorting.OnAttachPost.Remove(this, &UltimateBlender::OnGrind);
  if (liquidContainer_) {
    liquidContainer_->OnFilled.Remove(this, &UltimateBlender::OnFilledWithLiquid);
    liquidContainer_->OnEmpty.Remove(this, &UltimateBlender::EmptyLiquid);
  }
  mixingTimer_ = 0;  // A running mix ends at its next pass.
}

void UltimateBlender::OnFirstFrame() {
  started_ = true;
  if (!liquidContainer_) return;
  liquidContainer_->OnFilled.Add(this, &UltimateBlender::OnFilledWithLiquid);
  // An alpha above 0 means that the blender starts out with juice in it, so its particles play
  // from the start.
  juiceColor_ = liquidContainer_->LiquidComponent.LiquidColor;
  if (juiceColor_.a > 0) {
    MakeInsideParticles();
    if (particleInstance_) particleInstance_->Play();
  }
  shakeBehaviours_ = owner->Tappable.GetShakeBehaviours();
  untapAfterSomeTime_ = GetComponent<UntapAfterSomeTime>();
}

void UltimateBlender::EmptyLiquid() {
  if (particleInstance_) particleInstance_->Stop();
}

void UltimateBlender::MakeInsideParticles() {
  // The particles are made once and reused, so the colour set below is only their first one; later
  // changes go through JuiceMix::Blend.
  if (particleInstance_ || !insideParticleTemplate || !particleTransform) return;
  particleInstance_ =
      Instantiate(insideParticleTemplate, particleTransform->Position(), Quat{1, 0, 0, 0}, particleTransform);
  particleInstance_->ColorOverLife = {juiceColor_};
}

void UltimateBlender::OnGrind(Ref<ComponentContainer> container) {
  // Only food fills the blender: something else in its opening leaves it as empty as it was.
  if (Grind(container, false) && liquidContainer_) liquidContainer_->LiquidComponent.ClearAmount = 1;
}

bool UltimateBlender::Grind(Ref<ComponentContainer> container, bool liquid) {
  if (!liquidContainer_) return false;
  Liquid& juice = liquidContainer_->LiquidComponent;
  Color input;
  Ref<Item> food;
  if (liquid) {
    // A fill has already changed the container's liquid, so its present colour is the input.
    input = juice.LiquidColor;
  } else {
    food = container.As<Item>();
    if (!food || !food->Trashable.Edible) return false;
    if (food->TagBehaviour && food->TagBehaviour->Tags.Contains(Tag::SpicyFood) &&
        !juice.LiquidTags.Contains(Tag::SpicyFood)) {
      juice.LiquidTags.Add(Tag::SpicyFood);
    }
    input = food->Trashable.FoodPrimary;
    if (food->TouchParser) food->TouchParser->TouchBusy = true;
    // Its juice runs into the blender: that is a fill, which mixes as a liquid does before the food goes on.
    Liquid pressed;
    pressed.ClearAmount = 1;
    pressed.LiquidColor = food->Trashable.FoodPrimary;
    // The fill can come back through OnFilled into a nested Grind before this call goes on, so the
    // state below may already be that of a running mix.
    liquidContainer_->AddLiquid(pressed, true);
  }
  input.a = 1;

  mixingProgress_ = 0;
  if (!splashInstance_ && juiceSplashTemplate && funnelContainer) {
    splashInstance_ = Instantiate(juiceSplashTemplate, funnelContainer->transform()->Position(), Quat{1, 0, 0, 0},
                                  funnelContainer->transform());
  }
  if (food) StartRoutine(JuiceMix::DestroyFood(food, funnelContainer));

  // This must be read before the timer is reset below, or each call would look like a running mix
  // and MakeJuice would never start. If the pressed juice has just set the timer to 4, the food's
  // own pass finds `mixing` true and starts no second routine.
  const bool mixing = mixingTimer_ > 0;
  const JuiceMix::Result mix = JuiceMix::Add(mixingColors_, input, mixing);
  if (mixing) {
    // The old juice colour is kept as the start of the fade before it is overwritten. A fresh mix
    // gets its start colour in the first pass of MakeJuice instead.
    previousColor_ = juiceColor_;
    if (!shakeBehaviours_.Empty() && shakeBehaviours_.First()) shakeBehaviours_.First()->ShakeForDuration();
    if (untapAfterSomeTime_) untapAfterSomeTime_->ResetLastTimeSwitched();  // It whirrs on for the new food.
  }
  juiceColor_ = mix.juice;
  // The time is reset, not added up: food dropped in with 1 second left brings it back to 4, not
  // to 5.
  mixingTimer_ = mixDuration;
  previousSecondaryColor_ = secondaryColor_;
  secondaryColor_ = mix.secondary;
  juice.LiquidColor = juiceColor_;
  if (splashInstance_) splashInstance_->StartColor = ColorRange(input, secondaryColor_);
  if (!mixing) StartRoutine(MakeJuice());
  return true;
}

Routine UltimateBlender::MakeJuice() {
  bool first = true;
  while (mixingTimer_ > 0) {
    co_await EndOfFrame{};
    // The splash and the owner's switch wait until the timer has dropped below kSplashAfter, and
    // the IsPlaying test keeps them from being started again on each pass.
    if (mixingTimer_ < JuiceMix::kSplashAfter && splashInstance_ && !splashInstance_->IsPlaying()) {
      splashInstance_->Play();
      if (owner) owner->Tappable.TurnOn();
    }
    if (first) {
      first = false;
      if (!particleInstance_) {
        MakeInsideParticles();
        previousColor_ = juiceColor_;
      } else {
        // Particles left from an earlier mix fade from the colour they show now, while new ones
        // already have the juice colour.
        previousColor_ = JuiceMix::FirstColor(*particleInstance_);
      }
      if (particleInstance_) particleInstance_->Play();
    }
    // Nothing else in this loop changes the timer, so its end depends on this call.
    JuiceMix::Blend(particleInstance_, {previousColor_, previousSecondaryColor_}, {juiceColor_, secondaryColor_},
                    mixingTimer_, mixingProgress_);
  }
  if (splashInstance_) splashInstance_->Stop();
  if (owner) owner->Tappable.TurnOff();
}
