/*
 * Turns food or poured liquid into juice that a tap serves a limited number of times. Grind takes
 * one input, refills the machine, mixes the colour and starts MakeJuice, which plays the effects
 * and blends the colours frame by frame. Each opening of the tap calls DecreaseJuiceLevel, which
 * counts a serving off and lowers the target height that Tick eases towards. The colour and the
 * servings left are saved, and OnFirstFrame rebuilds the tap and the level from them.
 */
#include "food/JuiceMachine.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "food/JuiceMix.h"
#include "food/LiquidHolderSimple.h"
#include "food/LiquidSource.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

DESCRIBE(JuiceMachine, ComponentContainer, insideParticleTemplate, juiceSplashTemplate, tapSparklesTemplate,
         funnelContainer, shakeBehaviour, liquidSource, particleTransform, sparkleTransform, liquidHolder, mixDuration,
         fullJuiceAmount, juiceLevelMultiplier, juiceColor, amountOfJuiceLeft);
using JuiceRecord = JuiceMachine::SerializableJuiceMachine;
// Mixing state and level height are not saved; the height is worked out again from the servings. A
// further saved value has to be added here and in Clone, Save and Load.
PERSIST(JuiceRecord, ComponentContainer::SerializableBaseCC, SerializableJuiceMachine, juiceColor, amountOfJuiceLeft);

/// Of the level inside, from full to empty.
constexpr float kLevelDrop = 0.9f;
// Share of the remaining distance covered per second: at 60 frames a second, about 4/60 or 7% each
// frame.
constexpr float kLevelSpeed = 4;
// Easing gets ever slower near its target, so within this distance Tick stops moving the level.
constexpr float kLevelSlack = 0.01f;

void JuiceMachine::OnActivate() {
  if (funnelContainer) funnelContainer->DepthSorting.OnAttachPost.Add(this, &JuiceMachine::OnGrind);
  if (liquidHolder) liquidHolder->LiquidHolder.OnFilled.Add(this, &JuiceMachine::OnFilledWithLiquid);
  // The first frame listens to the tap first; every later activation must listen again.
  if (started_) ListenToTap(true);
}

void JuiceMachine::OnDeactivate() {
  if (funnelContainer) funnelContainer->DepthSorting.OnAttachPost.Remove(this, &JuiceMachine::OnGrind);
  if (liquidHolder) liquidHolder->LiquidHolder.OnFilled.Remove(this, &JuiceMachine::OnFilledWithLiquid);
  ListenToTap(false);
}

void JuiceMachine::ListenToTap(bool listen) {
  if (!liquidSource) return;
  listen ? liquidSource->OnTurnedOn.Add(this, &JuiceMachine::DecreaseJuiceLevel)
         : liquidSource->OnTurnedOn.Remove(this, &JuiceMachine::DecreaseJuiceLevel);
}

void JuiceMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  pourParticles_ = GetComponentInChildren<ParticleSystem>();
  // An alpha above zero is the sign that juice has been made; without it there is nothing to
  // restore.
  if (juiceColor.a > 0 && liquidSource) {
    // A tap whose juice was used up stays shut, or it would pour servings that are not there.
    if (amountOfJuiceLeft > 0) liquidSource->SetEnabled(true);
    MakeInsideParticles();
    if (pourParticles_) pourParticles_->StartColor = juiceColor;
    liquidSource->LiquidComponent.LiquidColor = juiceColor;
    if (particleInstance_) particleInstance_->Play();
  }
  ListenToTap(true);
  started_ = true;
  if (!particleTransform) return;
  // Must agree with the step in DecreaseJuiceLevel. With a multiplier of 1, four servings when
  // full and three left, the level is -0.9 / 4 * 1 = -0.225; with four left it is 0.
  const float level =
      juiceLevelMultiplier * (-kLevelDrop / fullJuiceAmount) * static_cast<float>(fullJuiceAmount - amountOfJuiceLeft);
  Vec3 at = particleTransform->LocalPosition();
  at.y = level;
  particleTransform->SetLocalPosition(at);
  // Copies x and z too, so that Tick moves the juice only up and down. As level and target are
  // equal, a restored machine shows its level at once instead of sinking to it.
  juiceTargetPosition_ = at;
}

