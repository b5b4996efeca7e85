/*
 * Keeps one surface's stains both as decals in a mesh and as entries in PlacedDecals, matched by
 * index. New stains and loaded ones go through Place, and Scrub fades or drops them in both.
 * Active receivers list themselves in AllStainReceivers, where StainRemover finds them.
 */
#include "objects/StainReceiver.h"

#include "engine/render/MeshRenderer.h"
#include "objects/StainSettings.h"
#include "placement/CollisionArea.h"
#include "presentation/light/PlaysetLitObject.h"

DESCRIBE(StainReceiver, KeloComponent, Enabled, MaxStains, StainSize, StainDepthTransform, PlacedDecals);

constexpr float kScrubbedAlpha = 0.06f;
constexpr float kFaintestStain = 0.05f;

void StainReceiver::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  KeloComponent::OnCreate(container);
  MyTransform->AddComponent<MeshRenderer>()->SetSharedMaterial(StainSettings::Instance()->SpriteMaterial);
  decals_ = MyTransform->AddComponent<Decals>();
  decals_->Init(MaxStains);
  if (!StainDepthTransform) StainDepthTransform = MyTransform;
}

void StainReceiver::OnActivate() {
  if (Enabled) AllStainReceivers.Add(this);
}

void StainReceiver::OnDeactivate() { AllStainReceivers.Remove(this); }

void StainReceiver::OnFirstFrame() {
  if (!Enabled) return;
  MyTransform->AddComponent<PlaysetLitObject>([](PlaysetLitObject& lit) {
    lit.useObjectLighting = false;
    lit.isSprite = true;
  });
  // A saved size includes `StainSize` already.
  for (const Decals::Decal& saved : std::exchange(PlacedDecals, {})) Place(saved, 1);
}

void StainReceiver::AddStain(Decals::Decal decal) { Place(decal, StainSize); }

void StainReceiver::Place(Decals::Decal decal, float sizeFactor) {
  const std::array<Vec3, 4> quarterTurns{{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}};
  // The mask keeps the rotation within 0 to 3 quarter turns: 5 becomes 1, so right is (0, 1, 0)
  // and up, one turn further, is (-1, 0, 0).
  decal.rotation &= 3;
  decal.right = quarterTurns[decal.rotation];
  decal.up = quarterTurns[(decal.rotation + 1) % 4];
  const List<Ref<Sprite>>& sprites = StainSettings::Instance()->DefaultSprites;
  decal.sprite = sprites[sprites.HasIndex(decal.spriteIndex) ? decal.spriteIndex : 0];

  decal = decals_->Create(decal, sizeFactor);
  // A full mesh reuses an index, so the entry that held it is overwritten and the list never names
  // one decal twice.
  const int replaced = PlacedDecals.FindIndex([&](const Decals::Decal& old) { return old.index == decal.index; });
  if (replaced >= 0) {
    PlacedDecals[replaced] = decal;
  } else {
    PlacedDecals.Add(decal);
  }
}

void StainReceiver::Scrub(Ref<CollisionArea> area) {
  // Runs backwards so that RemoveAt shifts only entries already visited.
  for (int i = PlacedDecals.Count(); i-- > 0;) {
    Decals::Decal& decal = PlacedDecals[i];
    if (!area->Contains(MyTransform->TransformPoint(decal.position))) continue;
    decal = decals_->Reduce(decal, kScrubbedAlpha);
    if (decal.color.a > kFaintestStain) continue;
    decals_->Remove(decal);
    PlacedDecals.RemoveAt(i);
  }
}
