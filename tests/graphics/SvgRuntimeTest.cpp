/*
 * Checks the runtime that turns a drawing of a bundle into triangles, through its plain functions:
 * make slots, load a bundle into one, convert a drawing by the hash of its name, then read the
 * result. The last conversion is state of the runtime, so its counts and arrays must be read
 * before the next one. Converts runs the first three steps and Converted the last. Inputs range
 * from baked drawings to bundles encoded by hand, damaged byte by byte, cut short or over the
 * limits.
 */
#include "svgruntime/Bundle.h"
#include "svgruntime/KeloSVGRuntime.h"
#include "tests/graphics/TestArt.h"

namespace {

/// How the runtime takes the bundle: copied, or read from where it lies as each drawing is converted.
enum class Taken { Copied, Read, ReadFailing };

// The result of loading is ignored, since a bundle that didn't load shows as a failed conversion.
// That depends on making the slots anew each time: a load that fails can leave its slot as it was,
// and the conversion would then succeed with the bundle of an earlier call.
bool Converts(svg::ByteView bundle, float tolerance = 0.0025f, Taken taken = Taken::Copied) {
  KeloSVGRuntime_CreateBundleSlots(3);
  if (taken == Taken::Copied) {
    KeloSVGRuntime_LoadBundleToSlotFromBuffer(0, bundle);
  } else {
    // The reader alone keeps the bytes, and fails once the index is read when it is to fail.
    auto file = std::make_shared<const svg::Bytes>(bundle.begin(), bundle.end());
    // Shared through a pointer, so that copies of the reader go on with the same count.
    auto reads = std::make_shared<int>(0);
    auto read = [file, reads, fails = taken == Taken::ReadFailing](uint64_t offset, std::span<uint8_t> into) {
      // The order matters: the offset is compared with the size first, as the unsigned subtraction
      // after it would otherwise wrap around to a huge number and let the read through.
      if ((fails && ++*reads > 2) || offset > file->size() || into.size() > file->size() - offset) return false;
      std::copy_n(file->begin() + static_cast<ptrdiff_t>(offset), into.size(), into.begin());
      return true;
    };
    KeloSVGRuntime_LoadBundleToSlotFromReader(0, read, bundle.size());
  }
  return KeloSVGRuntime_ConvertToMeshFromBundle(0, svg::NameHash("it"), tolerance, 0.01f);
}

/// The vertices and triangles of the last conversion.
std::pair<std::vector<Vec3>, std::vector<int32_t>> Converted() {
  std::vector<Vec3> vertices(KeloSVGRuntime_NumberOfVertices());
  // Three indices for each triangle.
  std::vector<int32_t> indices(3 * KeloSVGRuntime_NumberOfTriangles());
  KeloSVGRuntime_GetVerticesAndTriangles(vertices, indices);
  return {vertices, indices};
}

svg::Bytes BundleOf(const std::string& body) {
  return art::Bake(std::vector{Svg("it", body)}).files.at("Test.svgbundle");
}

// Encodes the shapes directly instead of baking them from SVG, so the counts are exactly those
// asked for. The corners lie on a parabola, (0, 0), (1, 1), (2, 4), (3, 9), so no three are in
// line and none can be dropped as needless.
svg::Bytes BundleOfPolygons(size_t shapes, int corners) {
  svg::Contour polygon;
  for (int i = 0; i < corners; ++i) polygon.push_back({{i, i * i}, kMaxFloat});
  const svg::Drawing drawing{std::vector(shapes, svg::Shape{.contours = {polygon}})};
  return svg::Bundle::Encode({{svg::NameHash("it"), svg::Bundle::EncodeDrawing(drawing)}});
}

}  // namespace

TEST(SvgRuntime, ADamagedBundleFailsItsConversionWhetherCopiedOrReadAsItIsNeeded) {
  const svg::Bytes whole = BundleOf(kFade + Square("fill='url(#fade)'") + "<path d='M0 0h50v50H40V9H0z'/>");
  ASSERT_TRUE(Converts(whole));
  const auto copied = Converted();
  ASSERT_TRUE(Converts(whole, 0.0025f, Taken::Read));
  EXPECT_EQ(Converted(), copied);
  EXPECT_FALSE(Converts(whole, 0.0025f, Taken::ReadFailing));
  // A failed conversion must also clear the result of the one before, or its vertices would pass
  // for the new drawing's.
  EXPECT_EQ(KeloSVGRuntime_NumberOfVertices(), 0);
  for (const Taken taken : {Taken::Copied, Taken::Read}) {
    // Covers the whole bundle: each byte in turn has its highest and lowest bit flipped, and the
    // bundle is cut to each length from 0 to one byte short.
    for (size_t i = 0; i < whole.size(); ++i) {
      svg::Bytes damaged = whole;
      damaged[i] ^= 0x81;
      EXPECT_FALSE(Converts(damaged, 0.0025f, taken)) << "byte " << i << ", taken " << static_cast<int>(taken);
      EXPECT_FALSE(Converts(std::span(whole).first(i), 0.0025f, taken))
          << "cut at " << i << ", taken " << static_cast<int>(taken);
      EXPECT_EQ(KeloSVGRuntime_NumberOfVertices(), 0);
    }
  }
}

