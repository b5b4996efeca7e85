#pragma once

#include "engine/Engine.h"
#include "graphics/svg/SvgMeshInterface.h"

namespace engine {
class Texture;
}

/// Finds the meshes of a body that show skin, and tints them with its colour, a disease or dirt.
class SkinHelper {
 public:
  enum class ColorTypeEnum { SkinColor, DiseaseColor, DirtColor };
  enum class FloatPurposeEnum { Gradient, StartOffset, Scale, ColorAlpha };
  using Meshes = List<Ref<SvgMeshInterface>>;

  SkinHelper() = default;
  /// Meshes that join the body later are never coloured.
  explicit SkinHelper(Ref<Node> root);

  // These search anew. Of a pet, all but the face is skin.
  const Meshes& TrySetupBodySVGs(bool isPet);
  const Meshes& TrySetupFreckleSVGs(bool isPet);
  // What the last search found.
  const Meshes& BodySVGs() const { return bodySVGs_; }
  const Meshes& FreckleSVGs() const { return freckleSVGs_; }

  // These throw for a type that has no such value.
  static void SetBodyShaderColor(const Meshes& meshes, Color color, ColorTypeEnum type);
  static void SetBodyShaderFloat(ColorTypeEnum type, FloatPurposeEnum purpose, const Meshes& meshes, float value);
  static void SetBodyShaderTexture(ColorTypeEnum type, const Meshes& meshes, Ref<Texture> texture);

 private:
  void SetupSVGsForUserType(SvgMeshInterface::UserType userType, bool isPet, Meshes& found) const;

  Meshes allSvgs_, bodySVGs_, freckleSVGs_;
};
