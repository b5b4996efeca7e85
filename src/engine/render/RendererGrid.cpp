/*
 * Files renderers into square cells of world x and y, so that culling can pass over distant ones.
 * Adding or marking queues a tracked renderer in stale_, Refresh measures and files what is
 * queued, and MarkNear turns a rectangle into one bit per entry. An entry's Cell and Slot point
 * back at the list that holds its place, so removal needs no search. Refresh has to come before
 * MarkNear, or a renderer that moved is still looked up in its old cell.
 */
#include "engine/render/RendererGrid.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine::detail {
namespace {

/// Beyond this, a cell's number would not fit.
constexpr float kFarthest = 1e9f;
/// Rounding in the camera's own test must never lose a renderer that the grid passed over.
constexpr float kMargin = RendererGrid::kCellSize / 100;

}  // namespace

// Floor, not truncation, keeps cells equally wide around zero: with cells of 4, a centre at (5,
// -1) goes to cell (1, -1), while truncation would put both -1 and 1 in cell 0.
std::optional<int64_t> RendererGrid::FileOf(const Bounds& bounds) {
  constexpr float kHalfCell = kCellSize / 2;
  // The tests are written so that a number that is not one fails them.
  if (!(bounds.extents.x <= kHalfCell && bounds.extents.y <= kHalfCell)) return std::nullopt;
  if (!(std::abs(bounds.center.x) < kFarthest && std::abs(bounds.center.y) < kFarthest)) return std::nullopt;
  return KeyOf(static_cast<int>(std::floor(bounds.center.x / kCellSize)),
               static_cast<int>(std::floor(bounds.center.y / kCellSize)));
}

void RendererGrid::Add(Renderer& renderer, bool tracked, bool keepsDraws) {
  renderer.place_ = static_cast<int>(entries_.size());
  entries_.push_back({{}, &renderer, &renderer.Host(), -1, 0, tracked, tracked, 0, renderer.lastSeenFrame_});
  kept_.push_back({.Keeps = keepsDraws});
  // A new entry starts stale, so this puts it in loose_, where MarkNear marks it whatever the
  // area, until Refresh has measured it.
  File(renderer.place_);
  if (tracked) stale_.push_back(&renderer);
}

void RendererGrid::Remove(Renderer& renderer) {
  const int place = renderer.place_;
  if (place < 0) return;
  renderer.lastSeenFrame_ = entries_[place].SeenFrame;
  // Must come before the last entry is moved: it may change that entry's Slot, and the copy below
  // has to carry the new one.
  Unfile(place);
  const int last = static_cast<int>(entries_.size()) - 1;
  if (place != last) {
    // The last entry fills the gap, so places stay dense but are not stable. Its renderer's place_
    // and the member list that names it must both follow.
    Entry& moved = entries_[place] = entries_[last];
    kept_[place] = kept_[last];
    moved.Subject->place_ = place;
    (moved.Cell >= 0 ? cells_[moved.Cell].Members : loose_)[moved.Slot] = place;
  }
  entries_.pop_back();
  kept_.pop_back();
  renderer.place_ = -1;
}

void RendererGrid::MarkStale(Renderer& renderer) {
  if (renderer.place_ < 0) return;
  Entry& entry = entries_[renderer.place_];
  // The exchange lets a renderer into the queue once, however often it moves before the next
  // Refresh.
  if (!entry.Tracked || std::exchange(entry.Stale, true)) return;
  stale_.push_back(&renderer);
}

void RendererGrid::Refresh() {
  // Measuring may mark others stale, a parent's node say, so the list may grow while it is walked.
  for (size_t i = 0; i < stale_.size(); ++i) {
    Renderer* renderer = stale_[i].Get();
    if (!renderer || renderer->place_ < 0) continue;
    const int place = renderer->place_;
    // A renderer removed and added again before a Refresh is queued twice; the second turn finds
    // it up to date and stops here.
    if (!entries_[place].Stale) continue;
    Bounds world;
    bool measured = false;
    const int layer = renderer->Host().Layer();
    Guarded([&] {
      world = renderer->WorldBounds();
      renderer->OnBoundsMeasured();
      measured = true;
    });
    // Looked up only now, since a reference taken before measuring would dangle if that made
    // entries_ grow. Stale is still true during measuring, so a renderer that marks itself then is
    // not queued again.
    Entry& entry = entries_[place];
    entry.Stale = false;
    entry.World = world;
    entry.Layer = static_cast<uint8_t>(layer & 31);
    // One that cannot be measured is tried again by every camera, and its fault logged each time, as before.
    entry.Tracked = measured;
    const std::optional<int64_t> file = entry.Tracked ? FileOf(world) : std::nullopt;
    const std::optional<int64_t> filed = entry.Cell >= 0 ? std::optional(cells_[entry.Cell].Key) : std::nullopt;
    // Small moves within one cell end here, with no change to the lists.
    if (file == filed) continue;
    Unfile(place);
    File(place);
  }
  stale_.clear();
}

