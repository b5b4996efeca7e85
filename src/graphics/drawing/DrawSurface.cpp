/*
 * Keeps a picture as an array of bytes in memory, paints into it from touches, scripted strokes
 * and drips, and copies it to a texture shown on a quad. Touch events, erasing and scripted
 * strokes all go through `TouchPaint`, which keeps a `BrushTouch` per touch id for the last
 * position, the sound and the erased colours. Painting does not upload anything itself:
 * `ManagedTick` advances the drips and then uploads the bytes once `Latency` has passed. Saving
 * and loading work on the same bytes, and creation must size them before anything is painted.
 */
#include "graphics/drawing/DrawSurface.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

DESCRIBE(DrawSurface, ComponentContainer, Brushes, CurrentBrushIndex, CurrentSizeIndex, PerlinMagnitude, CanvasColor,
         PaintColor, Latency, ResolutionScaler, isChalkBoard, StartTexture, TextureSizeArea, TargetTexture, FilterMode,
         FrameSpawner, DripBrush, DripChance, DripLength, DripSpeed, DrawRandomStuffOnStart, RandomStuffSeed,
         BrushIndexForRandomStuff, ColorForRandomStuff, eraseParticlesPrefab, DebugMode, DebugShouldPaintOnStart,
         PictureChecksum);
PERSIST(DrawSurface::SerializableDrawSurface, ComponentContainer::SerializableBaseCC, SerializableDrawSurface,
        DrawSurfacePixels);

/// Keeps the canvas's size, and so its saved picture, from depending on the rounding of where it stands.
constexpr float kCanvasSizeSlack = 0.01f;
constexpr float kEraseParticlesIdleTime = 0.1f;
constexpr float kEraseParticleThreshold = 0.75f;
constexpr float kRandomStrokeReach = 2;

void DrawSurface::OnCreate() {
  ComponentContainer::OnCreate();
  touchParser = GetComponent<TouchInputParser>();
  renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = node()->AddComponent<MeshRenderer>();
  // Creates the texture whose width and height `InitializeEverything` takes for its pixel arrays,
  // so it has to come first.
  UpdateTextureSettings();
  for (BrushSettings& brush : Brushes) AddParts(brush.DrawSoundStart, brush.DrawSoundMoving, brush.DrawSoundEnd);
  InitializeEverything();
}

void DrawSurface::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  // The node must carry a `TouchInputParser`, as nothing here adds one. The three events share a
  // handler because `TouchPaint` tells them apart by the phase of the touch.
  for (auto* event : {&touchParser->OnPick, &touchParser->OnHold, &touchParser->OnMove}) {
    event->Add(this, &DrawSurface::OnTouch);
  }
  touchParser->OnRelease.Add(this, &DrawSurface::OnRelease);
  touchParser->OnForceRelease.Add(this, &DrawSurface::OnRelease);
  if (FrameSpawner) FrameSpawner->SpawnerComponent.OnSpawnedItem.Add(this, &DrawSurface::OnSpawnedFrame);
}

void DrawSurface::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  if (FrameSpawner) FrameSpawner->SpawnerComponent.OnSpawnedItem.Remove(this, &DrawSurface::OnSpawnedFrame);
  // The parser may already be gone when the node is being taken down.
  if (!touchParser) return;
  for (auto* event : {&touchParser->OnPick, &touchParser->OnHold, &touchParser->OnMove}) {
    event->Remove(this, &DrawSurface::OnTouch);
  }
  touchParser->OnRelease.Remove(this, &DrawSurface::OnRelease);
  touchParser->OnForceRelease.Remove(this, &DrawSurface::OnRelease);
}

void DrawSurface::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  AllDrawSurfaces.Remove(this);
}

int DrawSurface::GetWidthInPixels() const {
  // A product of 199.995 becomes 200.005 and so gives 200. One pixel less would change the byte
  // count, and `RestorePixels` would then turn down the saved picture.
  return ToInt(TextureSizeArea->GetVudizWidth() * ResolutionScaler + kCanvasSizeSlack);
}

int DrawSurface::GetHeightInPixels() const {
  return ToInt(TextureSizeArea->GetVudizHeight() * ResolutionScaler + kCanvasSizeSlack);
}

