/*
 * Looks up colours and drawings by the short texts that content writes, and fails with the known
 * names when a name has no match. Palette fills its table once, from the ramps. Drawings cuts a
 * text at '#' or '@' to find the drawing, then reads a frame number after the '#', and FindPivot
 * builds on that frame.
 */
#include "tools/bake/Drawings.h"

namespace bake {

DESCRIBE(FrameFacts, void, Hash, Extent, Pivots);
DESCRIBE(DrawingFacts, void, Bundle, Frames);
DESCRIBE(Drawings, void, ByName);

Palette::Palette(const Data& ramps) {
  for (const auto& [hue, ramp] : ramps.AsMap()) {
    for (const auto& [tone, hex] : ramp.AsMap()) colors_[hue + '.' + tone] = FromData<Color>(hex);
  }
}

Color Palette::Find(const Data& name) const {
  const std::string& text = name.AsText();
  size_t slash = text.find('/');
  std::string key = text.substr(0, slash);
  // "red/0.5" gives the key "red" and then "red.base", while "white" gives "neutral.white" and so
  // gets no ".base".
  if (key == "white" || key == "black") key = "neutral." + key;
  auto found = colors_.find(key.find('.') == std::string::npos ? key + ".base" : key);
  if (found == colors_.end()) {
    std::vector<std::string> names;
    for (const auto& [known, color] : colors_) names.push_back(known);
    name.FailUnknown("colour", key, names);
  }
  Color color = found->second;
  if (slash != std::string::npos) color.a = std::strtof(text.c_str() + slash + 1, nullptr);
  return color;
}

bool Palette::Has(uint32_t rgb) const {
  // The bytes are red, green and blue from the top down. Palette colours are turned into bytes as
  // well, so that the comparison is exact.
  Color32 wanted(rgb >> 16, rgb >> 8 & 255, rgb & 255);
  return std::ranges::any_of(colors_, [&](const auto& entry) { return Color32(entry.second) == wanted; });
}

const DrawingFacts& Drawings::Find(const Data& name) const {
  std::string key = name.AsText().substr(0, name.AsText().find_first_of("#@"));
  if (const DrawingFacts* drawing = ByName.Find(key)) return *drawing;
  List<std::string> names = ByName.Keys();
  name.FailUnknown("drawing", key, {names.begin(), names.end()});
}

const FrameFacts& Drawings::FindFrame(const Data& name) const {
  const List<FrameFacts>& frames = Find(name).Frames;
  size_t mark = name.AsText().find('#');
  // atoi stops at the first character that is no digit, so "fridge#0-3" means frame 0, as does a
  // text without '#'.
  int index = mark == std::string::npos ? 0 : std::atoi(name.AsText().c_str() + mark + 1);
  if (!frames.HasIndex(index))
    name.Fail(fmt::format("there is no '{}': the last frame is {}", name.AsText(), frames.Count() - 1));
  return frames[index];
}

Vec2 Drawings::FindPivot(const Data& drawing, const std::string& pivot, const Data& place) const {
  const FrameFacts& frame = FindFrame(drawing);
  Vec2 min = frame.Extent.Min(), max = frame.Extent.Max(), middle = frame.Extent.Center();
  Table<std::string, Vec2> pivots{{"center", middle},
                                  {"top", {middle.x, max.y}},
                                  {"bottom", {middle.x, min.y}},
                                  {"left", {min.x, middle.y}},
                                  {"right", {max.x, middle.y}}};
  // Marked pivots are set last, so one marked "top" replaces the computed one.
  for (const auto& [name, point] : frame.Pivots) pivots.Set(name, point);
  if (const Vec2* point = pivots.Find(pivot)) return *point;
  List<std::string> names = pivots.Keys();
  place.FailUnknown("pivot of " + drawing.AsText(), pivot, {names.begin(), names.end()});
}

}  // namespace bake
