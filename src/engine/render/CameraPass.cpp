#include "engine/render/CameraPass.h"

#include <bit>
#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererGrid.h"
#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Surface.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

Ref<Camera> drawingCamera;

/// How many seen things ahead a walk over them asks for a node's memory, and for what that leads to.
constexpr size_t kReadAhead = 8;
constexpr size_t kFieldsAhead = 4;

/// What drawing a renderer reads of it first: its materials, sorting and properties, in its first lines.
void PrefetchRenderer(const Renderer* renderer) {
  constexpr size_t kLine = 64, kRead = std::min(sizeof(Renderer), 4 * kLine);
  const char* start = reinterpret_cast<const char*>(renderer);
  for (size_t offset = 0; offset < kRead; offset += kLine) __builtin_prefetch(start + offset);
}

/// Of clip space, a little beyond the screen's edge.
constexpr float kEdge = 1.0001f;

/// Kept from frame to frame, to be filled again without allocating.
std::vector<uint64_t>& NearMarks() {
  static std::vector<uint64_t> marks;
  return marks;
}

/// The rectangle of world x and y that the camera sees, when it looks straight along z; otherwise none.
std::optional<Rect> AreaInView(const Mat4& worldToClip) {
  const Mat4& m = worldToClip;
  if (m[1][0] != 0 || m[2][0] != 0 || m[0][1] != 0 || m[2][1] != 0 || m[0][0] == 0 || m[1][1] == 0) return {};
  const auto range = [](float scale, float shift) {
    const float a = (-kEdge - shift) / scale, b = (kEdge - shift) / scale;
    return std::pair(std::min(a, b), std::max(a, b));
  };
  const auto [left, right] = range(m[0][0], m[3][0]);
  const auto [bottom, top] = range(m[1][1], m[3][1]);
  return Rect::FromMinMax({left, bottom}, {right, top});
}

/// A number whose order as unsigned is that of the signed one.
uint64_t Biased(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }

/// A number whose order as unsigned is that of the float, with both zeros alike and every other number
/// before a float that is not a number.
uint64_t Biased(float value) {
  if (value == 0) value = 0;
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  if (value != value) return 0xffffffffu;
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

/// Sorts a list that is nearly in order by moving each out of place one back to where it goes, as long as that
/// takes no more than `budget` moves in all; gives false, with the same entries in some order, when it would take more.
template <class T>
bool SortNearlyInOrder(std::vector<T>& list, size_t budget) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (!(list[i] < list[i - 1])) continue;
    T moving = list[i];
    size_t j = i;
    for (; j > 0 && moving < list[j - 1]; --j) {
      if (budget-- == 0) {
        // The one being moved goes into the gap that the others left, so that none is lost and none is twice.
        list[j] = moving;
        return false;
      }
      list[j] = list[j - 1];
    }
    list[j] = moving;
  }
  return true;
}

/// False for a box that is not a number, too.
bool ReachesIntoView(const Bounds& clip) {
  return glm::all(glm::lessThanEqual(glm::abs(clip.center) - clip.extents, Vec3(kEdge)));
}

}  // namespace

CameraPass::Place::Place(bool translucent, engine::SortingLayer layer, int order, int queue, float depth,
                         uint32_t birth, int draw)
    : First(uint64_t{translucent} << 32 | Biased(static_cast<int>(layer))),
      Second(Biased(order) << 32 | Biased(queue)),
      Third(Biased(depth) << 32 | birth),
      Draw(draw) {}

CameraPass::CameraPass(Ref<Camera> camera, Lists& lists)
    : camera_(camera), seen_(lists.Seen), list_(lists.Draws), order_(lists.Order), reordered_(lists.Reordered) {}

CameraPass::~CameraPass() {
  seen_.clear();
  list_.Clear();
  order_.clear();
  reordered_.clear();
}