Vec2 DrawSurface::ConvertFromPixelSpaceToVudizSpace(Vec2 pixel) const {
  // Undoes the mapping in `TouchPaint`: with a `ResolutionScaler` of 50, pixel (100, 50) lies 2
  // units right of the bottom left corner and 1 above it.
  return TextureSizeArea->GetBottomLeftVudizPoint() + pixel / ResolutionScaler;
}

void DrawSurface::UpdateTextureSettings() {
  if (!TextureSizeArea) return;
  CurrentTexture = Own(Assets::Create<Texture>(GetWidthInPixels(), GetHeightInPixels()));
  CurrentTexture->Filter = FilterMode;
}

void DrawSurface::InitializeEverything() {
  AllDrawSurfaces.Add(this);
  DripBrush.OwnerSurface = this;
  for (BrushSettings& brush : Brushes) brush.OwnerSurface = this;
  CreateQuad();

  if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(Material::Default("Sprites/Lit"));
  const Ref<Material> material = renderer->OwnMaterial();
  const PropertyId textureID(TargetTexture);
  if (textureID != kMainTexture && !material->Has(textureID)) {
    Log::Error("Fatal error: Current shader doesn't have a property: '{}'", TargetTexture);
  }
  material->SetTexture(textureID, CurrentTexture);

  texWidth = CurrentTexture->Width();
  texHeight = CurrentTexture->Height();
  pixelDrawTimes = List<float>(texWidth * texHeight);
  // Four bytes a pixel: a canvas of 200 by 100 takes 80000.
  pixelChannels = List<uint8_t>(4 * texWidth * texHeight);
  // From here each step paints over the one before: canvas colour, start texture, random strokes,
  // debug strokes. A saved picture comes last and replaces them all.
  ClearImage();
  if (StartTexture) ApplyStartTexture();
  if (DrawRandomStuffOnStart) DrawRandomStuff();
  if (DebugMode && DebugShouldPaintOnStart) DebugPaintOnStart();
  // A canvas that starts out inactive is loaded before it is created.
  if (const auto record = MySICC().As<SerializableDrawSurface>()) RestorePixels(*record);
  UpdateTexture();
}

void DrawSurface::CreateQuad() {
  const Rectangle& box = TextureSizeArea->BoxTestRect;
  List<Vec3> corners;
  for (Vec2 corner :
       {box.BottomLeftPosition(), box.TopLeftPosition(), box.TopRightPosition(), box.BottomRightPosition()}) {
    // The box is in the space of `TextureSizeArea`, which may be another node, so each corner goes
    // through world space into this one's. Depth is dropped to keep the quad flat on its node.
    const Vec3 world = TextureSizeArea->transform()->TransformPoint(WithZ(corner));
    corners.Add(WithZ(XY(transform()->InverseTransformPoint(world))));
  }
  const Ref<Mesh> quad = renderer->OwnMesh();
  quad->Clear();
  quad->SetVertices(std::move(corners));
  // In the order of the corners above, so the first pixel of the array shows at the bottom left.
  quad->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
}

void DrawSurface::ClearImage() {
  for (int i = 0; i < texWidth * texHeight; ++i) ReplacePixel(i, CanvasColor);
}

void DrawSurface::ApplyStartTexture() {
  for (int y = 0; y < texHeight; ++y) {
    for (int x = 0; x < texWidth; ++x) {
      const Color32 color =
          StartTexture->Pixel(x * StartTexture->Width() / texWidth, y * StartTexture->Height() / texHeight);
      // Transparent pixels are skipped and leave the canvas colour. The lookup above takes the
      // nearest source pixel, multiplying before it divides: a start texture 100 wide on a canvas
      // 200 wide gives column 151 * 100 / 200 = 75.
      if (color.a != 0) ReplacePixel(x + y * texWidth, color);
    }
  }
}

void DrawSurface::DrawRandomStuff() {
  const auto anyWay = [] {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and the same seed must give the same strokes.
    const float x = 2 * Random::Value() - 1;
    return Vec2(x, 2 * Random::Value() - 1);
  };
  Random::Seed(RandomStuffSeed);
  const Vec2 centre = XY(transform()->Position()), half = TextureSizeArea->GetVudizSize() / 2.f;
  Vec2 from = centre + half * anyWay();
  for (int i = 0, count = Random::Int(6, 8); i < count; ++i) {
    const Vec2 to = glm::clamp(from + anyWay() * kRandomStrokeReach, centre - half, centre + half);
    PaintScripted(Brushes[BrushIndexForRandomStuff], ColorForRandomStuff,
                  i == 0 ? TouchPhase::Began : TouchPhase::Moved, from, to, false);
    from = to;
  }
  // Takes the generator off the fixed seed, so that what draws from it later does not repeat on
  // each start.
  Random::Seed(ToInt(Time::Now()));
}

