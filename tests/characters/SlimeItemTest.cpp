/*
 * Checks that a slime item shows one of its three looks at a time and copies that look's size to
 * its shared area. Each look is a child node with a collision area of a different width, so the
 * width alone tells which one was copied.
 */
#include "characters/SlimeItem.h"
#include "placement/CollisionArea.h"
#include "tests/characters/Faces.h"

namespace {

using Shape = SlimeItem::ShapeEnum;

class SlimeItemTest : public Faces {};

}  // namespace

TEST_F(SlimeItemTest, ShowsOneLookAndTakesItsSize) {
  Ref<Node> node = Asleep("Slime");
  Ref<SlimeItem> slime = node->AddComponent<SlimeItem>();
  const auto look = [&](const char* name, float width) {
    Ref<CollisionArea> area = Node::Create(name, node)->AddComponent<CollisionArea>();
    area->BoxTestRect = {{-width / 2, -0.5f}, {width, 1}};
    return area;
  };
  slime->normalArea = look("Blob", 1);
  slime->containedArea = look("Filling", 2);
  slime->smearedOnFaceArea = look("Smear", 3);
  slime->normalGraphics = slime->normalArea->node();
  slime->containedGraphics = slime->containedArea->node();
  slime->smearedOnFaceGraphics = slime->smearedOnFaceArea->node();
  slime->dynamicallySetArea = Node::Create("Area", node)->AddComponent<CollisionArea>();

  // Normal comes last, so it must be switched back to rather than merely left as it was.
  for (auto [shape, shown, width] : {std::tuple{Shape::Contained, "Filling", 2.f},
                                     {Shape::SmearedOnFace, "Smear", 3.f},
                                     {Shape::Normal, "Blob", 1.f}}) {
    slime->ChangeShape(shape);
    for (Ref<Node> graphics : {slime->normalGraphics, slime->containedGraphics, slime->smearedOnFaceGraphics}) {
      // The slime's own node stays asleep, so each look's own switch is read, not whether it is
      // active in the scene.
      EXPECT_EQ(graphics->IsActiveSelf(), graphics->Name == shown) << graphics->Name;
    }
    EXPECT_FLOAT_EQ(slime->dynamicallySetArea->GetWidth(), width) << shown;
  }
  // 3 lies just past the known shapes and must be refused, not shown as some look.
  EXPECT_THROW(slime->ChangeShape(static_cast<Shape>(3)), std::out_of_range);
}
