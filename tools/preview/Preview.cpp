/*
 * Draws SVG files and templates off screen with the engine's own renderer and returns textures,
 * one picture or a labelled sheet. Each picture puts its nodes on a short-lived Stage; Photograph
 * then adds a camera, renders up to four times larger and averages down. A drawing is first baked
 * and handed to UseArt, which replaces bundles and gradients for the whole process and never puts
 * the old ones back. So templates have to be drawn before files, which CellsFor arranges for a
 * sheet.
 */
#include "tools/preview/Preview.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/TextRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGRuntime.h"

namespace preview {
namespace {

constexpr int kFineSize = 1024;  ///< Smaller pictures are drawn larger, then shrunk.
constexpr int kMostSamplesAcross = 4;
constexpr float kTemplateMargin = 1.1f;
constexpr int kLabelHeight = 22, kCellGap = 4;
constexpr Color32 kPaper{255, 255, 255}, kSheetLines{215, 215, 215};
const std::string kPreviewBundle = "Preview";

/// A node that goes, with all below it, at the end of its scope.
struct Stage {
  // Runs on a throw too. Nodes left behind could show up in the next picture, as the camera in
  // Photograph takes in nodes outside its own stage.
  ~Stage() { DestroyNow(node); }

  Ref<Node> node = Node::Create("Stage");
};

struct Subject {
  std::string path;
  std::optional<int> frame;

  explicit Subject(const std::string& text) : path(text) {
    // For "a.svg#3" the path becomes "a.svg" and the frame 3; without the mark the whole text
    // stays the path and the frame stays empty.
    const size_t mark = text.rfind(".svg#");
    if (mark == text.npos) return;
    path = text.substr(0, mark + 4);
    frame = std::atoi(text.c_str() + mark + 5);
  }

