#include "svgruntime/Bundle.h"
#include "svgruntime/KeloSVGRuntime.h"
#include "tests/graphics/TestArt.h"

namespace {

bool Converts(svg::ByteView bundle, float tolerance = 0.0025f) {
  KeloSVGRuntime_CreateBundleSlots(3);
  KeloSVGRuntime_LoadBundleToSlotFromBuffer(0, bundle);
  return KeloSVGRuntime_ConvertToMeshFromBundle(0, svg::NameHash("it"), tolerance, 0.01f);
}

svg::Bytes BundleOf(const std::string& body) {
  return art::Bake(std::vector{Svg("it", body)}).files.at("Test.svgbundle");
}

svg::Bytes BundleOfPolygons(size_t shapes, int corners) {
  svg::Contour polygon;
  for (int i = 0; i < corners; ++i) polygon.push_back({{i, i * i}, kMaxFloat});
  const svg::Drawing drawing{std::vector(shapes, svg::Shape{.contours = {polygon}})};
  return svg::Bundle::Encode({{svg::NameHash("it"), svg::Bundle::EncodeDrawing(drawing)}});
}

}  // namespace

TEST(SvgRuntime, ADamagedBundleFailsItsConversion) {
  const svg::Bytes whole = BundleOf(kFade + Square("fill='url(#fade)'") + "<path d='M0 0h50v50H40V9H0z'/>");
  ASSERT_TRUE(Converts(whole));
  for (size_t i = 0; i < whole.size(); ++i) {
    svg::Bytes damaged = whole;
    damaged[i] ^= 0x81;
    EXPECT_FALSE(Converts(damaged)) << "byte " << i;
    EXPECT_FALSE(Converts(std::span(whole).first(i))) << "cut at " << i;
    EXPECT_EQ(KeloSVGRuntime_NumberOfVertices(), 0);
  }
}

TEST(SvgRuntime, NonsenseWithAValidChecksumOverrunsNothing) {
  const svg::Bytes whole = BundleOf("<path d='M0 0h50v50H40V9H0z'/><circle r='9' fill='none' stroke='red'/>");
  const svg::Bytes drawing = svg::Bundle::EncodeDrawing(*svg::Bundle(whole).Find(svg::NameHash("it")));
  for (int round = 0; round < 2000; ++round) {
    svg::Bytes damaged = drawing;
    for (int i = 0; i < 3; ++i) damaged[Random::Int(0, static_cast<int>(damaged.size()))] = Random::Int(0, 256);
    if (!Converts(svg::Bundle::Encode({{svg::NameHash("it"), damaged}}))) continue;
    std::vector<int32_t> indices(3 * KeloSVGRuntime_NumberOfTriangles());
    KeloSVGRuntime_GetVerticesAndTriangles({}, indices);
    for (int32_t index : indices) ASSERT_TRUE(index >= 0 && index < KeloSVGRuntime_NumberOfVertices());
  }
}

TEST(SvgRuntime, ADrawingOverTheLimitsFailsItsConversion) {
  EXPECT_TRUE(Converts(BundleOfPolygons(4000, 16)));
  EXPECT_FALSE(Converts(BundleOfPolygons(4001, 3)));
  EXPECT_FALSE(Converts(BundleOfPolygons(4000, 17)));
}

TEST(SvgRuntime, KeepsCurvesWithinTheToleranceAndNoFinerThanItNeeds) {
  int finerCount = 1000;
  for (float tolerance : {0.001f, 0.005f, 0.03f}) {
    ASSERT_TRUE(Converts(BundleOf("<circle r='100'/>"), tolerance));
    std::vector<Vec3> rim(KeloSVGRuntime_NumberOfVertices());
    KeloSVGRuntime_GetVerticesAndTriangles(rim, {});
    for (size_t i = 0; i < rim.size(); ++i)
      EXPECT_GT(Length(rim[i] + rim[(i + 1) % rim.size()]) / 2, 0.9995f - tolerance);
    EXPECT_LT(std::ssize(rim), std::exchange(finerCount, static_cast<int>(rim.size())));
  }
}
