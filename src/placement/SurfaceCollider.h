#pragma once

#include "objects/KeloComponent.h"

enum class AgeSetting;
class CollisionArea;
class VudizSurface;
namespace engine {
class Collider;
}

/// The part that ties a surface to the collider on its node, and says what kind of surface it is.
class SurfaceCollider : public KeloComponent {
 public:
  enum class SurfaceType {
    Normal,
    Bed,
    Shelf,
    Container,
    Counter,
    Trash,
    CashSpot,
    Chair,
    CharacterFloor,
    WrappingArea,
    Sofa,
    CookingSurface,
    Water,
    Elevator,
    SkiSlope,
    Ice,
    BobSurface,
  };
  enum class ForceRotationEnum { None, ShelfRotation, StackRotation, ContainerRotation };

  /// The game's layers, as bits of a mask.
  struct LayerFlags {
    static constexpr LayerMask Default = 1 << 0, TransparentFX = 1 << 1, IgnoreRaycast = 1 << 2, Water = 1 << 4,
                               UI = 1 << 5, Shelf = 1 << 8, Bed = 1 << 9, Stack = 1 << 10, Trashbin = 1 << 11,
                               CashSpot = 1 << 12, Chair = 1 << 13, Normal = 1 << 14, CharacterFloor = 1 << 15,
                               IgnoreMirror = 1 << 16, QA = 1 << 17, Locked = 1 << 18, Ice = 1 << 19;
  };
  struct CharacterFloorFlags {
    static constexpr int Adults = 1, OldPeople = 2, Kids = 4, Babies = 8;
  };

  static constexpr LayerMask LAYERS_FORBIDDEN_FOR_ITEM_WHEN_CHARACTER_ATTACHED =
      LayerFlags::Shelf | LayerFlags::Bed | LayerFlags::Stack | LayerFlags::Trashbin | LayerFlags::CashSpot |
      LayerFlags::Chair;

  SurfaceType Type = SurfaceType::Normal;
  int _characterFloorFlags = -1;            ///< Who may stand here.
  Ref<CollisionArea> OverlapDetectionArea;  ///< By which characters and pets find a seat or a bed.
  ForceRotationEnum ForceRotation = ForceRotationEnum::None;
  Vec2 ChildPositionOffset;  ///< Added to where things land.
  bool isShallow = false;    ///< Of water.

  Ref<ComponentContainer> Owner;

  /// Puts the node on the layer of its kind.
  void OnCreate(Ref<ComponentContainer> container) override;

  Ref<Collider> GetCollider2D() const { return collider_; }
  /// Empty when the owner is no surface.
  Ref<VudizSurface> GetVudizSurface() const;
  bool ShouldUseShelfRotation() const {
    return ForceRotation == ForceRotationEnum::ShelfRotation || Type == SurfaceType::Shelf;
  }
  bool ShouldUseStackRotation() const { return ForceRotation == ForceRotationEnum::StackRotation; }

  int GetCharacterFloorFlags() const { return _characterFloorFlags; }
  void SetNewCharacterFloorFlags(int flags) { _characterFloorFlags = flags; }
  void ResetToOriginalCharacterFloorFlags() { _characterFloorFlags = originalCharacterFloorFlags_; }
  /// For `None`, whether anyone can.
  bool CanStandOnCharacterFloor(AgeSetting age) const;
  static bool AreCharacterFloorFlagsCoveredByLayermask(int flags, int mask);
  static int GetCharacterFloorFlagFromCharacterAge(AgeSetting age);
  /// The number of the flag's layer; -1 for no flag.
  static int GetLayerFlagInt(LayerMask flag);

 private:
  Ref<Collider> collider_;
  int originalCharacterFloorFlags_ = -1;
};

/// A `LayerMask` that content writes as a list of layer names: `[Normal, Shelf]`.
struct NamedLayers {
  constexpr NamedLayers(LayerMask bits = 0) : bits(bits) {}
  constexpr operator LayerMask() const { return bits; }

  LayerMask bits;
};

namespace engine {
DECLARE_CODEC(NamedLayers);
}
