/*
 * Loads an SVG file and refuses elements and attributes that the baker doesn't know, so that later
 * code can walk the tree with few checks of its own. The constructor notes where lines end, parses
 * the text and hands the root to Prepare, which goes down the tree, spreads styles into
 * attributes, checks names and classes, records ids and removes nodes that draw nothing. Lookups
 * by id or link rely on the finished tree. Blame and Fail add the file, line and element to a
 * fault.
 */
#include "tools/bake/art/SvgDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Data.h"
#include "tools/bake/art/Layer.h"

namespace art {
namespace {

// Pieces are trimmed and empty ones dropped, so "a;;b;" gives just "a" and "b". They point into
// `text`, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

// The set points into `words`. The literals passed below last as long as the program.
std::set<std::string_view> WordSet(std::string_view words) {
  const auto list = SplitAt(words, ' ');
  return {list.begin(), list.end()};
}

const auto kDrawnElements =
    WordSet("g a defs use path rect circle ellipse line polyline polygon clipPath linearGradient radialGradient stop");
// Prepare removes these together with what they contain, so their contents are not checked.
const auto kNoteElements = WordSet("title desc metadata");
const auto kDrawnAttributes = WordSet(
    "id class transform href viewBox x y width height rx ry cx cy r fx fy x1 y1 x2 y2 d points offset color display "
    "visibility opacity fill fill-opacity fill-rule stroke stroke-opacity stroke-width stroke-linecap stroke-linejoin "
    "stroke-miterlimit clip-path clip-rule stop-color stop-opacity gradientUnits gradientTransform");
/// These change nothing in what we draw.
const auto kIdleAttributes = WordSet(
    "xmlns version baseProfile preserveAspectRatio overflow role focusable lang target isolation enable-background "
    "pathLength stroke-dashoffset shape-rendering text-rendering image-rendering color-rendering line-height "
    "letter-spacing word-spacing text-anchor text-align");
/// Features that we draw only when they have this value.
const std::map<std::string_view, std::string_view> kNeutralValues = {{"filter", "none"},
                                                                     {"mask", "none"},
                                                                     {"marker", "none"},
                                                                     {"marker-start", "none"},
                                                                     {"marker-mid", "none"},
                                                                     {"marker-end", "none"},
                                                                     {"vector-effect", "none"},
                                                                     {"stroke-dasharray", "none"},
                                                                     {"mix-blend-mode", "normal"},
                                                                     {"paint-order", "normal"},
                                                                     {"spreadMethod", "pad"},
                                                                     {"clipPathUnits", "userSpaceOnUse"},
                                                                     {"fr", "0"},
                                                                     {"color-interpolation", "sRGB"}};

/// Names of other vocabularies, which editors leave behind.
bool IsForeign(std::string_view name) { return name.find(':') != name.npos || name.starts_with('-'); }

// Each declaration replaces an attribute of the same name, so a style wins over an attribute, and
// a later declaration over an earlier one.
void SpreadStyle(pugi::xml_node element) {
  // This has to be a copy: removing the attribute invalidates its value.
  const std::string style = element.attribute("style").value();
  element.remove_attribute("style");
  for (std::string_view declaration : SplitAt(style, ';')) {
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos) throw SvgFault(fmt::format("can't read the style \"{}\"", declaration));
    const std::string name(Trimmed(declaration.substr(0, colon)));
    // For "fill:red!important" the count is 8 - 4 - 1 = 3, which leaves "red". Without the mark,
    // npos makes the count so large that substr stops at the end of the text.
    const std::string value(declaration.substr(colon + 1, declaration.find("!important") - colon - 1));
    element.remove_attribute(name.c_str());
    element.append_attribute(name.c_str()) = value.c_str();
  }
}

/// "; the nearest is 'rect'", for a name that is none of these.
std::string Nearest(std::string_view name, const std::set<std::string_view>& valid) {
  const std::vector<std::string_view> names(valid.begin(), valid.end());
  return fmt::format("; the nearest is '{}'", engine::NearestName(name, names));
}

// An xlink:href passes as a foreign name, though Linked reads it. A name in kNeutralValues passes
// only with the value given there, and a name in none of the lists fails whatever its value.
void CheckAttribute(std::string_view name, std::string_view value) {
  if (kDrawnAttributes.contains(name) || kIdleAttributes.contains(name) || IsForeign(name)) return;
  if (name.starts_with("data-") || name.starts_with("aria-") || name.starts_with("font-")) return;
  const auto neutral = kNeutralValues.find(name);
  if (neutral == kNeutralValues.end()) {
    throw SvgFault(fmt::format("{}=\"{}\" is not supported{}", name, value, Nearest(name, kDrawnAttributes)));
  }
  if (neutral->second != value) {
    throw SvgFault(
        fmt::format("{}=\"{}\" is not supported; we draw only {}=\"{}\"", name, value, name, neutral->second));
  }
}

}  // namespace

