/*
 * Swaps one particular stack for a hat and runs the hat's effects on its wearer. IceHoleSecret
 * compares the stack's key with the fixed one, spawns the hat, destroys the stack and hooks
 * handlers to the hat's attach and detach events. The handlers share one MagicHat record: putting
 * the hat on starts the Effect routine and listens to the wearer's hands, taking it off restores
 * the colours and stops listening. What is attached to a hand in between goes to FreezeLater.
 */
#include "puzzles/Easter.h"

#include "characters/Character.h"
#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "online/WrappingSpot.h"

namespace {

constexpr int kLongestStack = 99;
constexpr float kSurprisedSeconds = 2, kBlinkSeconds = 1, kFrozenHappySeconds = 0.4f, kTakenOffHappySeconds = 1.2f;

/// What one secret hat carries along: the templates it came with.
struct MagicHat {
  List<KeloTemplateReference> templates;
  Ref<Item> hat;
  // Kept here so that the callback removed from the hands when the hat comes off is the one that
  // was added when it went on.
  Callback<void(Ref<ComponentContainer>)> frozenHands;
};

std::string IdentityHash(Ref<ComponentContainer> object) {
  return std::to_string(object->MySaveState.MyID.GetHashCode());
}

// Null unless the spot is a hat spot, so a hat attached anywhere else starts no effect.
Ref<Character> WearerOf(Ref<ComponentContainer> spot) {
  if (!spot || !spot.Is<HatSpot>()) return nullptr;
  return spot->GetComponentInParent<Character>();
}

void Show(Ref<Character> character, CharacterExpression expression, float seconds) {
  if (character && character->FaceAnimator) character->FaceAnimator->SetExpressionTemporarily(expression, seconds);
}

/// Shows the wearer's own hair and skin again; the hair spot's colour was never changed, only tinted.
void RestoreColours(Ref<Character> character, bool react) {
  if (!character) return;
  if (const Ref<HairSpot> hair = character->FrontHairSpot) {
    hair->ChangeColor(hair->CurrentColor, hair->DyeType(), react, /*isUpdating=*/true);
  }
  character->SetBodyShaderColor(character->SkinColor, SkinHelper::ColorTypeEnum::SkinColor);
}

void EachHand(Ref<Character> character, auto action) {
  for (Ref<Hand> hand : character->GetComponentsInChildren<Hand>()) action(hand);
}

void OnFrozenHands(const std::shared_ptr<MagicHat>& magic, Ref<ComponentContainer> attached) {
  const auto object = attached.As<PlaysetObject>();
  // Without the tag check, ice that lands in a hand would be wrapped in ice in turn.
  if (!object || object->HasTag(Tag::IsIceWrapping)) return;
  const Ref<Character> character = object->GetComponentInParent<Character>();
  const Ref<Node> parent = object->transform()->Parent();
  const Ref<Hand> hand = parent ? parent->GetComponent<Hand>() : nullptr;
  if (!character || !hand) return;
  if (hand->transform()->ChildCount() > 0) {
    if (const auto held = hand->transform()->Child(0)->GetComponent<Item>()) {
      if (PlayRandomClip* sound = held->StatelessTappable.TapSounds.Find()) sound->Play();
    }
  }
  Show(character, CharacterExpression::Blink, kBlinkSeconds);
  // The second template is the ice. With only the hat's template the reaction ends at the blink.
  if (magic->templates.Count() > 1) {
    object->StartCountedRoutine(Easter::FreezeLater(object, character, magic->templates[1]));
  }
}

void OnPutOn(const std::shared_ptr<MagicHat>& magic, Ref<ComponentContainer> spot) {
  const Ref<Character> character = WearerOf(spot);
  if (!character || !magic->hat) return;
  // Reacts to attachments from now on; what the hands already hold is not frozen.
  EachHand(character, [&](Ref<Hand> hand) { hand->DepthSorting.OnAttachPost.Add(magic->frozenHands); });
  Show(character, CharacterExpression::Surprised, kSurprisedSeconds);
  magic->hat->StartCountedRoutine(Easter::Effect(magic->hat, spot->transform(), character));
}

void OnTakenOff(const std::shared_ptr<MagicHat>& magic, Ref<ComponentContainer> spot) {
  const Ref<Character> character = WearerOf(spot);
  if (!character) return;
  // Gives the colours back at once. An Effect still running does so again when it next wakes and
  // sees that the hat has left its spot, then with the hair's reaction.
  RestoreColours(character, /*react=*/false);
  EachHand(character, [&](Ref<Hand> hand) { hand->DepthSorting.OnAttachPost.Remove(magic->frozenHands); });
  Show(character, CharacterExpression::Happy, kTakenOffHappySeconds);
}

}  // namespace