bool RendererGrid::MarkNear(Rect area, std::vector<uint64_t>& marks) const {
  // Rounds up to whole words: 65 entries take two. Place 70 is bit 6 of word 1.
  marks.assign((entries_.size() + 63) / 64, 0);
  const auto mark = [&](int place) { marks[place / 64] |= uint64_t{1} << (place % 64); };
  for (const int place : loose_) mark(place);

  // A filed renderer reaches at most half a cell beyond the cell of its centre.
  const float reach = kCellSize / 2 + kMargin;
  // For an area from -1 to 5 on one axis, the reach of 2.04 gives -3.04 to 7.04, hence cells -1 to
  // 1.
  const Vec2 low = (area.Min() - Vec2(reach)) / kCellSize, high = (area.Max() + Vec2(reach)) / kCellSize;
  // Also fails for NaN. Only the loose entries are marked by then, so the caller must not rely on
  // the marks after false.
  if (!(std::abs(low.x) < kFarthest && std::abs(low.y) < kFarthest && std::abs(high.x) < kFarthest &&
        std::abs(high.y) < kFarthest))
    return false;
  const int left = static_cast<int>(std::floor(low.x)), right = static_cast<int>(std::floor(high.x));
  const int bottom = static_cast<int>(std::floor(low.y)), top = static_cast<int>(std::floor(high.y));
  const auto markCell = [&](const Cell& cell) {
    for (const int place : cell.Members) mark(place);
  };
  // Walks whichever is fewer, the cells in the rectangle or those that exist: an area of 3 by 3
  // with five known cells takes the second way. The product is made in double because it could
  // overflow an int.
  if (static_cast<double>(right - left + 1) * (top - bottom + 1) > static_cast<double>(cells_.size())) {
    for (const Cell& cell : cells_) {
      // Undoes KeyOf. The low half goes through int32_t to get a negative y back.
      const int x = static_cast<int>(cell.Key >> 32), y = static_cast<int32_t>(cell.Key & 0xffffffff);
      if (x >= left && x <= right && y >= bottom && y <= top) markCell(cell);
    }
    return true;
  }
  for (int x = left; x <= right; ++x) {
    for (int y = bottom; y <= top; ++y) {
      const auto found = cellByKey_.find(KeyOf(x, y));
      if (found != cellByKey_.end()) markCell(cells_[found->second]);
    }
  }
  return true;
}

void RendererGrid::File(int place) {
  Entry& entry = entries_[place];
  const std::optional<int64_t> key = entry.Tracked && !entry.Stale ? FileOf(entry.World) : std::nullopt;
  if (!key) {
    entry.Cell = -1;
    entry.Slot = static_cast<int>(loose_.size());
    loose_.push_back(place);
    return;
  }
  auto [found, added] = cellByKey_.try_emplace(*key, static_cast<int>(cells_.size()));
  // Cells are not erased when they empty, so the indices in cellByKey_ and in the entries stay
  // valid.
  if (added) cells_.push_back({*key, {}});
  entry.Cell = found->second;
  std::vector<int>& members = cells_[entry.Cell].Members;
  entry.Slot = static_cast<int>(members.size());
  members.push_back(place);
}

void RendererGrid::Unfile(int place) {
  const Entry& entry = entries_[place];
  std::vector<int>& members = entry.Cell >= 0 ? cells_[entry.Cell].Members : loose_;
  // The last member takes the freed slot. When the entry is itself the last, this and the next
  // line change nothing.
  const int moved = members[entry.Slot] = members.back();
  entries_[moved].Slot = entry.Slot;
  members.pop_back();
}

}  // namespace engine::detail
