/*
 * Times how long it takes to turn a baked drawing into a mesh resource and let it go again. The
 * drawing is SVG text held in memory, so no file of artwork is read for it. Baking it and looking
 * up its id happen once, before the timed loop, so their cost stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "graphics/svg/SVGMeshResource.h"
#include "tools/preview/Preview.h"

namespace {

/// A teapot of fifteen shapes: curves, strokes, a hole, a clip, a gradient and a translucent highlight.
constexpr const char* kTeapot = R"svg(<svg viewBox="-100 -160 200 160">
<linearGradient id="glaze" x2="0" y2="1"><stop stop-color="#6bc"/><stop offset="1" stop-color="#49a"/></linearGradient>
<clipPath id="pot"><path id="body" d="M-45 -8C-85 -40-70-115 0-115S85-40 45-8z"/></clipPath>
<ellipse cy="-3" rx="60" ry="6" opacity=".2"/>
<path d="M55-90c45-10 45 55 0 55" fill="none" stroke="#387" stroke-width="12" stroke-linecap="round"/>
<path d="M-55-40C-85-45-80-80-95-95h18C-70-75-60-75-50-78z" fill="#49a"/>
<rect x="-48" y="-14" width="96" height="14" rx="7" fill="#387"/>
<use href="#body" fill="url(#glaze)"/>
<path clip-path="url(#pot)" d="M30-120C60-70 40-30-60-25V0H90V-120z" fill="#387"/>
<path d="M-35-112a35 24 0 0 1 70 0z" fill="#fc6"/>
<circle cy="-143" r="10" fill="#e65"/>
<rect x="-42" y="-118" width="84" height="12" rx="6" fill="#e65"/>
<circle cy="-62" r="20" fill="none" stroke="#fff" stroke-width="8"/>
<circle cy="-62" r="9" fill="#fc6"/>
<circle cx="-38" cy="-50" r="6" fill="#fff"/>
<circle cx="38" cy="-50" r="6" fill="#fff"/>
<path d="M-25-30q25 12 50 0" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="-38" cy="-88" rx="14" ry="7" transform="rotate(-10)" fill="#fff" opacity=".5"/>
</svg>)svg";

/// From a loaded bundle to a mesh with its submeshes and materials.
void SvgToMesh(benchmark::State& state) {
  preview::UseArt(art::Bake(std::vector<art::Source>{{"Bench", "teapot.svg", kTeapot}}));
  // The resource goes by the file's name without its extension: `teapot.svg` above becomes
  // `teapot` here.
  const auto id = SVGMeshResource::Reference::Named("Bench", "teapot").ToResourceID();
  for (auto _ : state) {
    // `DoNotOptimize` keeps the compiler from dropping a result that nothing else uses.
    benchmark::DoNotOptimize(SVGMeshResource::Instance().AcquireResource(id));
    // Each pass gives back what it acquired, so that holds on the resource do not pile up from one
    // pass to the next.
    SVGMeshResource::Instance().ReleaseResource(id, true);
  }
}
BENCHMARK(SvgToMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