// Keeps a reference to `source`, which must outlive the document.
SvgDocument::SvgDocument(const Source& source) : source(source) {
  const std::string& text = source.text;
  // Done before parsing, because a parse error needs a line number too.
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) lineEnds.push_back(end);
  if (const auto result = xml.load_buffer(text.data(), text.size()); !result) {
    throw Error(fmt::format("{}:{}: {}", source.file.string(), LineAt(result.offset), result.description()));
  }
  if (std::string_view(Root().name()) != "svg") Fail(Root(), "the root must be <svg>");
  Prepare(Root(), 0);
}

void SvgDocument::Prepare(pugi::xml_node element, int depth) {
  Blame(element, [&] {
    // The root is exempt, as "svg" isn't among the drawn elements. For the same reason an <svg>
    // inside another is refused.
    if (depth > 0 && !kDrawnElements.contains(element.name())) {
      throw SvgFault("this element is not supported" + Nearest(element.name(), kDrawnElements));
    }
    if (depth > kDeepestNesting) throw SvgFault("nested too deeply");
    // Must come before the checks, so that declarations are held to the same rules as attributes,
    // and before the ids are recorded, because those point into attribute values.
    SpreadStyle(element);
    for (pugi::xml_attribute attribute : element.attributes())
      CheckAttribute(attribute.name(), Trimmed(attribute.value()));
    for (std::string_view name : Classes(element)) {
      const bool known = UserTypeOfClass(name) || (depth == 0 && name == kOutlinedClass);
      // A source that is fitted to a size may carry any class; elsewhere an unknown one is a
      // fault.
      if (!known && source.fitTo == 0) {
        const std::set<std::string_view> classes(UserTypeClasses().begin(), UserTypeClasses().end());
        throw SvgFault(fmt::format("the class \"{}\" is not a user type{}", name, Nearest(name, classes)));
      }
    }
  });
  // emplace keeps the first of several elements with one id. Elements without an id share the
  // empty key, which ElementWithId refuses.
  ids.emplace(Attribute(element, "id"), element);

  for (pugi::xml_node child = element.first_child(), next; child; child = next) {
    // Fetched first, because a removed child can no longer lead to its sibling.
    next = child.next_sibling();
    // Text and comments go too, so code that walks the children later meets only elements.
    if (child.type() != pugi::node_element || kNoteElements.contains(child.name()) || IsForeign(child.name())) {
      element.remove_child(child);
    } else {
      Prepare(child, depth + 1);
    }
  }
}

pugi::xml_node SvgDocument::ElementWithId(std::string_view id) const {
  const auto found = ids.find(id);
  if (id.empty() || found == ids.end()) throw SvgFault(fmt::format("no element has the id \"{}\"", id));
  return found->second;
}

// A plain href wins over xlink:href. A bare "#" has an empty id, and so fails in ElementWithId.
pugi::xml_node SvgDocument::Linked(pugi::xml_node element) const {
  const std::string_view link = Attribute(element, element.attribute("href") ? "href" : "xlink:href");
  if (link.empty()) return {};
  if (!link.starts_with('#')) throw SvgFault(fmt::format("\"{}\" is not in this file", link));
  return ElementWithId(link.substr(1));
}

int SvgDocument::LineAt(ptrdiff_t offset) const {
  return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1;
}

void SvgDocument::Fail(pugi::xml_node element, std::string_view why) const {
  throw Error(fmt::format("{}:{}: <{}>: {}", source.file.string(), LineOf(element), element.name(), why));
}

// Splitting at spaces is enough, since pugixml by default turns tabs and line breaks in attribute
// values into spaces. The words point into the attribute's value.
std::vector<std::string_view> Classes(pugi::xml_node element) { return SplitAt(Attribute(element, "class"), ' '); }

}  // namespace art