void DrawSurface::DebugPaintOnStart() {
  const Vec2 middle = XY(transform()->Position()), start = middle + Vec2(-1, 1);
  PaintScripted(Brushes[0], PaintColor, TouchPhase::Began, start, start, true);
  PaintScripted(Brushes[0], PaintColor, TouchPhase::Moved, start, middle, true);
  PaintScripted(Brushes[0], PaintColor, TouchPhase::Moved, middle, middle + Vec2(3, 0), true);
}

void DrawSurface::PaintScripted(BrushSettings& brush, Color32 color, TouchPhase phase, Vec2 from, Vec2 to,
                                bool playSound) {
  // Touch 0 stands in for a finger, and successive calls form one stroke through its stored state.
  // A line starts at the pixel where the previous call ended; `from` only sets `DeltaPosition`.
  VTouch touch;
  touch.TouchId = 0;
  touch.Phase = phase;
  touch.DeltaPosition = to - from;
  TouchPaint(brush, color, touch, true, {}, false, false, to, playSound);
}

void DrawSurface::OnTouch(const VTouch& touch, bool inside) {
  const Vec2 point = XY(Camera::Main()->ScreenToWorld(touch.Position));
  TouchPaint(Brushes[CurrentBrushIndex], PaintColor, touch, inside, {}, false, false, point, true);
}

void DrawSurface::OnRelease(const VTouch& touch, bool /*inside*/) {
  BrushTouch* state = brushTouches.Find(touch.TouchId);
  // Whichever release event comes first plays the end sound, and a later one finds the touch
  // stopped. A stroke that `TouchPaint` has already ended is passed over in the same way.
  if (!state || state->SoundState == BrushTouch::SoundStateEnum::Stopped) return;
  state->SoundState = BrushTouch::SoundStateEnum::Stopped;
  // A resting touch can start its sound and leave `TouchPaint` before a brush is stored.
  if (!state->Brush) return;
  state->Brush->DrawSoundStart.Stop();
  state->Brush->DrawSoundMoving.Stop();
  state->Brush->DrawSoundEnd.Play();
}

void DrawSurface::Erase(BrushSettings& brush, Vec2 worldPosition, Ref<CollisionArea> area, const VTouch& touch,
                        bool forceNoLine) {
  // Erasing is painting in the canvas colour. When `area` is given, it counts as inside as soon as
  // it touches the canvas, wherever the point itself lies.
  TouchPaint(brush, CanvasColor, touch, true, area, forceNoLine, true, worldPosition, true);
}

void DrawSurface::TouchPaint(BrushSettings& brush, Color32 color, const VTouch& touch, bool inside,
                             Ref<CollisionArea> area, bool forceNoLine, bool erasing, Vec2 worldPosition,
                             bool playSound) {
  using enum BrushTouch::SoundStateEnum;
  BrushTouch& state = brushTouches.GetOrAdd(touch.TouchId);
  // Must run before `IsWithinTouchArea` is overwritten below, as it compares the old value with
  // `inside`. With `playSound` off, the sound state does not move either.
  if (const auto sound = TryGetNewSoundState(state, brush, touch.Phase, inside); sound && playSound) {
    // Another finger may have chosen a new brush in the middle of this stroke.
    if (state.Brush && state.Brush != &brush && state.SoundState != Stopped) state.Brush->DrawSoundMoving.Stop();
    state.SoundState = *sound;
    brush.DrawSoundStart.TryPlayOrStop(sound == Started);
    brush.DrawSoundMoving.TryPlayOrStop(sound == Looping);
    brush.DrawSoundEnd.TryPlayOrStop(sound == Stopped);
  }
  state.IsWithinTouchArea = inside;
  if (touch.Phase == TouchPhase::Stationary && !brush.ConstantDraw && !forceNoLine) return;

  const CollisionArea& canvas = *TextureSizeArea;
  const Vec2 extent(canvas.GetRightmostVudizPoint().x - canvas.GetLeftmostVudizPoint().x,
                    canvas.GetTopVudizPoint().y - canvas.GetBottomVudizPoint().y);
  state.LastTimeUsed = Time::Now();
  // Points at the caller's brush and outlives this call, so `Brushes` must not be resized while
  // touches are remembered.
  state.Brush = &brush;
  state.TouchedPixelPosOld = state.TouchedPixelPos;
  // A point 1 unit from the left edge of a canvas 4 units wide and 200 pixels across lands at x =
  // 50.
  state.TouchedPixelPos = (worldPosition - canvas.GetBottomLeftVudizPoint()) / extent * Vec2(texWidth, texHeight);
  state.IsEraser = erasing;

  const bool curInsideDrawArea = area ? canvas.Touches(area) : canvas.Contains(worldPosition);
  // The positions above are stored even when nothing is painted, so a stroke that comes back in is
  // joined to its last point outside. Going out still draws one segment, which takes the line up
  // to the edge. With `forceNoLine` nothing is painted at all, not even a single dab.
  if (forceNoLine || (!curInsideDrawArea && !prevInsideDrawArea)) return;
  if (brush.ConnectDrawnBrushes && (touch.Phase == TouchPhase::Moved || touch.IsOver())) {
    DrawLine(state, color, state.TouchedPixelPosOld, state.TouchedPixelPos);
  } else {
    // Reached by the start of a stroke, by a resting touch whose brush has `ConstantDraw`, and by
    // brushes that do not connect their marks.
    DrawBrush(state, color, state.TouchedPixelPos);
  }
  prevInsideDrawArea = curInsideDrawArea;
}

