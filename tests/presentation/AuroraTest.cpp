#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/sky/AuroraBorealis.h"
#include "tests/support/Support.h"

namespace {

// Three rows over four columns: a strip of three panels by two, hanging from the node, each row's colour with its
// alpha scaled down to a whole number.
TEST(Aurora, HangsItsRowsAsAStripBelowItsNode) {
  Scenes::LoadNow("Empty", Data::Array());
  const Ref<Node> node = Node::Create("Aurora");
  const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
  node->AddComponent<AuroraBorealis>([](AuroraBorealis& aurora) {
    aurora.size = {2, 0.5f};
    aurora.edgeVerticalCount = 4;
    aurora.alphaMod = 0.5f;
    aurora.edgesHorizontal = {{0, {10, 20, 30, 255}}, {0.4f, {40, 50, 60, 101}}, {1, {70, 80, 90, 0}}};
  });
  Frame::Step();

  const Ref<Mesh> mesh = renderer->SharedMesh;
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->Vertices().Count(), 12);
  EXPECT_EQ(mesh->AllTriangles().Count(), 36);
  EXPECT_EQ(mesh->Vertices()[6], Vec3(4, -0.6f, 0));   // Row 1, column 2: 0.5 × 3 rows × 0.4 down.
  EXPECT_EQ(mesh->Vertices()[11], Vec3(6, -1.5f, 0));  // The last, at the hem's right end.
  EXPECT_EQ(mesh->Colors()[0], Color32(10, 20, 30, 127));
  EXPECT_EQ(mesh->Colors()[5], Color32(40, 50, 60, 50));
  const List<int> triangles = mesh->AllTriangles();
  EXPECT_EQ(List<int>(triangles.begin(), triangles.begin() + 6), (List<int>{0, 1, 4, 1, 5, 4}));

  AuroraBorealis::ToggleAuroraRenderers(false);
  EXPECT_FALSE(renderer->IsEnabled());
  AuroraBorealis::ToggleAuroraRenderers(true);
  EXPECT_TRUE(renderer->IsEnabled());
}

}  // namespace
