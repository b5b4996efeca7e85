// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/SkinHelper.h"

SkinHelper::SkinHelper(Ref<Node> /*root*/) { NotBuiltYet("SkinHelper::SkinHelper"); }
auto SkinHelper::TrySetupBodySVGs(bool /*isPet*/) -> const Meshes& { NotBuiltYet("SkinHelper::TrySetupBodySVGs"); }
auto SkinHelper::TrySetupFreckleSVGs(bool /*isPet*/) -> const Meshes& {
  NotBuiltYet("SkinHelper::TrySetupFreckleSVGs");
}
auto SkinHelper::SetBodyShaderColor(const Meshes& /*meshes*/, Color /*color*/, ColorTypeEnum /*type*/) -> void {
  NotBuiltYet("SkinHelper::SetBodyShaderColor");
}
auto SkinHelper::SetBodyShaderFloat(ColorTypeEnum /*type*/, FloatPurposeEnum /*purpose*/, const Meshes& /*meshes*/,
                                    float /*value*/) -> void {
  NotBuiltYet("SkinHelper::SetBodyShaderFloat");
}
auto SkinHelper::SetBodyShaderTexture(ColorTypeEnum /*type*/, const Meshes& /*meshes*/, Ref<Texture> /*texture*/)
    -> void {
  NotBuiltYet("SkinHelper::SetBodyShaderTexture");
}
auto SkinHelper::SetupSVGsForUserType(SvgMeshInterface::UserType /*userType*/, bool /*isPet*/, Meshes& /*found*/) const
    -> void {
  NotBuiltYet("SkinHelper::SetupSVGsForUserType");
}