// Climbs the stack from the given object: finds the stackable container owned by the current
// thing, appends the hash of its first content and goes on from that. The hashes are joined
// without a separator, so hashes 12, 34 and 56 from the bottom up would give "123456", and the
// same things in another order another key.
std::string Easter::StackKey(Ref<PlaysetObject> object) {
  std::string key;
  try {
    key = IdentityHash(object);
    const List<Ref<Container>> containers = object->GetComponentsInChildren<Container>();
    Ref<ComponentContainer> current = object;
    // The limit ends the walk even if the contents should lead back to a thing already visited.
    for (int i = 0; i < kLongestStack; ++i) {
      Ref<Container> stack;
      for (Ref<Container> container : containers) {
        if (container->Owner == current && container->Type == Container::ContainerType::Stackable) {
          stack = container;
          break;
        }
      }
      if (!stack || !stack->HasContent || stack->ListContents().Empty()) break;
      const Ref<Item> next = stack->ListContents()[0];
      key += IdentityHash(next);
      current = next;
    }
  } catch (const std::exception&) {
    // A stack that cannot be read further gives the key read so far, which does not match.
  }
  return key;
}

void Easter::IceHoleSecret(Ref<PlaysetObject>& object, const List<KeloTemplateReference>& easterTemplates) {
  // The whole stack has to match: one more thing on top makes the key longer, and the object stays
  // as it is.
  if (!object || easterTemplates.Empty() || StackKey(object) != kIceHoleKey) return;
  const Ref<Node> hatTemplate = easterTemplates[0].GetTemplate();
  if (!hatTemplate) return;
  const Ref<Node> spawned = VimoExtensions::SpawnUniqueAt(hatTemplate, object->transform()->Position(), {1, 0, 0, 0},
                                                          easterTemplates[0].KeloTemplateGUID);
  const Ref<Item> hat = spawned ? spawned->GetComponent<Item>() : nullptr;
  // Nothing has been changed up to here, so a missing template or a failed spawn leaves the stack
  // intact.
  if (!hat) return;

  // Read before the detaching, because the hat is attached to this same parent afterwards.
  const Ref<Node> parent = object->transform()->Parent();
  object->DepthSorting.DetachFromParentDepthSorter();
  VimoDestroyer::Destroy(object->node());  // The things stacked on it go with it.
  // This is the caller's own reference, so the caller carries on with the hat and not with the
  // destroyed stack.
  object = hat;
  hat->DepthSorting.AttachToParentDepthSorter(parent);

  auto magic = std::make_shared<MagicHat>();
  magic->templates = easterTemplates;
  magic->hat = hat;
  magic->frozenHands = {hat, [magic](Ref<ComponentContainer> attached) { OnFrozenHands(magic, attached); }};
  hat->OnAttachedTo.Add(hat, [magic](Ref<ComponentContainer> spot) { OnPutOn(magic, spot); });
  hat->OnDetachedTo.Add(hat, [magic](Ref<ComponentContainer> spot) { OnTakenOff(magic, spot); });
}

Routine Easter::FreezeLater(Ref<PlaysetObject> object, Ref<Character> character, KeloTemplateReference wrapper) {
  co_await Seconds{kFreezeDelay};
  // The object may have been destroyed during the wait.
  if (!object) co_return;
  // The ice makes its own sound: the wrap plays its effects without the sparkle.
  const auto general = ResourcePackageGeneral::Instance();
  const Ref<SoundClip> sparkle = general ? general->Sfx_Sparkle : nullptr;
  // There is no co_await before the clip is put back, so no other routine on this thread gets to
  // run while it is missing.
  if (general) general->Sfx_Sparkle = nullptr;
  WrappingSpot::CreateWrapperWithTemplate(object, wrapper, /*delayed=*/false, /*useItemRotation=*/false,
                                          /*playFx=*/true);
  if (general) general->Sfx_Sparkle = sparkle;
  if (character) Show(character, CharacterExpression::Happy, kFrozenHappySeconds);
}

// The hair is tinted, not dyed: a save while the hat is worn keeps the wearer's own hair colour, in its avatar too,
// since after a load the hat is an ordinary one that would never give it back.
Routine Easter::Effect(Ref<Item> hat, Ref<Node> hatSpot, Ref<Character> character) {
  // Read once, so that each blend starts from the same skin colour and not from the last tinted
  // one.
  const Color skin = character ? Color(character->SkinColor) : Color();
  for (float t = 0;;) {
    if (!character) co_return;
    // After 2.5 of the 5 seconds t is 0.5 and the colours are halfway. Past 1 the blend stays at
    // 1, and the loop goes on painting the icy colours until the hat leaves its spot.
    const float blend = Clamp01(t);
    if (const Ref<HairSpot> hair = character->FrontHairSpot) {
      hair->TintColor(Lerp(hair->CurrentColor, Color::White(), blend));
    }
    character->SetBodyShaderColor(Lerp(skin, kIcySkin, blend), SkinHelper::ColorTypeEnum::SkinColor);
    t += Time::Delta() / kColouringSeconds;
    co_await NextFrame();
    if (!hat || !character) co_return;
    if (hat->transform()->Parent() != hatSpot) {
      RestoreColours(character, /*react=*/true);
      co_return;
    }
  }
}
