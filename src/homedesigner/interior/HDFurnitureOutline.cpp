/*
 * Gives each source mesh a child object that shows the same mesh with one shared material, whose
 * offset and colour ManagedTick animates. Init has to come before ShowOutline, because the first
 * show builds the child objects from the sources that Init stored. ShowOutline, HideOutline,
 * SetColor and IsHighlighted only set goals for width and colour, and the tick moves the current
 * values towards them. When a source changes its mesh or a shader update is asked for, the shared
 * material is put back on the child meshes.
 */
#include "homedesigner/interior/HDFurnitureOutline.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/ComponentContainer.h"

DESCRIBE(HDFurnitureOutline, CountedBehaviour, IsHighlighted);

namespace {

constexpr float kHighlightedWidth = 1.3f;
constexpr float kOvershoot = 4;
constexpr float kColourSpeed = 5;  ///< Of the way from white to red, each second.
constexpr Color kInvalid{1, 0.35f, 0.32f, 1};
constexpr float kBehind = 0.001f;  ///< Local z beyond the drawing's deepest shape.

/// Where a part that no depth sorter places lies behind all of the drawing: its shapes are stacked in depth.
float DepthBehind(const Ref<SVGMeshComponent>& source) {
  // A mesh that is not renderable counts as depth 0, and so does one whose deepest point lies
  // before 0: a deepest z of 0.02 gives 0.021, one of -0.01 gives 0.001.
  const float deepest = source->IsRenderable() ? source->GetMeshRenderer()->LocalBounds().Max().z : 0;
  return std::max(deepest, 0.0f) + kBehind;
}

}  // namespace

void HDFurnitureOutline::OnCreate() {
  CountedBehaviour::OnCreate();
  _outlineMat = Own(Material::Create(kShader));
}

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
  // Built once, at the first show that has sources; later shows wake the same objects, which
  // ManagedTick switches off at the end of a hide.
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

// The objects must stay active while the line shrinks, so switching them off is left to
// ManagedTick.
void HDFurnitureOutline::HideOutline() { _widthTargetT = 0; }

// It lies just behind the drawing that it surrounds, as a part of the piece that is never saved.
Ref<Node> HDFurnitureOutline::CreateOutline(Ref<SVGMeshComponent> source) {
  const Ref<Node> outline = Node::Create("OutlineMesh", source->node());
  outline->SetLocalPosition({0, 0, DepthBehind(source)});
  outline->AddComponent<ComponentContainer>([](ComponentContainer& made) {
    made.MySaveState.ignoreSerialize = true;
    made.DepthSorting.SortingType = DepthSort::SortType::Internal;
    made.DepthSorting.SortInHierarchy = DepthSort::SortOrder::Back;
  });
  const Ref<SVGMeshComponent> mesh =
      outline->AddComponent<SVGMeshComponent>([](SVGMeshComponent& made) { made.IsOutline = true; });
  // The light and the water leave its material alone: it asks the outline for it.
  outlineLooks_.Add(outline->AddComponent<SvgMeshInterface>(
      [this](SvgMeshInterface& made) { made.ShaderOverrideListener = Ref<ISvgMeshShaderOverride>(this); }));
  _outlineSvgMeshCpts.Add(mesh);
  HandleSourceMeshChange();
  _outlineMat->SetFloat(ScaleShaderProp, kHiddenOffset);
  SetMaterialColor();
  _outlineMat->SetFloat(PulseAmplitudeShaderProp, 0);
  return outline;
}

void HDFurnitureOutline::HandleSourceMeshChange() {
  // Sources are listened to from Init on, so a change can arrive before the first show has made
  // any outline mesh.
  if (_outlineSvgMeshCpts.Empty()) return;
  for (int i = 0; i < _outlineSvgMeshCpts.Count() && i < _sourceMeshCpts.Count(); ++i) {
    if (!_sourceMeshCpts[i] || !_outlineSvgMeshCpts[i]) continue;
    _outlineSvgMeshCpts[i]->SetMesh(_sourceMeshCpts[i]->SVGResourceID());
    _outlineSvgMeshCpts[i]->AssignMaterials({_outlineMat});
  }
}

void HDFurnitureOutline::OverrideShaderUpdate(bool /*isUnlit*/, bool /*inWater*/, bool /*tryForceUpdate*/) {
  for (const Ref<SVGMeshComponent>& mesh : _outlineSvgMeshCpts) {
    if (mesh && mesh->IsRenderable()) mesh->AssignMaterials({_outlineMat});
  }
}

List<Ref<Material>> HDFurnitureOutline::GetOrMakeOverriddenMaterials() { return {_outlineMat}; }

void HDFurnitureOutline::SetColor(bool valid) {
  // Acts only when the state flips, so it can be called repeatedly. The pulse switches at once,
  // while the colour fades over 0.2 seconds in ManagedTick.
  if ((valid && _invalidTargetT > 0) || (!valid && _invalidTargetT < 1)) {
    if (_outlineMat) _outlineMat->SetFloat(PulseAmplitudeShaderProp, valid ? 0 : kPulseAmplitude);
    _invalidTargetT = valid ? 0 : 1;
  }
}

Color HDFurnitureOutline::CurrentColor() const { return Lerp(Color::White(), kInvalid, _invalidT); }

// A tint that the drawing's own look sets goes to the same material: it is kept the outline's colour.
void HDFurnitureOutline::SetMaterialColor() {
  const Color colour = CurrentColor();
  _outlineMat->SetColor(ColorShaderProp, colour);
  for (const Ref<SvgMeshInterface>& look : outlineLooks_) {
    if (look) look->color = colour;
  }
}

void HDFurnitureOutline::ManagedTick() {
  CountedBehaviour::ManagedTick();
  // A held piece overrides the shown or hidden goal: a hide asked for meanwhile takes effect once
  // IsHighlighted is cleared.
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
    // The duration is for one whole unit of width: growing from 0 to 1 takes 0.6 seconds, and from
    // 1 to 1.3 another 0.18.
    _widthT = MoveTowards(w, target, Time::Delta() / (growing ? TransitionInDuration : TransitionOutDuration));
    const float e = growing ? EaseOutBack(w, kOvershoot) : w * w;
    // Unclamped, because the eased value passes 1: a width of 1.3 eases to 1.495, which gives an
    // offset of about 0.05, while 0 gives the hidden -0.1.
    _outlineMat->SetFloat(ScaleShaderProp, LerpUnclamped(kHiddenOffset, 0, e));
    // Only a hide has a goal under 0.5. Once the width falls below half, the rest of the shrinking
    // is skipped and the objects go inactive.
    if (target < 0.5f && _widthT < 0.5f) {
      _widthT = target;
      for (const Ref<Node>& outline : outlineObjects_) outline->SetActive(false);
    }
  }
  if (_invalidT != _invalidTargetT) {
    _invalidT = MoveTowards(_invalidT, _invalidTargetT, kColourSpeed * Time::Delta());
    SetMaterialColor();
  }
}