RenderStatistics CameraPass::Run(Ref<Camera> camera, Pixels pixels) {
  // One set of lists for each pass in progress: the outermost takes the first.
  static std::vector<std::unique_ptr<Lists>> kept;
  static size_t depth = 0;
  if (depth == kept.size()) kept.push_back(std::make_unique<Lists>());
  struct Nested {
    size_t& depth;
    ~Nested() { --depth; }
  } nested{++depth};
  const Ref<Camera> outer = std::exchange(drawingCamera, camera);
  CameraPass pass(camera, *kept[depth - 1]);
  Guarded([&] {
    camera->node()->Notify(&Behaviour::OnBeforeCameraRender);
    pass.Cull();
    const std::vector<Seen>& seen = pass.seen_;
    for (size_t i = 0; i < seen.size(); ++i) {
      if (i + kReadAhead < seen.size()) {
        __builtin_prefetch(seen[i + kReadAhead].Place);
        PrefetchRenderer(seen[i + kReadAhead].Subject);
      }
      if (i + kFieldsAhead < seen.size()) seen[i + kFieldsAhead].Place->PrefetchObjectRenderHook();
      if (!seen[i].Subject->IsDestroyed()) seen[i].Place->NotifyBeforeObjectRender();
    }
    pass.Collect();
    if (pixels == Pixels::Made) pass.Paint();
  });
  const RenderStatistics statistics{static_cast<int>(pass.seen_.size()), static_cast<int>(pass.order_.size()),
                                    pass.list_.TriangleCount()};
  if (camera) camera->node()->Notify(&Behaviour::OnAfterCameraRender);
  drawingCamera = outer;
  return statistics;
}

Ref<Camera> CameraPass::CurrentCamera() { return drawingCamera; }

void CameraPass::Cull() {
  const Mat4 worldToClip = camera_->CullingMatrix.value_or(camera_->Projection() * camera_->WorldToCamera());
  const LayerMask layers = camera_->Layers;
  const auto onLayer = [&](int layer) { return layers >> (layer & 31) & 1; };
  detail::RendererGrid& grid = Renderer::Grid();
  grid.Refresh();
  std::vector<uint64_t>& near = NearMarks();
  const std::optional<Rect> area = AreaInView(worldToClip);
  const bool all = !area || !grid.MarkNear(*area, near);

  const std::span<const detail::RendererGrid::Entry> entries = grid.Entries();
  const int frame = Time::FrameCount();
  // The seen frame goes into the entry, which is read here anyway: the renderer itself is not touched.
  const auto look = [&](const detail::RendererGrid::Entry& entry, int place) {
    if (entry.Tracked) {
      if (!onLayer(entry.Layer) || !ReachesIntoView(entry.World.Transformed(worldToClip))) return;
      grid.MarkSeen(place, frame);
      seen_.push_back({entry.Subject, entry.Place, entry.World.center});
      return;
    }
    if (!onLayer(entry.Place->Layer())) return;
    Guarded([&] {
      const Bounds bounds = entry.Subject->WorldBounds();
      if (!ReachesIntoView(bounds.Transformed(worldToClip))) return;
      grid.MarkSeen(place, frame);
      seen_.push_back({entry.Subject, entry.Place, bounds.center});
    });
  };
  // In the order of the entries, whichever way they were found, so that the render hooks keep their order.
  if (all) {
    for (size_t place = 0; place < entries.size(); ++place) look(entries[place], static_cast<int>(place));
    return;
  }
  for (size_t word = 0; word < near.size(); ++word) {
    for (uint64_t bits = near[word]; bits != 0; bits &= bits - 1) {
      const int place = static_cast<int>(word * 64) + std::countr_zero(bits);
      look(entries[place], place);
    }
  }
}

namespace {

using KeptDraws = detail::RendererGrid::KeptDraws;

/// Whether the renderer still draws what was kept of it: its materials are those it had then.
bool StillHolds(const KeptDraws& kept, const Renderer& renderer, uint32_t round) {
  if (kept.Round != round || renderer.Materials.Count() != kept.Materials) return false;
  for (int i = 0; i < kept.Materials; ++i) {
    if (renderer.Materials[i].Id() != kept.MaterialIds[i]) return false;
  }
  return true;
}

/// Keeps the draws that the renderer has just made, when they can be.
void KeepDraws(KeptDraws& kept, const Renderer& renderer, std::span<const DrawList::Draw> made, uint32_t round) {
  kept.Round = 0;
  if (!kept.Watching || renderer.Materials.Count() > KeptDraws::kMost || made.size() > KeptDraws::kMost) return;
  kept.Materials = static_cast<uint8_t>(renderer.Materials.Count());
  for (int i = 0; i < kept.Materials; ++i) kept.MaterialIds[i] = renderer.Materials[i].Id();
  kept.Count = static_cast<uint8_t>(made.size());
  kept.Mesh = made.empty() ? nullptr : made.front().Mesh;
  const auto fits = [](int value) { return value >= INT16_MIN && value <= INT16_MAX; };
  for (size_t i = 0; i < made.size(); ++i) {
    const DrawList::Draw& draw = made[i];
    if (draw.Mesh != kept.Mesh || draw.Properties) return;
    const int queue = draw.Material->DrawQueue();
    // What does not fit in the line is gathered afresh every time.
    if (!fits(draw.Submesh) || !fits(queue)) return;
    kept.Draws[i] = {draw.Material, draw.Mesh->Triangles(draw.Submesh).Count() / 3, static_cast<int16_t>(draw.Submesh),
                     static_cast<int16_t>(queue)};
  }
  // Asking for a queue may have found a material's shader anew.
  if (round == Material::Round()) kept.Round = round;
}

}  // namespace