std::optional<DrawSurface::BrushTouch::SoundStateEnum> DrawSurface::TryGetNewSoundState(const BrushTouch& state,
                                                                                        const BrushSettings& brush,
                                                                                        TouchPhase phase, bool inside) {
  using enum BrushTouch::SoundStateEnum;
  using enum TouchPhase;
  // A stroke that begins inside gives `Started` and its next move `Looping`. If it then rests
  // without `ConstantDraw` it gives `Stopped`, and moving again gives `Started` once more. An
  // empty result leaves the sounds as they are.
  const bool wasInside = state.IsWithinTouchArea;
  if (state.SoundState == Stopped) {
    if (inside && (phase == Began || phase == Moved || !wasInside)) return Started;
    return std::nullopt;
  }
  const bool rests = phase == Stationary && !brush.ConstantDraw;
  if (inside && wasInside && (phase == Moved || phase == Stationary) && !rests) return Looping;
  if (phase == Ended || phase == Canceled || (wasInside && !inside) || rests) return Stopped;
  return std::nullopt;
}

void DrawSurface::ManagedTick() {
  ComponentContainer::ManagedTick();
  if (Time::Now() - timeLastUpdated <= Latency) return;
  perlinRandomizer = static_cast<float>(Random::Int(0, 1000));
  // Drips are painted before the upload so that they show in the same tick.
  UpdateDrips();
  UpdateTexture();
  timeLastUpdated = Time::Now();
}

void DrawSurface::UpdateDrips() {
  BrushTouch dripTouch{.Brush = &DripBrush};
  // The count is taken before the loop, so a drip put back at the end waits for the next update.
  for (size_t left = drips.size(); left > 0; --left) {
    DripClass drip = drips.front();
    drips.pop_front();
    const float progress = (Time::Now() - drip.TimeStarted) * drip.Speed;
    // `Speed` is the share of the way covered per second. At 0.5, a drip from row 100 to row 40 is
    // at row 70 after one second, and it leaves the queue after the pass in which it reaches 99
    // percent.
    drip.Pixel.y = std::trunc(Lerp(static_cast<float>(drip.YStart), static_cast<float>(drip.YTarget), progress));
    DrawBrush(dripTouch, drip.Color, drip.Pixel);
    if (1 - progress > 0.01f) drips.push_back(drip);
  }
}

void DrawSurface::UpdateTexture() {
  // Both steps below go through the whole picture, so they are skipped while no pixel has changed.
  // The checksum is taken from the same bytes as the texture.
  if (!std::exchange(textureNeedsUpdate, false)) return;
  CurrentTexture->SetBytes({pixelChannels.data(), pixelChannels.size()});
  PictureChecksum = PixelsChecksum({pixelChannels.data(), pixelChannels.size()});
}

void DrawSurface::ManagedLateTick() {
  ComponentContainer::ManagedLateTick();
  for (auto& [id, touch] : brushTouches) {
    if (touch.IsEraser) UpdateEraseParticles(touch);
  }
}

