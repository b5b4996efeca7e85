#pragma once

#include <deque>

#include "engine/render/Texture.h"
#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Item;
class TouchInputParser;
namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// A whiteboard or chalkboard that is painted with the fingers, and keeps its picture. It needs a `TouchInputParser`
/// beside it. Pixels count from the bottom left.
class DrawSurface : public ComponentContainer {
 public:
  class SerializableDrawSurface;

  class BrushSettings : public Object {
   public:
    enum class BrushTypeEnum { Default, Square, Spray };

    struct BrushSizeSetting {
      float SizeMod = 1;
      float Alpha = 1;
      bool CanDrip = false;
      float SprayThickness = 1;
    };

    BrushTypeEnum Type = BrushTypeEnum::Default;
    bool ConstantDraw = false;  ///< A finger that is held still keeps painting.
    bool ConnectDrawnBrushes = true;
    int Diameter = 64;                  ///< Pixels.
    float SamePixelDrawLatency = 0.5f;  ///< Seconds before a pixel takes paint again.
    Ref<CollisionArea> Area;            ///< Gives the size in place of `Diameter`.
    bool UseAdditiveColors = false;     ///< Blends the paint in, instead of replacing what is there.
    PlayRandomClip DrawSoundStart, DrawSoundMoving, DrawSoundEnd;
    List<BrushSizeSetting> Sizes;  ///< Without any, the brush has one plain size.

    Ref<DrawSurface> OwnerSurface;  ///< Whose size index and resolution it uses.

    BrushSizeSetting GetCurrentSize() const;
    // In pixels.
    int GetWidth() const { return GetExtent(0); }
    int GetHeight() const { return GetExtent(1); }
    int GetArea() const { return GetWidth() * GetHeight(); }
    float GetAlpha() const { return GetCurrentSize().Alpha; }

   private:
    int GetExtent(int axis) const;
  };

  /// The painting state of one finger.
  struct BrushTouch {
    enum class SoundStateEnum { Stopped, Started, Looping };

    float LastTimeUsed = 0;
    Ref<BrushSettings> Brush;
    SoundStateEnum SoundState = SoundStateEnum::Stopped;
    Vec2 TouchedPixelPos, TouchedPixelPosOld;
    bool IsEraser = false;
    bool IsWithinTouchArea = false;
    Ref<ParticleSystem> AttachedEraserParticles;
    Color erasedColorsCombined;
    int erasedPixelCount = 0;

    void AddErasedPixel(Color32 pixel);
    Color GetAverageErasedColor() const;
    void ClearErasedPixelsInfo();
  };

  static inline List<Ref<DrawSurface>> AllDrawSurfaces;

  List<BrushSettings> Brushes;
  int CurrentBrushIndex = 0;
  int CurrentSizeIndex = 0;
  float PerlinMagnitude = 0.1f;  ///< The larger, the finer the grain of sprays and of wiped chalk.
  Color32 CanvasColor{255, 255, 255};
  Color32 PaintColor{255, 0, 0};
  float Latency = 0.035f;       ///< The least seconds between two updates of the texture.
  float ResolutionScaler = 50;  ///< Pixels for each world unit.
  bool isChalkBoard = false;
  Ref<Texture> StartTexture;
  Ref<CollisionArea> TextureSizeArea;  ///< What can be painted.
  std::string TargetTexture = "_MainTex";
  TextureFilter FilterMode = TextureFilter::Smooth;
  Ref<Item> FrameSpawner;  ///< What it spawns gets a printout of the picture.

  BrushSettings DripBrush;
  float DripChance = 0.1f;  ///< For each stamp of a size that can drip.
  int DripLength = 20;      ///< Pixels, at most.
  float DripSpeed = 1;      ///< Lengths a second.

  bool DrawRandomStuffOnStart = false;
  int RandomStuffSeed = 0;
  int BrushIndexForRandomStuff = 0;
  Color32 ColorForRandomStuff{0, 0, 0};
  Ref<Node> eraseParticlesPrefab;

  bool DebugMode = false;
  bool DebugShouldPaintOnStart = false;
  Vec2 debugPixel;

  Ref<Texture> CurrentTexture;  ///< The picture as of the last update.
  /// Eight hexadecimal digits that tell the picture of the last update, so that a script can see that it is the same.
  std::string PictureChecksum;