  bool IsFile() const { return path.ends_with(".svg"); }
  art::Source Read() const { return art::ReadSource(kPreviewBundle, path); }
  std::string Label() const {
    return std::filesystem::path(path).stem().string() + (frame ? fmt::format("#{}", *frame) : "");
  }
  Ref<Texture> Picture(int size) const {
    return IsFile() ? PictureOfDrawing(Read(), frame, size) : PictureOfTemplate(path, size);
  }
};

Rect SquareAround(Vec2 centre, float side) { return {centre.x - side / 2, centre.y - side / 2, side, side}; }

// Averages each block of factor by factor pixels into one, rounding down.
List<Color32> Shrunk(const List<Color32>& fine, Vec2i size, int factor) {
  List<Color32> pixels(size.x * size.y);
  for (int i = 0; i < pixels.Count(); ++i) {
    // First pixel of the block. With size.x 2 and factor 2, pixel 3 is column 1 of row 1, so (1 *
    // 2 * 2 + 1) * 2 = 10: column 2 of row 2 in a fine picture 4 wide.
    const Color32* row = fine.data() + (i / size.x * size.x * factor + i % size.x) * factor;
    int red = 0, green = 0, blue = 0;
    for (int y = 0; y < factor; ++y, row += size.x * factor) {
      for (int x = 0; x < factor; ++x) red += row[x].r, green += row[x].g, blue += row[x].b;
    }
    const int count = factor * factor;
    pixels[i] = Color32(red / count, green / count, blue / count);
  }
  return pixels;
}

Ref<SvgMeshInterface> Show(Ref<Node> node, const SVGMeshResource::Reference& drawing) {
  const Ref<SvgMeshInterface> svg = node->AddComponent<SvgMeshInterface>();
  svg->SetMesh(drawing);
  return svg;
}

// An animator's default frame, clamped to the frames there are, wins over the node's own mesh.
// With neither, the reference is empty and CopyDrawings shows nothing for the node.
SVGMeshResource::Reference AuthoredDrawing(Ref<Node> node) {
  const Ref<MeshAnimator> animator = node->GetComponent<MeshAnimator>();
  if (animator && animator->AnimationAsset && !animator->AnimationAsset->frameReferences.Empty()) {
    const auto& frames = animator->AnimationAsset->frameReferences;
    return frames[Clamp(animator->DefaultFrame, 0, frames.Count() - 1)];
  }
  const Ref<SVGMeshComponent> holder = node->GetComponent<SVGMeshComponent>();
  return holder ? SVGMeshResource::Reference{holder->SVGBundle(), holder->SVGFilename32()}
                : SVGMeshResource::Reference();
}

/// Copies only the drawings, because behaviours need a location around them.
void CopyDrawings(Ref<Node> original, Ref<Node> parent) {
  const Ref<Node> copy = Node::Create(original->Name, parent);
  copy->SetLocalPosition(original->LocalPosition());
  copy->SetLocalRotation(original->LocalRotation());
  copy->SetLocalScale(original->LocalScale());
  const Ref<SvgMeshInterface> look = original->GetComponent<SvgMeshInterface>();
  // A node without a drawing, or with a lake mask, is still copied bare, because its children need
  // its transform.
  if (const auto drawing = AuthoredDrawing(original); drawing.IsValid() && !(look && look->isLakeMask)) {
    Show(copy, drawing)->SetColor(look ? look->color : Color::White());
  }
  for (Ref<Node> child : original->Children()) {
    if (child->IsActiveSelf()) CopyDrawings(child, copy);
  }
}

/// Gives each renderer a slab of depth of its own: by its authored z, and then in the order of the hierarchy.
void StackInDepth(const List<Ref<MeshRenderer>>& renderers) {
  List<std::pair<float, Ref<MeshRenderer>>> order;
  for (Ref<MeshRenderer> renderer : renderers) order.Add({renderer->node()->Position().z, renderer});
  order.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
  // Goes through the renderers as given, not as sorted: moving a node carries its children along,
  // so a parent has to be placed before them. Authored z values 5, 0 and 3 get places 0, 2 and 1,
  // so depths 0, -4 and -2.
  for (Ref<MeshRenderer> renderer : renderers) {
    const int place = order.FindIndex([&](const auto& entry) { return entry.second == renderer; });
    renderer->node()->SetPosition(WithZ(XY(renderer->node()->Position()), -2.f * place));
  }
}

Ref<Texture> PictureOfLabel(const std::string& label, int width) {
  Stage stage;
  const Ref<TextRenderer> text = stage.node->AddComponent<TextRenderer>();
  text->Text = label;
  text->RichText = false;
  text->FontSize = 40;
  text->Ink = Color::Black();
  text->Anchor = Anchor::MiddleCenter;
  const Vec3 size = text->LocalBounds().Size();
  // The tighter direction sets the scale, so the whole label fits. Text of 512 by 22 units at
  // width 256 gives ratios 2 and 1, hence 2.2 units per pixel with the margin.
  const float unitsPerPixel = std::max(size.x / width, size.y / kLabelHeight) * kTemplateMargin;
  const Vec2 half = Vec2(width, kLabelHeight) * unitsPerPixel / 2.f;
  return Photograph(Rect::FromMinMax(-half, half), {width, kLabelHeight});
}

void PasteAndDestroy(Texture& sheet, int x, int y, Ref<Texture> picture) {
  sheet.SetRegion(x, y, picture->Width(), picture->Height(), {picture->Pixels().data(), picture->Pixels().size()});
  DestroyNow(picture);
}

// Turns a file without a frame into one cell per frame, baking it just to count them. A file with
// a single frame keeps its frame empty, so its label has no number. Templates move to the front
// and the order is otherwise kept: a.svg, T, b.svg becomes T, a.svg, b.svg.
std::vector<Subject> CellsFor(const std::vector<std::string>& subjects) {
  std::vector<Subject> cells;
  for (const std::string& text : subjects) {
    Subject subject(text);
    int frames = 1;
    if (subject.IsFile() && !subject.frame) {
      art::Source source = subject.Read();
      source.fitTo = kFineSize;
      frames = static_cast<int>(art::Bake(std::vector{source}).catalogue.begin()->second.frames.size());
    }
    for (int frame = 0; frame < frames; ++frame) {
      if (frames > 1) subject.frame = frame;
      cells.push_back(subject);
    }
  }
  // A file's art replaces the gradients that templates need.
  std::ranges::stable_partition(cells, std::not_fn(&Subject::IsFile));
  return cells;
}

}  // namespace

void UseArt(const art::BakedArt& baked) {
  SVGMesh::GlobalInit();
  // PictureOfDrawing bakes under the same bundle name each time, so what was cached or loaded
  // under it has to go before the new bytes come in.
  SVGMeshResource::Instance().FlushCache(true);
  for (const auto& [file, bytes] : baked.files) {
    if (!file.ends_with(".svgbundle")) continue;
    const std::string bundle = std::filesystem::path(file).stem().string();
    Kelo::SVGRuntime::UnloadBundleInSlot(Kelo::SVGRuntime::SlotOf(bundle));
    Kelo::SVGRuntime::LoadBundleFromBuffer(bundle, bytes);
  }
  // Both gradient files must be in the baked art, even if no bundle is: at() throws without them.
  KeloSVGRuntime_LoadGradientInfo(baked.files.at("Gradients/gradient_info"));
  const std::vector<uint8_t>& picture = baked.files.at("Gradients/gradients.png");
  SVGMesh::SetGradientTexture(Texture::Decode({reinterpret_cast<const char*>(picture.data()), picture.size()}));
}

Ref<Texture> Photograph(Rect view, Vec2i size) {
  // Size 256 is drawn at 4 times, 512 at 2 and 100 at 4, not 10. Above 1024 the division gives 0,
  // which is raised to 1.
  const int factor = Clamp(kFineSize / std::max(size.x, size.y), 1, kMostSamplesAcross);
  Stage stage;
  const Ref<Camera> camera = stage.node->AddComponent<Camera>();
  stage.node->SetPosition(WithZ(view.Center(), -camera->Far / 2));
  // Only the height of the view is used, so the view must have the proportions of the size, as
  // those of the callers here do.
  camera->HalfHeight = view.height / 2;
  camera->Background = kPaper;
  camera->Target = camera->Own(Assets::Create<RenderTexture>(size.x * factor, size.y * factor));
  camera->Render();
  const List<Color32> fine = camera->Target->ReadBack();
  // The background is white, so even an empty view leaves white pixels. A buffer of nothing but
  // default pixels means that no rendering took place.
  if (std::ranges::all_of(fine, [](Color32 pixel) { return pixel == Color32(); })) {
    throw std::runtime_error("nothing could be drawn: is there a graphics driver?");
  }

  const Ref<Texture> picture = Assets::Create<Texture>(size.x, size.y);
  picture->SetPixels(Shrunk(fine, size, factor));
  return picture;
}

Ref<Texture> PictureOfDrawing(art::Source source, std::optional<int> frame, int size) {
  source.bundle = kPreviewBundle;
  source.fitTo = static_cast<float>(std::max(size, kFineSize));
  source.stackFrames = !frame;
  const art::BakedArt baked = art::Bake(std::vector{source});
  const art::DrawingInfo& drawing = baked.catalogue.begin()->second;
  // Frames count from 0. The check comes before UseArt, so a wrong number leaves the loaded art as
  // it was.
  if (frame && (*frame < 0 || *frame >= std::ssize(drawing.frames))) {
    throw art::Error(fmt::format("{}:1: it has no frame {}", source.file.string(), *frame));
  }
  UseArt(baked);

  Stage stage;
  const art::Frame& shown = drawing.frames[frame.value_or(0)];
  if (shown.shapeCount > 0) Show(stage.node, {kPreviewBundle, shown.filename32})->SetFloat("_GlobalDayNight", 1);
  const Rect viewBox = Rect::FromMinMax(drawing.viewBox.min, drawing.viewBox.max);
  const Rect view = SquareAround(viewBox.Center(), std::max(viewBox.width, viewBox.height));
  const Ref<Texture> picture = Photograph(view, Vec2i(size));

  // Whitens what the square shows beyond the view box. A box of 100 by 50 at size 256 gives a
  // border of (0, 64), so rows 0 to 63 and 192 to 255 are cleared. Rounding down keeps edge pixels
  // that are partly inside, and the 0.01 makes up for a quotient just under a whole number.
  const Vec2i border(glm::floor((viewBox.Min() - view.Min()) / view.width * static_cast<float>(size) + 0.01f));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (std::min(x, size - 1 - x) < border.x || std::min(y, size - 1 - y) < border.y) picture->SetPixel(x, y, kPaper);
    }
  }
  return picture;
}