void CameraPass::Collect() {
  const Vec3 forward = camera_->node()->Rotation() * Vec3(0, 0, 1);
  std::vector<DrawList::Draw>& draws = list_.Draws();
  detail::RendererGrid& grid = Renderer::Grid();
  for (size_t i = 0; i < seen_.size(); ++i) {
    if (i + kReadAhead < seen_.size()) {
      seen_[i + kReadAhead].Place->PrefetchPose();
      PrefetchRenderer(seen_[i + kReadAhead].Subject);
    }
    const Seen& seen = seen_[i];
    Renderer* renderer = seen.Subject;
    if (renderer->IsDestroyed() || !renderer->IsActiveAndEnabled()) continue;
    const int first = static_cast<int>(draws.size());
    // Of a kind that keeps its draws, nothing of its mesh or its materials is read but which materials it has.
    KeptDraws* kept = renderer->place_ >= 0 ? &grid.Kept(renderer->place_) : nullptr;
    if (kept && !kept->Keeps) kept = nullptr;
    // The round may move during the gathering, as a material asked for its queue finds its shader anew.
    const uint32_t round = Material::Round();
    const bool reused = kept && StillHolds(*kept, *renderer, round);
    if (reused) {
      const Mat4& toWorld = seen.Place->LocalToWorld();
      for (int k = 0; k < kept->Count; ++k) {
        const KeptDraws::Made& made = kept->Draws[k];
        list_.AddKept(*kept->Mesh, made.Submesh, *made.Material, toWorld, made.Triangles);
      }
    } else {
      bool drawn = false;
      Guarded([&] {
        renderer->Draw(list_);
        drawn = true;
      });
      if (drawn && kept) KeepDraws(*kept, *renderer, std::span(draws).subspan(first), round);
    }

    const float depth = Dot(seen.Center, forward);
    for (int i = first; i < std::ssize(draws); ++i) {
      draws[i].RendererProperties = &renderer->Properties;
      const int queue = reused                   ? kept->Draws[i - first].Queue
                        : renderer->DrawsAsOne() ? kTranslucentQueue
                                                 : draws[i].Material->DrawQueue();
      const bool translucent = queue >= kFirstTranslucentQueue;
      // Opaque things go front to back, so that hidden pixels are rejected before they are shaded.
      order_.emplace_back(translucent, renderer->SortingLayer, renderer->SortingOrder, queue,
                          translucent ? -depth : depth, renderer->birth_, i);
    }
  }
  Sort();
}

void CameraPass::Sort() {
  // There is one place for each draw, in the order of the draws, so a draw's number is its place's before sorting.
  // From one frame to the next the same things are mostly seen in the same order of the renderers, and sort into
  // the same order: the last pass's order of places, where there are as many, is nearly in order. Each place is
  // unlike every other, so the order reached is the same however it is sorted.
  std::vector<int>& last = camera_->lastOrder_;
  if (last.size() == order_.size()) {
    reordered_.clear();
    for (const int draw : last) reordered_.push_back(order_[draw]);
    if (!SortNearlyInOrder(reordered_, reordered_.size())) std::sort(reordered_.begin(), reordered_.end());
    order_.swap(reordered_);
  } else {
    std::sort(order_.begin(), order_.end());
  }
  last.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) last[i] = order_[i].Draw;
}

void CameraPass::Paint() {
  const Camera& camera = *camera_;
  const gpu::Surface& surface = camera.Target ? gpu::Surface::Of(*camera.Target) : gpu::Surface::OfScreen();
  surface.Bind();
  if (camera.Clear == CameraClear::Everything) surface.Clear(camera.Background);
  if (camera.Clear == CameraClear::Depth) surface.Clear(std::nullopt);

  gpu::Painter painter(surface, camera.Projection() * camera.WorldToCamera(), gpu::DepthUse::AsShaderSays);
  for (const Place& place : order_) painter.Paint(list_.Draws()[place.Draw]);
  if (camera.Target) surface.Finish();
}

}  // namespace engine