void JuiceMachine::Tick() {
  if (!particleTransform) return;
  const Vec3 at = particleTransform->LocalPosition();
  if (std::abs(at.y - juiceTargetPosition_.y) <= kLevelSlack) return;
  particleTransform->SetLocalPosition(Lerp(at, juiceTargetPosition_, kLevelSpeed * Time::Delta()));
}

void JuiceMachine::MakeInsideParticles() {
  // Made once and then kept, so later calls change nothing.
  if (particleInstance_ || !insideParticleTemplate || !particleTransform) return;
  particleInstance_ =
      Instantiate(insideParticleTemplate, particleTransform->Position(), Quat{1, 0, 0, 0}, particleTransform);
  particleInstance_->ColorOverLife = {juiceColor};
}

// Handles both kinds of input: `liquid` reads from the liquid holder and ignores `container`.
// Input that cannot be used returns before the juice, the tap or the timer is touched.
void JuiceMachine::Grind(Ref<ComponentContainer> container, bool liquid) {
  if (!liquidSource) return;
  Color input;
  Ref<Item> food;
  if (liquid) {
    if (!liquidHolder) return;
    Liquid& poured = liquidHolder->LiquidHolder.LiquidComponent;
    // Tags add up over all inputs, without duplicates, until the last serving clears them.
    for (Tag tag : poured.LiquidTags) {
      if (!liquidSource->LiquidComponent.LiquidTags.Contains(tag)) liquidSource->LiquidComponent.LiquidTags.Add(tag);
    }
    input = poured.LiquidColor;
    // Emptied only after its tags and colour have been read.
    poured.Clear();
  } else {
    food = container.As<Item>();
    if (!food || !food->Trashable.Edible) return;  // What is not food stays in the funnel.
    input = food->Trashable.FoodPrimary;
    if (food->TouchParser) food->TouchParser->TouchBusy = true;
  }
  // Full alpha, however transparent the input was, since OnFirstFrame reads alpha as the sign of
  // juice.
  input.a = 1;

  // Any input fills the machine completely, whatever was left: one serving of four becomes four
  // again, and a height of 0 is full.
  amountOfJuiceLeft = fullJuiceAmount;
  juiceTargetPosition_.y = 0;
  liquidSource->IsTurnedOn = false;
  // The last serving disabled the tap, so new juice has to enable it again.
  liquidSource->SetEnabled(true);
  mixingProgress_ = 0;
  if (!splashInstance_ && juiceSplashTemplate && funnelContainer) {
    splashInstance_ = Instantiate(juiceSplashTemplate, funnelContainer->transform()->Position(), Quat{1, 0, 0, 0},
                                  funnelContainer->transform());
  }
  if (food) {
    if (food->TagBehaviour && food->TagBehaviour->Tags.Contains(Tag::SpicyFood) &&
        !liquidSource->LiquidComponent.LiquidTags.Contains(Tag::SpicyFood)) {
      liquidSource->LiquidComponent.LiquidTags.Add(Tag::SpicyFood);
    }
    StartRoutine(JuiceMix::DestroyFood(food, funnelContainer));
  }

  // Read before the timer is reset below; afterwards it would always look as if a mix were
  // running.
  const bool mixing = mixingTimer_ > 0;
  const JuiceMix::Result mix = JuiceMix::Add(mixingColors_, input, mixing);
  if (!mixing) {
    juiceColor = mix.juice;
  } else {
    // The colour before this input is where the running blend now starts from. For a fresh mix,
    // MakeJuice sets it in its first frame.
    previousColor_ = juiceColor;
    juiceColor = mix.juice;
    if (shakeBehaviour) shakeBehaviour->ShakeForDuration();
  }
  const bool start = !mixing;
  // Input during a mix sets the timer back to its full length, so the running routine simply lasts
  // longer.
  mixingTimer_ = mixDuration;
  // The old secondary colour must be put aside before the next line overwrites it.
  previousSecondaryColor_ = secondaryColor_;
  secondaryColor_ = mix.secondary;
  liquidSource->LiquidComponent.LiquidColor = juiceColor;
  if (splashInstance_) splashInstance_->StartColor = ColorRange(input, secondaryColor_);
  // One routine at a time: input during a mix is picked up by the loop already running, through
  // the shared colours and timer.
  if (start) StartRoutine(MakeJuice());
}

