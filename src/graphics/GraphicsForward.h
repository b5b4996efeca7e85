#pragma once

// Declares forward the most used classes of this folder, and lets the game name them without their namespaces.

class SvgMeshInterface;

namespace Kelo {
class SVGMesh;
class SVGMeshComponent;
class SVGMeshResource;
class SVGParticleSystemComponent;
enum class SVGToleranceLevel;
}  // namespace Kelo

namespace NimbEngine {
class MeshAnimationAsset;
class MeshAnimator;
}  // namespace NimbEngine

class UISvg;
class UISvgAnimator;

using Kelo::SVGMesh;
using Kelo::SVGMeshComponent;
using Kelo::SVGMeshResource;
using Kelo::SVGParticleSystemComponent;
using Kelo::SVGToleranceLevel;
using NimbEngine::MeshAnimationAsset;
using NimbEngine::MeshAnimator;
