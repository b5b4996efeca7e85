/*
 * Shows mud on a pet's body through the shader slot DirtColor, which gets a mask texture, a start
 * offset, a scale and an alpha. The methods that dirty, clean or scrub the pet all change the
 * amount through SetProgress, which keeps progress, isDirty and the alpha in step. Unless told to
 * be silent, they add a sound and a short change of face, and a pet that has become clean also
 * gets sparkles. Saving and loading pass through the nested struct, which restores the mud
 * silently.
 */
#include "objects/DirtComponent.h"

#include "characters/FaceAnimator.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"

DESCRIBE(DirtComponent, KeloComponent, Offset, progress, isDirty);
PERSIST(DirtComponent::SerializableDirtComponent, void, SerializableDirtComponent, progress);

constexpr float kDirtReactionTime = 2;

void DirtComponent::OnCreate(Ref<ComponentContainer> container) {
  OwnerPet = container.As<Pet>();
  KeloComponent::OnCreate(container);
}

void DirtComponent::OnActivate() {
  AllDirtComponents.Add(this);
  OwnerPet->TrySetupBodySVGS();
  // The mask is set again whenever the first SVG reports an updated shader. A pet without SVGs
  // gets no listener.
  if (!OwnerPet->BodySVGs.Empty()) OwnerPet->BodySVGs[0]->OnUpdatedShader.Add(this, &DirtComponent::UpdateMudTexture);
}

void DirtComponent::OnDeactivate() {
  AllDirtComponents.Remove(this);
  if (!OwnerPet->BodySVGs.Empty())
    OwnerPet->BodySVGs[0]->OnUpdatedShader.Remove(this, &DirtComponent::UpdateMudTexture);
}

void DirtComponent::OnFirstFrame() {
  UpdateMudTexture();
  // A small pet gets finer mud, which reaches less far up.
  const CollisionArea& box = *OwnerPet->GroundBox();
  // Width 1.5 and height 1.5 average 1.5, so the scale is 0.5; with a bottom offset of -1 the
  // start is then Offset - 1.5. An average of 2 or more gives scale 1, one of 1.25 or less gives
  // 0.25.
  const float scale = Clamp((box.GetVudizWidth() + box.GetVudizHeight()) / 2 - 1, 0.25f, 1);
  const float start = Offset + box.GetOffsetToBottom().y * (2 - scale);
  OwnerPet->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DirtColor, SkinHelper::FloatPurposeEnum::StartOffset, start);
  OwnerPet->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DirtColor, SkinHelper::FloatPurposeEnum::Scale, scale);
}

void DirtComponent::UpdateMudTexture() {
  OwnerPet->SetBodyShaderTexture(SkinHelper::ColorTypeEnum::DirtColor, ResourcePackageGeneral::MudMask);
}

void DirtComponent::SetProgress(float amount) {
  progress = amount;
  isDirty = amount > 0;
  OwnerPet->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DirtColor, SkinHelper::FloatPurposeEnum::ColorAlpha, amount);
}

void DirtComponent::MakeDirty(bool silently, float amount) {
  SetProgress(amount);
  if (silently) return;
  AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Stain));
  React(CharacterExpression::Happy);
}

void DirtComponent::MakeClean(bool silently) {
  if (!isDirty) return;
  SetProgress(0);
  if (!silently) Celebrate();
}

void DirtComponent::Scrub(float amount) {
  if (!isDirty) return;
  // Stops at 0: scrubbing 0.5 off a progress of 0.3 leaves 0, which clears isDirty. The
  // celebration runs once, as later scrubs return at the first test.
  SetProgress(std::max(progress - amount, 0.f));
  if (!isDirty) Celebrate();
}

void DirtComponent::Celebrate() {
  auto general = ResourcePackageGeneral::Instance();
  VimoExtensions::SpawnUniqueAt(general->Pfx_SimpleSparklesOnce, MyTransform->Position());
  AudioManager::Play(AudioParams::Create(general->Sfx_Sparkle));
  React(Random::Value() > 0.5f ? CharacterExpression::Blink : CharacterExpression::Surprised);
}

void DirtComponent::React(CharacterExpression expression) {
  if (OwnerPet->FaceAnimator) OwnerPet->FaceAnimator->SetExpressionTemporarily(expression, kDirtReactionTime);
}

void DirtComponent::SerializableDirtComponent::Save(const DirtComponent& part) {
  // A clean part is stored as -1, which Load treats like any value not above 0.
  progress = part.progress > 0 ? part.progress : kClean;
}

void DirtComponent::SerializableDirtComponent::Load(DirtComponent& part) const {
  if (progress > 0) {
    part.MakeDirty(true, progress);
  } else {
    part.MakeClean(true);
  }
}
