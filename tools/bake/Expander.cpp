/*
 * Turns a composed Blueprint tree into the document the engine reads, in two passes. Substitute
 * comes first and changes the tree in place: it fills in variables from the top down and adds the
 * components that draw `art`. ExpandNode then builds a new document, where ExpandValue picks the
 * treatment by a field's declared type and recurses through ExpandFields, ExpandReference and
 * ExpandCustom. The drawing in force travels down in copies of the Expander.
 */
#include "tools/bake/Expander.h"

#include "engine/particles/ParticleRanges.h"
#include "engine/render/Shader.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"

namespace bake {
namespace {

constexpr std::string_view kPivotPrefix = "pivot ";

/// "Textures/wood" is one; "red/0.5" is a colour with its alpha.
bool IsTexturePath(const std::string& text) {
  const size_t slash = text.find('/');
  return slash != std::string::npos && text.find_first_not_of("0123456789.", slash + 1) != std::string::npos;
}

const Data& FindVariable(const Data& variables, const std::string& name, const Data& place) {
  if (const Data* value = variables.Find(name)) return *value;
  std::vector<std::string> names;
  for (const auto& [known, value] : variables.AsMap()) names.push_back(known);
  place.FailUnknown("variable", name, names);
}

/// "$name" is replaced by a value of any kind, and "${name}" within a text by a text.
void SubstituteIn(Data& value, const Data& variables) {
  if (value.IsArray()) {
    for (Data& item : value.EditArray()) SubstituteIn(item, variables);
  } else if (value.IsMap()) {
    for (auto& [key, item] : value.EditMap()) SubstituteIn(item, variables);
  } else if (value.IsText() && value.AsText().find("${") != std::string::npos) {
    std::string text = value.AsText();
    // For "a_${x}" with x = "red", start is 2 and end is 5, so four characters are replaced and
    // the text becomes "a_red". The search goes on at 5, after the inserted word, so a "${" inside
    // a value is not expanded again.
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
      size_t end = text.find('}', start);
      if (end == std::string::npos) value.Fail("'${' is not closed");
      auto word = FromData<std::string>(FindVariable(variables, text.substr(start + 2, end - start - 2), value));
      text.replace(start, end + 1 - start, word);
      start += word.size();
    }
    value = At(value, text);
  } else if (value.IsText() && value.AsText().starts_with('$')) {
    value = Data(FindVariable(variables, value.AsText().substr(1), value));
  }
}

/// A child with `art: $art` draws the node's drawing in its place, so that it can be scaled and mirrored alone.
bool PassesItsDrawingOn(const Blueprint& node) {
  return std::ranges::any_of(node.children, [](const Blueprint& child) {
    const Data* art = child.keys.Find("art");
    return art && art->IsText() && art->AsText() == "$art";
  });
}

// `variables` is a copy for each node, so what a node sets reaches its descendants and not its
// siblings.
void SubstituteBelow(Blueprint& node, Data variables) {
  // The node's drawing may come from its variables, and they may be made from its drawing's name.
  Data own = node.keys.Take("with");
  Data* art = node.keys.Find("art");
  // A drawing without '$' is offered as `$art` at once, so `with: {lid: '${art}_lid'}` beside
  // `art: fridge` gives "fridge_lid". One with '$' needs the node's variables first and is offered
  // after them.
  bool artIsPlain = art && (!art->IsText() || art->AsText().find('$') == std::string::npos);
  if (artIsPlain) variables.Set("art", *art);
  for (auto& [name, value] : own.EditMap()) {
    SubstituteIn(value, variables);
    variables.Set(name, value);
  }
  SubstituteIn(node.keys, variables);
  if (art && !art->IsNull()) variables.Set("art", *art);
  // This has to come after `art` is final and before the loop over the components, so that those
  // it adds get their variables replaced too.
  if (!PassesItsDrawingOn(node)) AddArtComponents(node);
  for (Blueprint::Part& part : node.components) SubstituteIn(part.fields, variables);
  for (Blueprint& child : node.children) SubstituteBelow(child, variables);
}

Data Flipped(const Data* scale) {
  // No scale gives (-1, 1, 1), and [2, 3] gives (-2, 3, 1).
  bool hasZ = scale && scale->IsArray() && scale->AsArray().size() == 3;
  Vec3 factors = !scale ? Vec3(1) : hasZ ? FromData<Vec3>(*scale) : WithZ(FromData<Vec2>(*scale), 1);
  return ToData(factors * Vec3(-1, 1, 1));
}

}  // namespace

void Expander::Substitute(Blueprint& node) { SubstituteBelow(node, Data::Map()); }

const Data& Expander::Art(const Data& place) const {
  if (!art_) place.Fail("this needs a drawing, and neither the node nor its ancestors have 'art'");
  return *art_;
}