  void OnCreate() override;
  void OnDestroyed() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// One sample of a stroke. With an `area`, that decides whether it is on the canvas, and not the position. With
  /// `forceNoLine` only the position is noted.
  void TouchPaint(BrushSettings& brush, Color32 color, const VTouch& touch, bool inside, Ref<CollisionArea> area,
                  bool forceNoLine, bool erasing, Vec2 worldPosition, bool playSound);
  void Erase(BrushSettings& brush, Vec2 worldPosition, Ref<CollisionArea> area, const VTouch& touch, bool forceNoLine);

  int GetWidthInPixels() const;
  int GetHeightInPixels() const;
  Vec2 ConvertFromPixelSpaceToVudizSpace(Vec2 pixel) const;
  /// Four bytes for each pixel, row by row.
  const List<uint8_t>& PixelChannels() const { return pixelChannels; }

  void DrawBrush(BrushTouch& touch, Color32 color, Vec2 pixel);
  /// A band from one stamp to the next, and the second stamp.
  void DrawLine(BrushTouch& touch, Color32 color, Vec2 start, Vec2 end);

  void SetDebugPixel(Vec2 uv);
  /// Paints one pixel magenta.
  void DrawColorAtUV(Vec2 uv);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct DripClass {
    Vec2 Pixel;  ///< Its head.
    int YStart, YTarget;
    float Speed, TimeStarted;
    Color32 Color;
  };

  static constexpr float CHALK_STRENGTH = 1.5f;
  static constexpr float CHALK_ERASE_STRENGTH = 0.9f;

  void UpdateTextureSettings();
  void InitializeEverything();
  void CreateQuad();
  void ClearImage();
  void ApplyStartTexture();
  void DrawRandomStuff();
  void DebugPaintOnStart();
  void PaintScripted(BrushSettings& brush, Color32 color, TouchPhase phase, Vec2 from, Vec2 to, bool playSound);
  void RestorePixels(const SerializableDrawSurface& record);

  void OnTouch(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnSpawnedFrame(Ref<Item> frame);
  static std::optional<BrushTouch::SoundStateEnum> TryGetNewSoundState(const BrushTouch& state,
                                                                       const BrushSettings& brush, TouchPhase phase,
                                                                       bool inside);
  void UpdateDrips();
  void UpdateTexture();
  void UpdateEraseParticles(BrushTouch& touch);

  // DrawSurfaceBrushes.cpp. A distance runs from 0 at the brush's middle to 1 at its edge; negative for none.
  void DrawCircle(BrushTouch& touch, Color32 color, Vec2 pixel);
  void DrawSquare(BrushTouch& touch, Color32 color, Vec2 pixel);
  void DrawSpray(BrushTouch& touch, Color32 color, Vec2 pixel);
  void StartDrips(const BrushSettings& brush, Vec2 pixel);
  void DrawBresenhamsLine(BrushTouch& touch, Vec2 start, Vec2 end, Color32 color, float distance, bool thick);
  void TryDrawPixel(BrushTouch& touch, int x, int y, Color32 color, float distance);
  void DrawColorOnPixel(BrushTouch& touch, int pixelIndex, Color32 color, bool blend, float alpha);
  void ReplacePixel(int pixelIndex, Color32 color);
  bool ShouldDrawPixelPerlinBased(int x, int y, float chance) const;
  static float GetChalkboardPixelDrawChance(float distance);
  bool HasPixel(int x, int y) const { return x >= 0 && y >= 0 && x < texWidth && y < texHeight; }

  Ref<TouchInputParser> touchParser;
  Ref<MeshRenderer> renderer;
  int texWidth = 0, texHeight = 0;
  List<uint8_t> pixelChannels;
  List<float> pixelDrawTimes;
  float perlinRandomizer = 0.5f;
  bool prevInsideDrawArea = false;
  bool textureNeedsUpdate = false;
  float timeLastUpdated = -1;
  Table<int, BrushTouch> brushTouches;
  std::deque<DripClass> drips;
};

class DrawSurface::SerializableDrawSurface : public SerializableBaseCC {
 public:
  std::optional<List<uint8_t>> DrawSurfacePixels;

  Record Clone(Record target = {}) const override;
  void Save() override;
  /// Ignores a picture of another size than the canvas.
  void Load() override;
};
