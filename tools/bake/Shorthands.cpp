/*
 * Spells out the short forms that content may use for components, areas, sounds, animations and
 * drawings. AddArtComponents turns a node's `art` into components that carry it; SpellOutClass
 * later replaces that `art` by a bundle and a hash. SpellOutClass takes a map or a bare value and
 * gives the fields of a class, while SpellOutAsset does the same for an asset named by a text.
 * Both give what they make from a bare value the origin of that value, so that later faults point
 * at the content's line.
 */
#include <regex>

#include "tools/bake/Expander.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"

namespace bake {
namespace {

// For an animation without '@'.
constexpr int kDefaultFramesPerSecond = 12;

// Goes up the chain of bases, so a rule for a class also holds for those derived from it.
bool IsA(const TypeInfo& type, std::string_view className) {
  return type.ShortName() == className || (type.base && IsA(*type.base, className));
}

/// The bundle and hash of "apple" or "fridge#2", under the two given keys.
Data::Map DrawingFields(const Data& name, const Drawings& drawings, const char* bundleKey, const char* hashKey) {
  return {{bundleKey, drawings.Find(name).Bundle}, {hashKey, drawings.FindFrame(name).Hash}};
}

/// "fan" is all of its frames, "fan#1-3" or "fan#0,2,1" some, and "fan@8" plays eight a second.
Data SpellOutAnimation(const Data& text, const Drawings& drawings) {
  // The groups are the name, the runs of frames and the rate: "fan#0-2@8" gives "fan", "0-2" and
  // "8".
  static const std::regex kForm(R"(([^#@]+)(?:#([\d,-]+))?(?:@([\d.]+))?)"), kRun(R"((\d+)(?:-(\d+))?)");
  std::smatch parts;
  if (!std::regex_match(text.AsText(), parts, kForm)) text.Fail("expected an animation, such as 'fan#0-3@8'");
  // Without '#', a drawing of 4 frames gets the run "0-3".
  std::string runs = parts[2].matched ? parts[2].str() : fmt::format("0-{}", drawings.Find(text).Frames.Count() - 1);
  Data::Array frames;
  for (std::sregex_iterator run(runs.begin(), runs.end(), kRun), end; run != end; ++run) {
    int frame = std::stoi((*run)[1]), last = (*run)[2].matched ? std::stoi((*run)[2]) : frame;
    // A run may go backwards: "3-1" gives 3, 2, 1. The loop stops one step past `last`, so that
    // `last` is included.
    for (int step = last < frame ? -1 : 1; frame != last + step; frame += step) {
      frames.push_back(fmt::format("{}#{}", parts[1].str(), frame));
    }
  }
  double rate = parts[3].matched ? std::stod(parts[3]) : kDefaultFramesPerSecond;
  return Data::Map{{"FPS", rate}, {"frameReferences", frames}};
}

// The edges are left, top, right and bottom, with y down. [100, 50, 300, 250] becomes the corners
// (1, -2.5) and (3, -0.5), so the bottom edge gives the lower y.
Rect FromPixels(const Data& edges) {
  Vec4 pixels = FromData<Vec4>(edges) / art::kPixelsPerUnit;
  return Rect::FromMinMax({pixels.x, -pixels.w}, {pixels.z, -pixels.y});
}

/// An area is `box`, or `px`, or else what is drawn; which `foot` (its lowest strip), `top` (its highest), `pad`
/// and `least` then adjust. Nothing when the fields give the area already, under one of `givenKeys`.
std::optional<Rect> SpellOutRect(Data& fields, const Expander& expander, std::initializer_list<const char*> givenKeys) {
  // All short keys are taken out before the check below, so none stays among the fields of the
  // class even when the area is given in full.
  Data box = fields.Take("box"), pixels = fields.Take("px"), drawing = fields.Take("of");
  Data foot = fields.Take("foot"), top = fields.Take("top"), pad = fields.Take("pad"), least = fields.Take("least");
  for (const char* key : givenKeys) {
    if (fields.Find(key)) return std::nullopt;
  }
  Rect area = !box.IsNull() ? FromData<Rect>(box)
              : !pixels.IsNull()
                  ? FromPixels(pixels)
                  : expander.sources().drawings.FindFrame(drawing.IsNull() ? expander.Art(fields) : drawing).Extent;
  if (!foot.IsNull()) area.height = foot.AsFloat();
  // Keeps the upper edge: an area from y 0 to 3 with `top` 0.5 becomes 2.5 to 3. With `foot` as
  // well, it is cut from what `foot` left.
  if (!top.IsNull()) area = Rect::FromMinMax({area.Min().x, area.Max().y - top.AsFloat()}, area.Max());
  // The padding goes on both sides, hence twice: a width of 2 with a pad of 0.25 becomes 2.5.
  // `least` applies to the padded size, and the centre stays where it was.
  Vec2 size = area.Size() + (pad.IsNull() ? Vec2(0) : FromData<Vec2>(pad) * 2.f);
  if (!least.IsNull()) size = glm::max(size, FromData<Vec2>(least));
  return Rect::FromMinMax(area.Center() - size / 2.f, area.Center() + size / 2.f);
}

// A given circle counts as an area too, so no box is added beside it.
void SpellOutArea(Data& fields, const Expander& expander) {
  if (std::optional<Rect> area = SpellOutRect(fields, expander, {"BoxTestRect", "RadiusTestCircle"})) {
    fields.Set("BoxTestRect", Data::Map{{"BlPos", ToData(area->Min())}, {"Size", ToData(area->Size())}});
  }
}

// A collider is placed by its centre: corners (0, 0) and (2, 1) give the offset (1, 0.5) and the
// size (2, 1). If either field is written, neither is derived.
void SpellOutBoxCollider(Data& fields, const Expander& expander) {
  if (std::optional<Rect> area = SpellOutRect(fields, expander, {"Offset", "Size"})) {
    fields.Set("Offset", ToData(area->Center()));
    fields.Set("Size", ToData(area->Size()));
  }
}

/// The field that a class's bare value stands for: its first list of sounds, or else its first sound.
const FieldInfo* SoundFieldOf(const TypeInfo& type) {
  const FieldInfo* single = nullptr;
  for (const FieldInfo& field : type.AllFields()) {
    const TypeInfo* reference = field.type->kind == TypeInfo::Kind::List ? field.type->element() : field.type;
    if (reference->kind != TypeInfo::Kind::Ref || reference->element()->ShortName() != "SoundClip") continue;
    // The two differ only for a list, which wins at once. A single sound is remembered, and
    // returned only if no list follows.
    if (reference != field.type) return &field;
    if (!single) single = &field;
  }
  return single;
}

// The first case that fits wins, so the order matters: references to drawings and templates, then
// on or off, then sounds, and last an array whose items fill the fields in their declared order.
// An array may be shorter than the fields; a longer one, or any other value, comes back unchanged.
Data SpellOutBareValue(const TypeInfo& type, const Data& value, const Sources& sources) {
  if (type.name.ends_with("SVGMeshResource::Reference")) {
    return DrawingFields(value, sources.drawings, "BundleName", "Filename32");
  }
  if (IsA(type, "KeloTemplateReference")) {
    const Data* abstract = sources.templates.Definition(value).Find("abstract");
    if (abstract && abstract->AsBool()) value.Fail(fmt::format("the template '{}' is abstract", value.AsText()));
    return Data::Map{{"KeloTemplateGUID", Templates::Guid(value.AsText())}};
  }
  if (value.IsBool() && type.FindField("Enabled")) return Data::Map{{"Enabled", value}};
  if (const FieldInfo* sounds = SoundFieldOf(type)) return Data::Map{{std::string(sounds->name), value}};
  if (!value.IsArray() || value.AsArray().size() > type.AllFields().size()) return value;
  Data fields = Data::Map();
  for (size_t i = 0; i < value.AsArray().size(); ++i) fields.Set(type.AllFields()[i].name, value.AsArray()[i]);
  return fields;
}

}  // namespace

void AddArtComponents(Blueprint& node) {
  const Data* art = node.keys.Find("art");
  const TypeInfo* holder = TypeInfo::FindClass("SVGMeshComponent");
  const TypeInfo* shading = TypeInfo::FindClass("SvgMeshInterface");
  // Does nothing either when one of the two classes isn't registered.
  if (!art || art->IsNull() || !holder || !shading) return;
  // They go first, so that the drawing is there when the other components are created.
  for (const TypeInfo* type : {shading, holder}) {
    // A component that the node already has is reused with its fields; otherwise one is added with
    // an empty map.
    Blueprint::Part* part = node.Find(*type);
    if (!part) part = &node.components.emplace_back(Blueprint::Part{type, "", At(*art, Data::Map())});
    std::rotate(node.components.data(), part, part + 1);
  }
  // The front is the holder now, whatever the node had before.
  node.components.front().fields.Set("art", *art);
}

Data SpellOutClass(const TypeInfo& type, Data value, const Expander& expander) {
  const Drawings& drawings = expander.sources().drawings;
  Data fields = value.IsMap() ? value : At(value, SpellOutBareValue(type, value, expander.sources()));
  // Called for its check alone: a bare value that no case could turn into fields is still no map
  // here.
  fields.AsMap();
  if (IsA(type, "CollisionArea")) SpellOutArea(fields, expander);
  if (IsA(type, "BoxCollider")) SpellOutBoxCollider(fields, expander);
  if (IsA(type, "SVGMeshComponent") && fields.Find("art")) {
    Merge(fields, DrawingFields(fields.Take("art"), drawings, "m_svgBundle", "m_svgFilename32"));
  }
  if (IsA(type, "MeshAnimationAsset") && !fields.Find("duration") && fields.Find("FPS")) fields.Set("duration", 0);
  // To mention a part is to use it.
  const FieldInfo* enabled = type.FindField("Enabled");
  // A written `Enabled: false` stays, and a field of this name that isn't a bool is left alone.
  if (enabled && enabled->type == &TypeOf<bool>() && !fields.Find("Enabled")) fields.Set("Enabled", true);
  return fields;
}

Data SpellOutAsset(const TypeInfo& type, const Data& text, const Expander& expander) {
  // A slash marks a path that is already complete. "meow" becomes "Sounds/meow", but
  // "Animals/meow" gets no prefix.
  if (text.AsText().find('/') != std::string::npos) return text;
  if (IsA(type, "SoundClip")) return At(text, "Sounds/" + text.AsText());
  if (IsA(type, "MeshAnimationAsset")) return At(text, SpellOutAnimation(text, expander.sources().drawings));
  return text;
}

}  // namespace bake