Routine JuiceMachine::MakeJuice() {
  bool splashed = false, first = true;
  while (mixingTimer_ > 0) {
    co_await EndOfFrame{};
    // The splash waits until the timer has dropped below the threshold and plays once per routine,
    // even if more input resets the timer.
    if (!splashed && mixingTimer_ < JuiceMix::kSplashAfter) {
      splashed = true;
      if (splashInstance_) splashInstance_->Play();
      if (shakeBehaviour) shakeBehaviour->ShakeForDuration();
    }
    if (first) {
      first = false;
      if (!particleInstance_) {
        MakeInsideParticles();
        // New particles already have the juice colour, so the blend starts and ends on the same
        // colour and nothing jumps.
        previousColor_ = juiceColor;
        if (tapSparklesTemplate && sparkleTransform) Instantiate(tapSparklesTemplate, sparkleTransform->Position());
      } else {
        // Particles from an earlier juice start the blend from the colour that they show now.
        previousColor_ = JuiceMix::FirstColor(*particleInstance_);
      }
      if (particleInstance_) particleInstance_->Play();
    }
    if (pourParticles_) pourParticles_->StartColor = juiceColor;
    JuiceMix::Blend(particleInstance_, {previousColor_, previousSecondaryColor_}, {juiceColor, secondaryColor_},
                    mixingTimer_, mixingProgress_);
  }
  if (splashInstance_) splashInstance_->Stop();
}

void JuiceMachine::DecreaseJuiceLevel(bool silently, bool /*remotely*/) {
  if (silently) return;  // A tap restored as it was pours nothing.
  --amountOfJuiceLeft;
  // One serving's share of the drop: with four servings and a multiplier of 1, 0.225 each, which
  // adds up to 0.9 when empty. Only the target moves; Tick brings the level down.
  juiceTargetPosition_.y -= kLevelDrop / fullJuiceAmount * juiceLevelMultiplier;
  if (amountOfJuiceLeft >= 1) return;
  if (pourParticles_) pourParticles_->Stop();
  liquidSource->SetEnabled(false);
  // Otherwise the next juice would inherit tags such as SpicyFood from this one.
  liquidSource->LiquidComponent.LiquidTags.Clear();
}

Shared<ComponentContainer::SerializableInternalCC> JuiceMachine::ConstructSerializableObject() {
  return MakeShared<SerializableJuiceMachine>();
}

JuiceRecord::Record JuiceRecord::Clone(Record target) const {
  auto copy = GetObjAsType<JuiceRecord>(target);
  copy->juiceColor = juiceColor;
  copy->amountOfJuiceLeft = amountOfJuiceLeft;
  return SerializableBaseCC::Clone(copy);
}

void JuiceRecord::Save() {
  // Without a live machine the record keeps the values it already has.
  if (auto machine = MyCC.As<JuiceMachine>()) {
    juiceColor = machine->juiceColor;
    amountOfJuiceLeft = machine->amountOfJuiceLeft;
  }
  SerializableBaseCC::Save();
}

void JuiceRecord::Load() {
  // OnFirstFrame works out the tap, the colours and the level from these two values.
  Live<JuiceMachine>().juiceColor = juiceColor;
  Live<JuiceMachine>().amountOfJuiceLeft = amountOfJuiceLeft;
  SerializableBaseCC::Load();
}
