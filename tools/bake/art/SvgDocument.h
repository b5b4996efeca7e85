#pragma once

#include <pugixml.hpp>

#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/art/SvgValues.h"

namespace art {

/// An SVG file as a tree of elements, all of which we can draw. Each `style` has been turned into attributes.
class SvgDocument {
 public:
  /// Throws Error.
  explicit SvgDocument(const Source& source);

  pugi::xml_node Root() const { return xml.document_element(); }
  /// Throws SvgFault when there is none.
  pugi::xml_node ElementWithId(std::string_view id) const;
  /// What an element's `href` names; nothing when it has none.
  pugi::xml_node Linked(pugi::xml_node element) const;
  int LineOf(pugi::xml_node element) const { return LineAt(element.offset_debug()); }

  /// Runs `work`, and reports its SvgFault as an Error of `element`.
  template <class Work>
  auto Blame(pugi::xml_node element, Work work) const {
    try {
      return work();
    } catch (const SvgFault& fault) {
      Fail(element, fault.what());
    }
  }
  [[noreturn]] void Fail(pugi::xml_node element, std::string_view why) const;

 private:
  void Prepare(pugi::xml_node element, int depth);
  int LineAt(ptrdiff_t offset) const;

  const Source& source;
  pugi::xml_document xml;
  std::vector<ptrdiff_t> lineEnds;
  std::map<std::string_view, pugi::xml_node> ids;
};

/// An attribute without the spaces around it; empty when absent.
inline std::string_view Attribute(pugi::xml_node element, const char* name) {
  return Trimmed(element.attribute(name).value());
}

/// The words of an element's `class`.
std::vector<std::string_view> Classes(pugi::xml_node element);

/// The class of a root whose drawing gets an outline mesh.
constexpr std::string_view kOutlinedClass = "outlined";
/// How deep elements, uses and links may nest.
constexpr int kDeepestNesting = 100;

}  // namespace art
