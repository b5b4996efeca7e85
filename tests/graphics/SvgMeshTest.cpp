/*
 * Checks the path from a drawing to a shared mesh: how shapes are grouped into submeshes, what
 * failures report, and how long the cache keeps a mesh. Callers ask the single SVGMeshResource by
 * resource id, directly or through a component that shows the mesh and counts as its user. A Ref
 * to a mesh turns false once the mesh is destroyed, and the cache tests rely on that to see what a
 * flush removed.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/svg/SVGParticleSystemComponent.h"
#include "tests/graphics/TestArt.h"

namespace {

SVGMeshResource& Cache() { return SVGMeshResource::Instance(); }

}  // namespace

TEST(SvgMesh, GroupsShapesIntoSubmeshes) {
  const std::string solid = Square("fill='red'"), gradient = Square("fill='url(#fade)'");
  const std::string veil = Square("opacity='.5'"), gradientVeil = Square("fill='url(#fade)' opacity='.5'");
  const std::string apartVeil = "<circle cx='300' r='9' opacity='.5'/>";
  // The expected string names the material of each submesh in drawing order. Without interweaving,
  // only neighbours merge. With it, an opaque shape may join an earlier submesh across others,
  // though hair stays apart because it is tinted separately. A transparent shape may cross an
  // opaque one only where the two don't overlap: apartVeil, at x = 300, joins the first veil
  // across solid, but a second veil on top of solid can't. Across another transparent submesh even
  // apartVeil doesn't join.
  const struct {
    std::string body;
    bool interweave;
    std::string materials;
  } kCases[] = {
      {solid + gradient + solid, false, "svg_vertex svg_gradient svg_vertex "},
      {solid + gradient + solid, true, "svg_vertex svg_gradient "},
      {solid + Square("class='hair'") + Square("fill='blue'"), true, "svg_vertex svg_vertex "},
      {veil + gradientVeil + apartVeil, true,
       "svg_vertex_transparent svg_gradient_transparent svg_vertex_transparent "},
      {veil + solid + apartVeil, true, "svg_vertex_transparent svg_vertex "},
      {veil + solid + veil, true, "svg_vertex_transparent svg_vertex svg_vertex_transparent "},
      {"<g id='frame-0'/>", true, ""},
  };
  for (const auto& [body, interweave, expected] : kCases) {
    // The gradient's definition is part of each drawing but adds no submesh of its own, as the
    // last case with its empty group shows.
    UseDrawings({Svg("it", kFade + body)});
    const Shared<SVGMesh> mesh = Cache().AcquireResource(Drawing("it").ToResourceID({}, {}, false, interweave));
    std::string materials;
    for (Ref<Material> material : mesh->Materials()) materials += material->Name + " ";
    EXPECT_EQ(materials, expected) << body;
    EXPECT_EQ(mesh->SubMeshCount(), mesh->Materials().Count());
    EXPECT_FALSE(mesh->OutlineMesh());
  }
}

TEST(SvgMesh, AnOutlinedDrawingHasItsSilhouetteWithOutwardNormals) {
  // The circle lies wholly inside the square, so the silhouette is just the square's four corners.
  UseDrawings({Svg("sofa", Square("") + "<circle r='20' fill='red'/>", "class='outlined'")});
  const Ref<Mesh> outline = Cache().AcquireResource(Drawing("sofa").ToResourceID())->OutlineMesh();
  ASSERT_EQ(outline->VertexCount(), 4);
  // The square is centred on the origin, so the direction from the origin to a corner is also that
  // corner's outward normal: (1, 1) gives about (0.71, 0.71).
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Approximately(outline->Normals()[i], Normalized(outline->Vertices()[i])));
}

TEST(SvgMesh, ReportsMissingAndEmptyDrawings) {
  UseDrawings({Svg("empty", "")});
  LogCapture log;
  const Ref<SVGMeshComponent> holder = Make<SVGMeshComponent>("Lamp");
  // The message carries the drawing's number twice, as eight hex digits and in decimal: 255 is
  // 000000ff.
  EXPECT_THAT([&] { holder->SetMesh(SVGMeshResource::ResourceID("Test", 255)); },
              testing::ThrowsMessage<ContentError>("Error! -1- Failed to create mesh! (Test_000000ff : 255) "));
  EXPECT_TRUE(log.Contains("The following exception occured on Lamp"));
  // A failed request must not leave an entry behind.
  EXPECT_EQ(Cache().CacheCount(), 0);

  // An empty drawing is only logged, while a missing drawing or bundle throws as well.
  holder->SetMesh(Drawing("empty").ToResourceID());
  EXPECT_TRUE(log.Contains("Error! -2- Mesh is empty! (Test_"));
  EXPECT_THROW(Cache().AcquireResource({"NoSuchBundle", 1}), ContentError);
  EXPECT_TRUE(log.Contains("NoSuchBundle.svgbundle"));
}

TEST(SvgMesh, LocationsTakeTurnsInTheirSlot) {
  std::map<std::string, SVGMeshResource::Reference> firstOfBundle;
  for (const art::Source& source : art::ReadSources("content/art")) {
    // emplace ignores a key it already has, so the first drawing read from a bundle stands for it.
    firstOfBundle.emplace(source.bundle, SVGMeshResource::Reference::Named(source.bundle, source.file.stem().string()));
  }
  ASSERT_GT(firstOfBundle.size(), 2u);
  // The second round asks for each bundle again after all the others have been loaded and the
  // cache has been flushed.
  for (int visit = 0; visit < 2; ++visit) {
    for (const auto& [bundle, drawing] : firstOfBundle)
      EXPECT_TRUE(Cache().AcquireResource(drawing.ToResourceID())->Mesh());
    Cache().FlushCache(true);
  }
}

TEST(SvgMeshCache, SharesMeshesAndFlushesOnlyTheUnused) {
  UseDrawings({Svg("a", Square("")), Svg("b", Square(""))});
  const auto a = Drawing("a").ToResourceID(), b = Drawing("b").ToResourceID();
  const auto first = Make<SVGMeshComponent>(), second = Make<SVGMeshComponent>();
  // SetMesh tells whether the mesh changed, so asking for the same one again gives false.
  EXPECT_TRUE(first->SetMesh(a));
  EXPECT_FALSE(first->SetMesh(a));
  second->SetMesh(b);
  const Ref<Mesh> meshA = first->GetMesh(), meshB = second->GetMesh();
  // Now both components use a, and b has no user left.
  second->SetMesh(a);
  EXPECT_EQ(second->GetMeshRenderer()->SharedMesh, meshA);

  DestroyNow(first->node());
  // Losing its last user doesn't destroy a mesh; b lives on until a flush.
  EXPECT_TRUE(meshB);
  Cache().FlushCache();
  // The first component is gone, but the second still uses a, so a plain flush must spare it.
  EXPECT_TRUE(meshA);
  EXPECT_FALSE(meshB);
  Cache().FlushCache(false, 1);
  EXPECT_TRUE(meshA);
  // A limit of 0 removes a even though a component still shows it, whereas 1 kept it.
  Cache().FlushCache(false, 0);
  EXPECT_FALSE(meshA);
}

TEST(SvgMeshCache, BuildsOneRequestAtATimeAndRebuildsOnlyWhenForced) {
  UseDrawings({Svg("a", Square(""))});
  const auto id = Drawing("a").ToResourceID();
  // Three requests for one drawing, of which only the last is forced.
  for (bool force : {false, false, true}) Cache().SubmitMeshCacheRequest({id, force});
  // Each call handles one request and returns whether others are waiting: true with two left, true
  // with one left, false after the last.
  EXPECT_TRUE(Cache().ProcessRequest());
  EXPECT_EQ(Cache().CacheCount(), 1);
  const auto stale = Make<SVGMeshComponent>(), fresh = Make<SVGMeshComponent>();
  stale->SetMesh(id);
  EXPECT_TRUE(Cache().ProcessRequest());
  // The second request finds the mesh already built and leaves it alone, so the component still
  // has it. The forced third one replaces it, and the component's reference goes empty.
  EXPECT_TRUE(stale->GetMesh());
  EXPECT_FALSE(Cache().ProcessRequest());
  EXPECT_FALSE(stale->GetMesh());

  fresh->SetMesh(id);
  // The stale component was a user of the replaced mesh. Destroying it must not count against the
  // new mesh under the same id, or the flush would take that from the fresh component.
  DestroyNow(stale->node());
  Cache().FlushCache();
  EXPECT_TRUE(fresh->GetMesh());
}

TEST(SvgParticles, TakeTheShapeOfTheirDrawing) {
  UseDrawings({Svg("leaf", Square(""))});
  const auto leaves =
      Node::Create("Leaves")->AddComponent<SVGParticleSystemComponent>([](auto& it) { it.Svg = Drawing("leaf"); });
  leaves->Play();
  // The particle system counts as a user of the mesh, so a flush while it plays must leave the
  // leaf's four corners in place.
  Cache().FlushCache();
  EXPECT_EQ(leaves->GetParticleSystem()->ParticleMesh->VertexCount(), 4);
  EXPECT_EQ(leaves->GetParticleSystem()->SharedMaterial()->Name, "svg_vertex");
}
