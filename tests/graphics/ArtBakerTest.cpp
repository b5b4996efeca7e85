/*
 * Tests the baker that turns SVG sources into the game's drawings, by picture, by error message
 * and by catalogue. Likeness() renders a source twice, once with the external rsvg-convert program
 * and once with the game's own drawing code, and returns the share of pixels that agree.
 * BakeError() bakes sources and hands back the message of the art::Error they cause. The last test
 * checks the measurements stored with a drawing, and that baking the same sources twice gives the
 * same files.
 */
#include <fstream>

#include "svgruntime/Drawing.h"
#include "tests/graphics/TestArt.h"

namespace {

/// The share of pixels that are within 32 levels of an independent renderer's.
double Likeness(const art::Source& source) {
  // Both pictures have to be this size, because their pixels are compared index by index; it
  // matches the width and height written into the wrapper. The wrapper takes the source from its
  // "<svg" on, since a declaration in front of that would not be allowed inside another element.
  constexpr int kSize = 256;
  const auto folder = MakeTemporaryFolder();
  // The outer element centres a view box of any shape in the square.
  std::ofstream(folder / "in.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256'>"
                                   << source.text.substr(source.text.find("<svg")) << "</svg>";
  // rsvg-convert has to be installed and on the path. A failed run is reported here by its exit
  // status, apart from any failed comparison.
  EXPECT_EQ(std::system(fmt::format("rsvg-convert -b white '{0}/in.svg' -o '{0}/out.png'", folder.string()).c_str()),
            0);
  std::ifstream file(folder / "out.png", std::ios::binary);
  const Ref<Texture> expected = Texture::Decode(std::string(std::istreambuf_iterator<char>(file), {}));

  const Ref<Texture> actual = preview::PictureOfDrawing(source, std::nullopt, kSize);
  int alike = 0;
  // Each comparison adds 0 or 1. The tolerance of 32 levels absorbs small differences in how the
  // two renderers smooth edges.
  for (int i = 0; i < kSize * kSize; ++i) alike += Difference(actual->Pixels()[i], expected->Pixels()[i]) <= 32;
  // Without the cast this would be an integer division, giving 0 for anything but a perfect match.
  return static_cast<double>(alike) / (kSize * kSize);
}

// Returns an empty string when baking succeeds, so a case that expects a message then fails on the
// missing text. Exceptions of other types are not caught and fail the test themselves.
std::string BakeError(const std::vector<art::Source>& sources) {
  try {
    art::Bake(sources);
  } catch (const art::Error& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(ArtBaker, EveryFeatureLooksAsInAnotherRenderer) {
  // The bodies lean on SVG's less obvious rules. Numbers may run together: "99.5.5" is 99.5 and
  // .5, and in "0 0130 30" the two arc flags are 0 and 1, followed by the end point 30 30. An arc
  // whose radii are too small is scaled up until it reaches its end point. A style beats an
  // attribute, so the bar with a red fill attribute and a black fill style is black.
  const std::pair<const char*, const char*> kCases[] = {
      {"path commands",
       "<path fill='teal' d='M-90-90h60v40H-90zm80 0 50 0 0 40L0-40V-70z M-90 0c10-50 40-50 50 0s40 50 50 0S60-60 90 0z"
       "M-90 60q20-50 40 0t40 0T30 60Q60 1e1 90 60C90 99.5.5 99-90 90'/>"},
      {"arcs",
       "<path d='M-60-50a30 20 30 1 0 20 10zM0-60a30 30 0 0130 30zM60-60a20 30 0 1 1 9 40zM-80 50A1 1 0 0 0 0 50z"
       "M20 50a50 30 -20 0 0 60 0a0 0 0 0 0 0 40z'/>"},
      {"basic shapes",
       "<rect x='-90' y='-90' width='40%' height='50' ry='15' fill='#c33'/><circle cx='50' cy='-50' r='1cm' "
       "fill='rgb(0,128,200)'/><ellipse cx='-50' cy='20' rx='40' ry='20' fill='hsl(200,80%,40%)'/><polygon "
       "points='10,0 90,10 40,50' fill='#08f8'/><polyline points='-90 90 -50 50 0 90' fill='gold' stroke='navy' "
       "stroke-width='8'/><line x1='20' y1='70' x2='90' y2='90' color='green' stroke='currentColor' "
       "stroke-width='12'/>"},
      {"fill rules",
       "<path id='star' d='M-50-95-20 0-95-60H-5L-80 0z'/><use href='#star' x='100' fill-rule='evenodd'/>"
       "<path d='M-90 10h80v80h-80zm20 20h40v40h-40zM10 10h80v80H10zm20 20v40h40V30z'/>"},
      {"joins and caps",
       "<g fill='none' stroke='black' stroke-width='22'><path d='M-85-20l20-45 20 45'/><path d='M-20-20l20-45 20 45' "
       "stroke-linejoin='bevel' stroke-linecap='square'/><path d='M45-20l20-45 20 45' stroke-linejoin='round' "
       "stroke-linecap='round'/><path d='M-85 90l20-45 20 45' stroke-miterlimit='2'/><path d='M-10 40h0M-10 80z' "
       "stroke-linecap='round'/><circle cx='60' cy='35' r='6'/><path d='M30 70h55v15H30z' stroke-width='9'/></g>"},
      {"transforms",
       "<defs><rect id='box' width='30' height='30' stroke='red' stroke-width='10'/></defs><g "
       "transform='translate(-70-70)"
       " rotate(30 15 15)'><use xlink:href='#box'/></g><use href='#box' y='-60' transform='scale(2 1),skewX(20)'/>"
       "<use href='#box' transform='matrix(-1.5 .5 0 1 -30 20) skewY(10)' style='fill: lime; stroke:blue'/>"},
      {"opacity",
       "<rect x='-100' y='-20' width='200' height='40' fill='red' style='fill:black'/><g opacity='.5'><circle cx='-50' "
       "cy='-30' r='45' fill='blue'/><circle cx='-20' r='45' fill='yellow'/><circle cx='-50' cy='30' r='45' "
       "fill='green' fill-opacity='.6'/></g><circle cx='55' cy='-40' r='25' opacity='.5' stroke='red' "
       "stroke-width='30'/><circle cx='55' cy='50' r='25' stroke-opacity='.5' stroke='red' stroke-width='30'/>"},
      {"clips and hiding",
       "<clipPath id='two'><rect x='-100' y='-100' width='110' height='200'/><circle cx='50' cy='-50' r='30'/>"
       "</clipPath><clipPath id='ring' transform='scale(.9)'><path clip-rule='evenodd' "
       "d='M-80-80H80V80H-80zM-30-30H30V30H-30z'/></clipPath><g clip-path='url(#ring)' transform='rotate(20)'><circle "
       "r='95' fill='purple' clip-path='url(#two)'/></g><circle r='60' display='none'/><g visibility='hidden'><circle "
       "r='70'/><circle cx='80' r='20' visibility='visible'/></g>"},
      {"gradients",
       "<linearGradient id='a' y2='1'><stop offset='.2' stop-color='red'/><stop offset='60%' stop-color='lime'/><stop "
       "offset='1' stop-color='blue' stop-opacity='.2'/></linearGradient><radialGradient id='b' href='#a' "
       "gradientTransform='skewX(15)'/><linearGradient id='c' href='#a' gradientUnits='userSpaceOnUse' x1='-90' "
       "x2='90' y2='0'/><rect x='-90' y='-90' width='180' height='50' fill='url(#a)'/><rect x='-90' y='-30' "
       "width='180' height='70' fill='url(#b)'/><path d='M-90 70H90' stroke='url(#c)' stroke-width='30' "
       "opacity='.8'/>"},
      {"order of opaque and translucent",
       "<circle cx='-30' r='60' fill='red' opacity='.7'/><circle cy='-30' r='60' fill='blue' class='skin'/><circle "
       "cx='30' r='60' fill='lime' opacity='.7' class='glow'/><circle cy='30' r='60' opacity='.7'/><circle r='20' "
       "fill='yellow' class='skin'/>"},
  };
  // Of 65536 pixels at most 327 may differ, so a small shape that is missing can be enough to fail
  // a case.
  for (const auto& [name, body] : kCases) EXPECT_GT(Likeness(Svg("case", body)), 0.995) << name;
}

TEST(ArtBaker, TheGamesArtLooksAsInAnotherRenderer) {
  const std::vector<art::Source> sources = art::ReadSources("content/art");
  // The path is relative to the working directory. Without this check an empty list would skip the
  // loop and the test would pass having compared nothing.
  ASSERT_FALSE(sources.empty());
  // The step picks at most twenty drawings, spread over the whole list. With 100 sources it is 100
  // / 20 + 1 = 6, which takes indices 0, 6 and so on up to 96; with fewer than 20 it is 1 and
  // takes them all. The bar is lower than for the feature cases: up to 1310 pixels may differ.
  for (size_t i = 0; i < sources.size(); i += sources.size() / 20 + 1)
    EXPECT_GE(Likeness(sources[i]), 0.98) << sources[i].file;
}

TEST(ArtBaker, WhatItCannotDrawIsAnErrorWithFileLineAndElement) {
  const std::pair<const char*, const char*> kCases[] = {
      {"\n<text>Hello</text>", "bad.svg:3: <text>: this element is not supported"},
      {"<defs><pattern/></defs>", "bad.svg:2: <pattern>"},
      {"<g filter='url(#blur)'/>", "<g>: filter=\"url(#blur)\" is not supported"},
      {"<path style='stroke-dasharray:4'/>", "<path>: stroke-dasharray"},
      {"<path d='M0 0L5'/>", "<path>: can't read"},
      {"<path d='M0 0z 5 5'/>", "<path>: can't read"},
      {"<circle r='5' fill='bluish'/>", "\"bluish\" is not a colour"},
      {"<circle r='5' fill='url(#gone)'/>", "no element has the id \"gone\""},
      {"<circle r='1e30'/>", "too far away"},
      {"<circle class='gloww'/>", "\"gloww\" is not a user type"},
      {"<g id='loop'><use href='#loop'/></g>", "refers to itself"},
      {"<clipPath id='c' clip-path='url(#c)'/><g clip-path='url(#c)'/>", "refers to itself"},
      {"<g id='frame-0'/><g id='frame-2'/>", "the next frame must be \"frame-1\""},
      {"\n\n<g>", "bad.svg:4: "},
  };
  // Each expected text is just a part of the message, so most cases leave out the file name or the
  // rest of the wording.
  for (const auto& [body, error] : kCases) EXPECT_THAT(BakeError({Svg("bad", body)}), testing::HasSubstr(error));
  // The folder does not count towards a drawing's name, so two files called apple clash even in
  // different folders.
  EXPECT_THAT(BakeError({Svg("a/apple", ""), Svg("b/apple", "")}), testing::HasSubstr("clashes with a/apple.svg"));
}

TEST(ArtBaker, CataloguesFramesBoundsPivotsAndColoursTheSameEveryTime) {
  // The first rectangle lies outside the frame groups and so belongs to both frames. The line
  // break before frame-1 matters too, because the colours below are checked together with their
  // line numbers.
  const std::vector sources{
      Svg("fridge",
          "<rect x='-50' y='-200' width='100' height='200' fill='#102030'/><g id='frame-0'/>\n"
          "<g id='frame-1' transform='translate(50)'><rect y='-90' width='70' height='10' fill='red'/>"
          "<circle id='pivot-handle' cx='60' cy='-90' r='0'/></g>"),
      Svg("sky", kFade + Square("fill='url(#fade)'"))};
  const art::BakedArt baked = art::Bake(sources);

  const art::DrawingInfo& fridge = baked.catalogue.at("fridge");
  ASSERT_EQ(fridge.frames.size(), 2u);
  // Frame 0 goes by the drawing's bare name, and later frames add "#" and their number.
  EXPECT_EQ(fridge.frames[0].filename32, svg::NameHash("fridge"));
  EXPECT_EQ(fridge.frames[1].filename32, svg::NameHash("fridge#1"));
  // A hundred SVG units make one unit in the game, and y is turned to point upwards: x from -50 to
  // 50 and y from -200 to 0 become (-0.5, 0) to (0.5, 2).
  EXPECT_EQ(fridge.frames[0].bounds.min, Vec2(-0.5f, 0));
  EXPECT_EQ(fridge.frames[0].bounds.max, Vec2(0.5f, 2));
  // Frame 1 is moved by 50, so its red bar ends at 50 + 70 = 120, or 1.2. The height of 2 still
  // comes from the shared rectangle.
  EXPECT_EQ(fridge.frames[1].bounds.max, Vec2(1.2f, 2));
  EXPECT_TRUE(fridge.frames[0].pivots.empty());
  // The pivot is the circle's centre after the group's transform: 60 + 50 = 110 across and 90 up.
  // Its id without "pivot-" becomes the key.
  EXPECT_TRUE(Approximately(fridge.pivots.at("handle"), Vec2(1.1f, 0.9f)));
  // Each colour is paired with the source line it stands on, 2 for the shared rectangle and 3 for
  // the red bar.
  EXPECT_EQ(fridge.colors, (std::map<uint32_t, int>{{0x102030, 2}, {0xff0000, 3}}));
  // Anything in the output that varied from run to run, such as an unordered container's sequence,
  // would show up here.
  EXPECT_EQ(art::Bake(sources).files, baked.files);
}
