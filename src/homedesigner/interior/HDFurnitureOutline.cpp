#include "homedesigner/interior/HDFurnitureOutline.h"

#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/ComponentContainer.h"

DESCRIBE(HDFurnitureOutline, CountedBehaviour, IsHighlighted);

namespace {

constexpr float kHighlightedWidth = 1.3f;
constexpr float kOvershoot = 4;
constexpr float kColourSpeed = 5;      ///< Of the way from white to red, each second.
constexpr float kPulsesPerSecond = 3;  ///< While it cannot stay.
constexpr Color kInvalid{1, 0.35f, 0.32f, 1};
constexpr float kRimWidth = 0.07f;  ///< Vudiz units of outline beyond the drawing, at full width.
constexpr float kBehind = 0.001f;   ///< Local z: just behind the drawing.

}  // namespace

void HDFurnitureOutline::OnActivate() {
  CountedBehaviour::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void HDFurnitureOutline::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void HDFurnitureOutline::Init(const List<Ref<SVGMeshComponent>>& sources) {
  _sourceMeshCpts = sources;
  for (const Ref<SVGMeshComponent>& source : sources) {
    if (source) source->OnMeshChange.Add(this, &HDFurnitureOutline::HandleSourceMeshChange);
  }
}

void HDFurnitureOutline::ShowOutline() {
  if (outlineObjects_.Empty()) {
    for (const Ref<SVGMeshComponent>& source : _sourceMeshCpts) {
      if (source) outlineObjects_.Add(CreateOutline(source));
    }
    HandleSourceMeshChange();
  }
  for (const Ref<Node>& outline : outlineObjects_) outline->SetActive(true);
  _widthTargetT = 1;
  _shouldSortFlag = true;
}

void HDFurnitureOutline::HideOutline() { _widthTargetT = 0; }

// It lies just behind the drawing that it surrounds, as a part of the piece that is never saved.
Ref<Node> HDFurnitureOutline::CreateOutline(Ref<SVGMeshComponent> source) {
  const Ref<Node> outline = Node::Create("OutlineMesh", source->node());
  outline->SetLocalPosition({0, 0, kBehind});
  outline->AddComponent<ComponentContainer>([](ComponentContainer& made) {
    made.MySaveState.ignoreSerialize = true;
    made.DepthSorting.SortingType = DepthSort::SortType::Internal;
    made.DepthSorting.SortInHierarchy = DepthSort::SortOrder::Back;
  });
  const Ref<SVGMeshComponent> mesh =
      outline->AddComponent<SVGMeshComponent>([](SVGMeshComponent& made) { made.IsOutline = true; });
  outlineLooks_.Add(outline->AddComponent<SvgMeshInterface>());
  _outlineSvgMeshCpts.Add(mesh);
  offset_ = kHiddenOffset;
  pulseAmplitude_ = 0;
  return outline;
}

void HDFurnitureOutline::HandleSourceMeshChange() {
  if (_outlineSvgMeshCpts.Empty()) return;
  for (int i = 0; i < _outlineSvgMeshCpts.Count() && i < _sourceMeshCpts.Count(); ++i) {
    if (!_sourceMeshCpts[i] || !_outlineSvgMeshCpts[i]) continue;
    _outlineSvgMeshCpts[i]->SetMesh(_sourceMeshCpts[i]->SVGResourceID());
  }
  ApplyLook();
}

void HDFurnitureOutline::SetColor(bool valid) {
  if ((valid && _invalidTargetT > 0) || (!valid && _invalidTargetT < 1)) {
    pulseAmplitude_ = valid ? 0 : kPulseAmplitude;
    _invalidTargetT = valid ? 0 : 1;
  }
}

Color HDFurnitureOutline::CurrentColor() const { return Lerp(Color::White(), kInvalid, _invalidT); }

void HDFurnitureOutline::ManagedTick() {
  CountedBehaviour::ManagedTick();
  const float target = IsHighlighted ? kHighlightedWidth : _widthTargetT;
  const float w = _widthT;
  if (w != target) {
    if (_shouldSortFlag) {
      for (const Ref<Node>& outline : outlineObjects_) {
        if (const Ref<ComponentContainer> container = outline->GetComponent<ComponentContainer>())
          container->DepthSorting.CalculateBaseThickness();
      }
      _shouldSortFlag = false;
    }
    const bool growing = w < target;
    _widthT = MoveTowards(w, target, Time::Delta() / (growing ? TransitionInDuration : TransitionOutDuration));
    const float e = growing ? EaseOutBack(w, kOvershoot) : w * w;
    offset_ = LerpUnclamped(kHiddenOffset, 0, e);
    if (target < 0.5f && _widthT < 0.5f) {
      _widthT = target;
      for (const Ref<Node>& outline : outlineObjects_) outline->SetActive(false);
    }
  }
  if (_invalidT != _invalidTargetT) _invalidT = MoveTowards(_invalidT, _invalidTargetT, kColourSpeed * Time::Delta());
  ApplyLook();
}

// The outline is the drawing's silhouette grown about its middle, so that a rim shows all round it: none at the hidden
// offset, a full rim at offset 0, more while it overshoots or pulses.
void HDFurnitureOutline::ApplyLook() {
  const float pulse = pulseAmplitude_ * std::sin(Time::Now() * kPulsesPerSecond * 2 * kPi);
  const float rim = kRimWidth * std::max((offset_ - kHiddenOffset) / -kHiddenOffset + pulse / -kHiddenOffset, 0.0f);
  for (int i = 0; i < outlineObjects_.Count(); ++i) {
    const Ref<Node>& outline = outlineObjects_[i];
    if (!outline) continue;
    Bounds bounds{};
    if (i < _sourceMeshCpts.Count() && _sourceMeshCpts[i] && _sourceMeshCpts[i]->IsRenderable())
      bounds = _sourceMeshCpts[i]->GetMeshRenderer()->LocalBounds();
    const Vec2 size = glm::max(XY(bounds.Size()), Vec2(0.01f));
    const Vec2 scale = Vec2(1) + 2 * rim / size;
    outline->SetLocalScale({scale.x, scale.y, 1});
    const Vec2 shift = XY(bounds.center) * (Vec2(1) - scale);
    CSTransform::SetLocalXAndY(outline, shift.x, shift.y);  // Its z is the depth sorter's.
  }
  for (const Ref<SvgMeshInterface>& look : outlineLooks_) {
    if (look) look->SetColor(CurrentColor());
  }
}
