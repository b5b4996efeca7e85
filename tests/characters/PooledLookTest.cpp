#include "characters/PooledLook.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "tests/support/Support.h"

namespace {

/// A body part's drawing: a mesh alone (as an outline is), a mesh that a drawing shows, or a drawing whose mesh is
/// not made yet.
Ref<Node> Part(const std::string& name, bool mesh, bool drawing, uint32_t file) {
  Ref<Node> part = Node::Create(name);
  if (mesh) part->AddComponent<SVGMeshComponent>()->m_svgFilename32 = file;
  if (drawing) part->AddComponent<SvgMeshInterface>();
  return part;
}

}  // namespace

TEST(PooledLook, KeepsOnePathForEachDrawingThatTakesOneWhenLoaded) {
  const List<Ref<Node>> nodes{Part("Outline", true, false, 7), Part("Face", true, true, 9),
                              Part("Unmade", false, true, 0)};
  PooledLook look;
  look.SaveLook(nodes);

  ASSERT_EQ(look.AllSVGFilePaths.Count(), 2);
  EXPECT_EQ(look.AllSVGFilePaths[0].Filename32, 9u);  // Not the outline's.
  EXPECT_EQ(look.AllSVGFilePaths[1].Filename32, 0u);
  look.LoadLook(nodes, false);
  EXPECT_TRUE(nodes[2]->GetComponent<SVGMeshComponent>());
}