void DrawSurface::UpdateEraseParticles(BrushTouch& touch) {
  Ref<ParticleSystem>& particles = touch.AttachedEraserParticles;
  if (Time::Now() - touch.LastTimeUsed > kEraseParticlesIdleTime) {
    // An idle effect stays until its last particle has died, so that none vanish in mid-air.
    if (particles && particles->ParticleCount() == 0) Destroy(particles->node());
    return;
  }
  if (eraseParticlesPrefab) {
    const Vec2 point = ConvertFromPixelSpaceToVudizSpace(touch.TouchedPixelPos);
    if (!particles) {
      const Ref<Node> effect = Instantiate(eraseParticlesPrefab, WithZ(point));
      particles = effect->GetComponent<ParticleSystem>();
      effect->GetComponent<ComponentContainer>()->DepthSorting.AttachToParentDepthSorter(transform());
    }
    // Follows the touch in x and y only and keeps the depth the effect already has.
    particles->transform()->SetPosition(WithZ(point, particles->transform()->Position().z));
    const Color erased = touch.GetAverageErasedColor();
    if (erased.a == 0) return;
    particles->StartColor = erased * Color(1, 1, 1, 0.5f);
    if (Random::Value() > kEraseParticleThreshold) particles->Emit(1);
  }
  // Starts a new average, so the next particle takes its colour from what is erased after this
  // point.
  touch.ClearErasedPixelsInfo();
}

void DrawSurface::BrushTouch::AddErasedPixel(Color32 pixel) {
  erasedColorsCombined = erasedColorsCombined + pixel;
  ++erasedPixelCount;
}

Color DrawSurface::BrushTouch::GetAverageErasedColor() const {
  // Also covers the case of no erased pixels, where the count below would be zero.
  if (Approximately(erasedColorsCombined.a, 0)) return Color::Clear();
  return erasedColorsCombined / static_cast<float>(erasedPixelCount);
}

void DrawSurface::BrushTouch::ClearErasedPixelsInfo() {
  erasedColorsCombined = Color::Clear();
  erasedPixelCount = 0;
}

void DrawSurface::OnSpawnedFrame(Ref<Item> frame) {
  if (const auto printout = frame->GetComponentInChildren<DrawSurfacePrintout>())
    printout->AssignTexture(CurrentTexture);
}

void DrawSurface::SetDebugPixel(Vec2 uv) { debugPixel = uv * Vec2(texWidth, texHeight); }

void DrawSurface::DrawColorAtUV(Vec2 uv) {
  const int x = ToInt(uv.x * texWidth), y = ToInt(uv.y * texHeight);
  // A `uv.x` of 1 gives `x` equal to `texWidth`, one past the last column, which without the check
  // would land in the next row.
  if (HasPixel(x, y)) ReplacePixel(x + y * texWidth, {255, 0, 255});
}

Shared<ComponentContainer::SerializableInternalCC> DrawSurface::ConstructSerializableObject() {
  return MakeShared<SerializableDrawSurface>();
}

void DrawSurface::RestorePixels(const SerializableDrawSurface& record) {
  // Before creation `pixelChannels` is still empty, so a loaded picture does not match and is left
  // in the record, where `InitializeEverything` picks it up. A picture saved at another canvas
  // size is passed over as well.
  if (!record.DrawSurfacePixels || record.DrawSurfacePixels->Count() != pixelChannels.Count()) return;
  pixelChannels = *record.DrawSurfacePixels;
  textureNeedsUpdate = true;
}

DrawSurface::SerializableDrawSurface::Record DrawSurface::SerializableDrawSurface::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableDrawSurface>(target);
  copy->DrawSurfacePixels = DrawSurfacePixels;
  return SerializableBaseCC::Clone(copy);
}

void DrawSurface::SerializableDrawSurface::Save() {
  const List<uint8_t>& pixels = Live<DrawSurface>().pixelChannels;
  // A canvas that was never created has no pixels yet, and saving it must not wipe the picture
  // loaded into this record.
  if (!pixels.Empty()) DrawSurfacePixels = pixels;
  SerializableBaseCC::Save();
}

void DrawSurface::SerializableDrawSurface::Load() {
  Live<DrawSurface>().RestorePixels(*this);
  SerializableBaseCC::Load();
}
