#pragma once

#include "graphics/animation/MeshAnimator.h"
#include "tests/graphics/TestArt.h"

/// Leaves an empty scene behind, so that no prop of a test outlives the drawings it shows.
struct FreshScene {
  FreshScene() { Clear(); }
  ~FreshScene() { Clear(); }

  static void Clear() {
    for (Ref<Node> root : Scenes::Roots()) DestroyNow(root);
  }
};

/// An animation of `frames` square drawings, one every tenth of a second.
inline Ref<MeshAnimationAsset> MakeSquaresAnimation(int frames, const std::string& name = "squares") {
  std::string drawings;
  const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
  animation->FPS = 10;
  animation->SetDuration(frames / 10.f);
  for (int i = 0; i < frames; ++i) {
    drawings += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
    animation->frameReferences.Add(Drawing(fmt::format("{}#{}", name, i)));
  }
  UseDrawings({Svg(name, drawings)});
  return animation;
}

/// An animator on `node`, which is given a mesh interface, showing `animation` but not playing it.
inline Ref<MeshAnimator> AddAnimator(Ref<Node> node, Ref<MeshAnimationAsset> animation) {
  if (!node->GetComponent<SvgMeshInterface>()) node->AddComponent<SvgMeshInterface>();
  return node->AddComponent<MeshAnimator>([&](MeshAnimator& made) { made.AnimationAsset = animation; });
}