Data Expander::ExpandNode(const Blueprint& node) const {
  Data document = At(node.keys, Data::Map{{"name", node.name}});
  for (const auto& [key, value] : node.keys.AsMap()) {
    // A key set to null counts as not written, which lets a node take back an inherited one.
    if (value.IsNull()) continue;
    if (key == "at") document.Set("position", ExpandValue(TypeOf<Vec3>(), value));
    if (key == "px") {
      Vec3 pixels = FromData<Vec3>(value);
      // Pixels count downwards and world units upwards, so y changes its sign; z is passed on
      // unscaled.
      document.Set("position", ToData(Vec3(pixels.x / art::kPixelsPerUnit, -pixels.y / art::kPixelsPerUnit, pixels.z)));
    }
    if (key == "rotation" || key == "scale" || key == "active" || key == "layer" || key == "tag")
      document.Set(key, value);
  }
  if (const Data* flip = node.keys.Find("flip"); flip && flip->AsBool())
    document.Set("scale", Flipped(document.Find("scale")));

  // The copy carries this node's drawing to its components and children; without `art` it keeps
  // the ancestor's. It points into `node.keys`, so the tree must outlive it.
  Expander inside = *this;
  if (const Data* art = node.keys.Find("art"); art && !art->IsNull()) inside.art_ = art;
  Data components, children;
  for (const Blueprint::Part& part : node.components) {
    Data fields = inside.ExpandFields(*part.type, part.fields);
    // The name comes from the resolved type, so the label after '#' does not reach the document.
    fields.EditMap().emplace(fields.EditMap().begin(), "class", At(fields, std::string(part.type->name)));
    components.Add(std::move(fields));
  }
  for (const Blueprint& child : node.children) children.Add(inside.ExpandNode(child));
  if (!components.IsNull()) document.Set("components", std::move(components));
  if (!children.IsNull()) document.Set("children", std::move(children));
  return document;
}

Data Expander::ExpandAsset(const Data& definition) const { return ExpandFields(TypeOf<Asset>(), definition); }

Data Expander::ExpandValue(const TypeInfo& type, const Data& value) const {
  using Kind = TypeInfo::Kind;
  if (value.IsNull()) return value;
  Data expanded = At(value, Data());
  switch (type.kind) {
    case Kind::Custom: return ExpandCustom(type, value);
    case Kind::Ref: return ExpandReference(*type.element(), value);
    case Kind::Class: return ExpandFields(type, value);
    case Kind::Shared: return ExpandFields(*type.element(), value);
    case Kind::Optional: return ExpandValue(*type.element(), value);
    case Kind::List:
      // EditArray makes this an array at once, so an empty list does not come out as null. A lone
      // value becomes a list of one.
      expanded.EditArray();
      for (const Data& item : value.IsArray() ? value.AsArray() : Data::Array{value}) {
        expanded.Add(ExpandValue(*type.element(), item));
      }
      return expanded;
    case Kind::Table:
      for (const auto& [key, item] : value.AsMap()) expanded.Set(key, ExpandValue(*type.element(), item));
      return expanded;
    default: return value;
  }
}

// What is unknown is passed on as it is, for the engine to report.
Data Expander::ExpandFields(const TypeInfo& declared, Data value) const {
  const Data* className = value.Find("class");
  const TypeInfo* named = className ? TypeInfo::FindClass(className->AsText()) : nullptr;
  const TypeInfo& type = named ? *named : declared;
  // This comes first because content may write a text or another short form for a class, and the
  // steps below need a map of fields.
  Data fields = SpellOutClass(type, std::move(value), *this);
  // Null leaves a field at its default, which is how a template takes back what it inherits.
  std::erase_if(fields.EditMap(),
                [&](const auto& entry) { return entry.second.IsNull() && type.FindField(entry.first); });
  for (auto& [name, item] : fields.EditMap()) {
    if (const FieldInfo* field = type.FindField(name)) item = ExpandValue(*field->type, item);
  }
  return fields;
}

Data Expander::ExpandReference(const TypeInfo& wanted, const Data& value) const {
  if (value.IsMap()) return ExpandFields(wanted, value);
  if (wanted.isAsset) {
    Data asset = SpellOutAsset(wanted, value, *this);
    return asset.IsMap() ? ExpandFields(wanted, asset) : asset;
  }
  const std::string& text = value.AsText();
  // "@crate:Lid" becomes "@", the resource path of "crate", and ":Lid". A text with a slash is
  // taken for a path already and passes unchanged.
  size_t colon = std::min(text.find(':'), text.size());
  if (!text.starts_with('@') || text.find('/') != std::string::npos) return value;
  std::string name = text.substr(1, colon - 1);
  // Called only to fail on an unknown template.
  sources_.templates.Definition(At(value, name));
  return At(value, '@' + Templates::ResourcePath(name) + text.substr(colon));
}

Data Expander::ExpandCustom(const TypeInfo& type, const Data& value) const {
  // Types are compared by address, which relies on one TypeInfo object for each type. A list here
  // holds the range's ends, each expanded as a colour.
  if (&type == &TypeOf<ColorRange>() && value.IsArray()) {
    Data ends = value;
    for (Data& end : ends.EditArray()) end = ExpandCustom(TypeOf<Color>(), end);
    return ends;
  }
  if (&type == &TypeOf<AuthoredProperties>() && value.IsMap()) {
    Data properties = value;
    for (auto& [name, property] : properties.EditMap()) {
      if (property.IsText() && !IsTexturePath(property.AsText())) property = ExpandCustom(TypeOf<Color>(), property);
    }
    return properties;
  }
  if (!value.IsText()) return value;
  const std::string& text = value.AsText();
  if ((&type == &TypeOf<Color>() || &type == &TypeOf<Color32>() || &type == &TypeOf<ColorRange>()) &&
      !text.starts_with('#')) {
    return At(value, ToData(Color32(sources_.palette.Find(value))));
  }
  // "pivot top" becomes the point "top" of the drawing in force, so it fails where neither the
  // node nor one above it has `art`.
  if ((&type == &TypeOf<Vec2>() || &type == &TypeOf<Vec3>()) && text.starts_with(kPivotPrefix)) {
    return At(value, ToData(sources_.drawings.FindPivot(Art(value), text.substr(kPivotPrefix.size()), value)));
  }
  return value;
}

}  // namespace bake