// Loads directly rather than through Converts, which would make the slots anew and lose the bundle
// that has to survive.
TEST(SvgRuntime, ABundleWhoseIndexCannotBeReadLeavesItsSlotAsItWas) {
  const svg::Bytes before = BundleOf("<circle r='9'/>");
  const svg::Bytes after = BundleOf("<path d='M0 0h50v50H40V9H0z'/>");
  ASSERT_TRUE(Converts(before));
  const auto held = Converted();
  // The disk fails at the first read of the file, or at the second, which reads the rest of the index.
  for (const int failing : {1, 2}) {
    auto reads = std::make_shared<int>(0);
    auto read = [&after, reads, failing](uint64_t offset, std::span<uint8_t> into) {
      if (++*reads == failing) return false;
      std::copy_n(after.begin() + static_cast<ptrdiff_t>(offset), into.size(), into.begin());
      return true;
    };
    EXPECT_FALSE(KeloSVGRuntime_LoadBundleToSlotFromReader(0, read, after.size())) << failing;
    ASSERT_TRUE(KeloSVGRuntime_ConvertToMeshFromBundle(0, svg::NameHash("it"), 0.0025f, 0.01f)) << failing;
    // Equal to the earlier result, so the slot still holds the first bundle whole and nothing of
    // the second.
    EXPECT_EQ(Converted(), held) << failing;
  }
}

TEST(SvgRuntime, NonsenseWithAValidChecksumOverrunsNothing) {
  const svg::Bytes whole = BundleOf("<path d='M0 0h50v50H40V9H0z'/><circle r='9' fill='none' stroke='red'/>");
  // Takes the drawing out of its bundle, so that it can be damaged and then encoded again, which
  // gives the damaged bytes a checksum that matches them.
  const svg::Bytes drawing = svg::Bundle::EncodeDrawing(*svg::Bundle(whole).Find(svg::NameHash("it")));
  for (int round = 0; round < 2000; ++round) {
    svg::Bytes damaged = drawing;
    // The upper bound of Random::Int is exclusive here: the index stays below the size and the
    // value within 0 to 255.
    for (int i = 0; i < 3; ++i) damaged[Random::Int(0, static_cast<int>(damaged.size()))] = Random::Int(0, 256);
    // Refusing the drawing is a fine outcome. If it is accepted, each index must point at one of
    // the vertices.
    if (!Converts(svg::Bundle::Encode({{svg::NameHash("it"), damaged}}))) continue;
    std::vector<int32_t> indices(3 * KeloSVGRuntime_NumberOfTriangles());
    KeloSVGRuntime_GetVerticesAndTriangles({}, indices);
    for (int32_t index : indices) ASSERT_TRUE(index >= 0 && index < KeloSVGRuntime_NumberOfVertices());
  }
}

TEST(SvgRuntime, ADrawingOverTheLimitsFailsItsConversion) {
  // 4000 shapes of 16 corners make 64000 vertices and pass. One shape more fails even with few
  // vertices, 4001 * 3 = 12003, and one corner more fails by its 4000 * 17 = 68000 vertices.
  EXPECT_TRUE(Converts(BundleOfPolygons(4000, 16)));
  EXPECT_FALSE(Converts(BundleOfPolygons(4001, 3)));
  EXPECT_FALSE(Converts(BundleOfPolygons(4000, 17)));
}

TEST(SvgRuntime, KeepsCurvesWithinTheToleranceAndNoFinerThanItNeeds) {
  // Also the bound for the finest tolerance, which has to do with fewer than 1000 vertices.
  int finerCount = 1000;
  for (float tolerance : {0.001f, 0.005f, 0.03f}) {
    ASSERT_TRUE(Converts(BundleOf("<circle r='100'/>"), tolerance));
    std::vector<Vec3> rim(KeloSVGRuntime_NumberOfVertices());
    KeloSVGRuntime_GetVerticesAndTriangles(rim, {});
    // The circle has a radius of 1, and the middle of an edge between neighbours is where the
    // polygon lies deepest inside it. At a tolerance of 0.03 that point must be more than 0.9695
    // from the centre; 0.0005 is slack for rounding. The remainder closes the ring from the last
    // vertex to the first.
    for (size_t i = 0; i < rim.size(); ++i)
      EXPECT_GT(Length(rim[i] + rim[(i + 1) % rim.size()]) / 2, 0.9995f - tolerance);
    // Tolerances rise, so each count must be below the previous one; exchange compares with the
    // old count and stores the new one.
    EXPECT_LT(std::ssize(rim), std::exchange(finerCount, static_cast<int>(rim.size())));
  }
}