Ref<Texture> PictureOfTemplate(const std::string& resourcePath, int size) {
  const Ref<Node> original = Assets::Load<Node>(resourcePath);
  if (!original) throw std::runtime_error(fmt::format("{} is neither an SVG file nor a template", resourcePath));
  Stage stage;
  CopyDrawings(original, stage.node);
  const List<Ref<MeshRenderer>> renderers = stage.node->GetComponentsInChildren<MeshRenderer>();
  StackInDepth(renderers);
  // Starts from the first renderer, so that the origin isn't drawn into the bounds. A template
  // without drawings gets a unit box, which keeps the view from having no size.
  Bounds bounds = renderers.Empty() ? Bounds::FromSize(Vec3(0), Vec3(1)) : renderers.First()->WorldBounds();
  for (Ref<MeshRenderer> renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
  return Photograph(SquareAround(XY(bounds.center), kTemplateMargin * std::max(bounds.Size().x, bounds.Size().y)),
                    Vec2i(size));
}

Ref<Texture> PictureOf(const std::vector<std::string>& subjects, int size) {
  // A lone file skips CellsFor, so its frames come stacked in one picture and not as cells.
  if (subjects.size() == 1) return Subject(subjects[0]).Picture(size);

  const std::vector<Subject> cells = CellsFor(subjects);
  const int count = static_cast<int>(cells.size());
  // Nearly square: 5 cells give 3 columns and (5 + 2) / 3 = 2 rows.
  const int columns = CeilToInt(std::sqrt(static_cast<float>(count))), rows = (count + columns - 1) / columns;
  const Vec2i pitch(size + kCellGap, size + kLabelHeight + kCellGap);
  const Ref<Texture> sheet =
      Assets::Create<Texture>(columns * pitch.x + kCellGap, rows * pitch.y + kCellGap, kSheetLines);
  for (int i = 0; i < count; ++i) {
    // Rows are counted from the bottom of the texture, so the first cells go into the highest row.
    // Each label lies at the corner, with its picture directly above.
    const Vec2i corner = Vec2i(i % columns, rows - 1 - i / columns) * pitch + kCellGap;
    PasteAndDestroy(*sheet, corner.x, corner.y, PictureOfLabel(cells[i].Label(), size));
    PasteAndDestroy(*sheet, corner.x, corner.y + kLabelHeight, cells[i].Picture(size));
  }
  return sheet;
}

}  // namespace preview
