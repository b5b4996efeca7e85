#include "kit/view/KeloTextComponent.h"

#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Unicode.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(KeloTextComponent::TextFitMode, OverFlow, Wrap, Truncate, Resize);
DESCRIBE_ENUM(KeloTextComponent::VerticalFitMode, Truncate, Overflow);
DESCRIBE(KeloTextComponent, void, horizontalTextFitMode, verticalTextFitMode, _textParameters);

namespace {

using TextLines = List<std::u32string>;

TextLines SplitAt(std::u32string_view text, char32_t separator) {
  TextLines parts(1);
  for (char32_t character : text) character == separator ? parts.Add({}) : parts.Last().push_back(character);
  return parts;
}

std::string JoinLines(const TextLines& lines) {
  std::string text;
  for (const std::u32string& line : lines) text += Unicode::Encode(line) + '\n';
  text.pop_back();
  return text;
}

// These three take every character to be equally wide: `columns` of them fill the view.

TextLines TruncateLines(TextLines lines, float columns) {
  for (std::u32string& line : lines) line = line.substr(0, FloorToInt(columns));
  return lines;
}

TextLines WordWrapByWord(const TextLines& lines, float columns) {
  TextLines wrapped;
  for (const std::u32string& line : lines) {
    wrapped.Add({});
    for (const std::u32string& word : SplitAt(line, U' ')) {
      if (word.empty()) continue;
      if (!wrapped.Last().empty() && wrapped.Last().size() + 1 + word.size() > columns) wrapped.Add({});
      wrapped.Last() += (wrapped.Last().empty() ? U"" : U" ") + word;
    }
  }
  return wrapped;
}

/// The scripts that break between characters have wide ones: each counts as two columns.
TextLines WordWrapByCharacter(const TextLines& lines, float columns) {
  const size_t perLine = std::max(FloorToInt(columns / 2), 1);
  TextLines wrapped;
  for (const std::u32string& line : lines) {
    for (size_t start = 0; start == 0 || start < line.size(); start += perLine)
      wrapped.Add(line.substr(start, perLine));
  }
  return wrapped;
}

void FitByColumns(TextRenderer& mesh, float viewWidth, auto fit) {
  const float drawnWidth = mesh.WorldBounds().Size().x;
  if (drawnWidth <= viewWidth) return;
  const TextLines lines = SplitAt(Unicode::Decode(mesh.Text), U'\n');
  const size_t longest = std::ranges::max(lines, {}, &std::u32string::size).size();
  mesh.Text = JoinLines(fit(lines, viewWidth * longest / drawnWidth));
}

}  // namespace

void KeloTextComponent::Init(Ref<KeloView> owner) {
  if (keloView_.IsUnset()) keloView_ = owner;
}

Ref<TextRenderer> KeloTextComponent::GetTextMesh() {
  if (!textMesh_ && keloView_) textMesh_ = keloView_->GetComponent<TextRenderer>();
  return textMesh_;
}

void KeloTextComponent::Refresh(Anchor anchor, std::string text, Ref<KeloView> ownerView) {
  keloView_ = ownerView;
  TextRenderer& mesh = *GetTextMesh();
  mesh.Anchor = anchor;
  mesh.Text = std::move(text);
  ApplyParameters(mesh);
  FitHorizontally(mesh);
  if (verticalTextFitMode == VerticalFitMode::Truncate) TruncateVertical(mesh);
}

void KeloTextComponent::ApplyParameters(TextRenderer& mesh) const {
  mesh.CharacterSize = _textParameters.characterSize;
  mesh.LineSpacing = _textParameters.lineSpacing;
  mesh.Alignment = _textParameters.alignment;
  mesh.TabSize = _textParameters.tabSize;
  mesh.FontSize = _textParameters.fontSize;
  mesh.Style = _textParameters.fontStyle;
  mesh.RichText = _textParameters.richText;
  mesh.Font = _textParameters.font;
  mesh.Ink = _textParameters.color;
}

void KeloTextComponent::FitHorizontally(TextRenderer& mesh) {
  const Shared<IKeloUILocaleService>& locale = KeloUIManager::localeService;
  const int fontSize = mesh.FontSize > 0 ? mesh.FontSize : Font::OrDefault(mesh.Font).Size;
  const float size = mesh.CharacterSize * fontSize / 10;
  const Ref<CollisionArea> rect = keloView_->rect;
  switch (horizontalTextFitMode) {
    case TextFitMode::OverFlow: return;
    case TextFitMode::Truncate: return FitByColumns(mesh, rect->GetVudizWidth(), TruncateLines);
    case TextFitMode::Wrap:
      if (locale) {
        mesh.Text = locale->GetStringConstrainedToWidth(mesh.Text, mesh.Font, size, rect->GetWidth());
      } else {
        FitByColumns(mesh, rect->GetVudizWidth(), shouldLineBreakOnCharacter_ ? WordWrapByCharacter : WordWrapByWord);
      }
      return;
    case TextFitMode::Resize: {
      const Vec2 room = rect->GetLocalSize() / locale->CalculateTextDimensions(mesh.Text, mesh.Font, size);
      mesh.FontSize = std::max(FloorToInt(std::min({1.f, room.x, room.y}) * fontSize), 1);
      return;
    }
  }
  throw std::out_of_range("horizontalTextFitMode");
}

void KeloTextComponent::TruncateVertical(TextRenderer& mesh) const {
  const float drawnHeight = mesh.WorldBounds().Size().y, viewHeight = keloView_->rect->GetVudizHeight();
  if (drawnHeight <= viewHeight) return;
  TextLines lines = SplitAt(Unicode::Decode(mesh.Text), U'\n');
  const int kept = std::max(FloorToInt(viewHeight * lines.Count() / drawnHeight), 1);
  if (kept >= lines.Count()) return;
  lines.Resize(kept);
  mesh.Text = JoinLines(lines) + '\n';
}
