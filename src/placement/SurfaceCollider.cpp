/*
 * Turns the kind of a surface into the layer of its node, and tells which ages may stand on it. On
 * creation the kind gives a layer mask, and the mask gives the layer number that the node takes.
 * The codec for NamedLayers translates such masks to and from the layer names used in content. The
 * age test works on separate flags, which can be changed in play and reset to the value kept at
 * creation.
 */
#include "placement/SurfaceCollider.h"

#include <bit>

#include "creator/AgeSetting.h"
#include "engine/physics/Collider.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(SurfaceCollider::SurfaceType, Normal, Bed, Shelf, Container, Counter, Trash, CashSpot, Chair,
              CharacterFloor, WrappingArea, Sofa, CookingSurface, Water, Elevator, SkiSlope, Ice, BobSurface);
DESCRIBE_ENUM(SurfaceCollider::ForceRotationEnum, None, ShelfRotation, StackRotation, ContainerRotation);
DESCRIBE(SurfaceCollider, KeloComponent, Type, _characterFloorFlags, OverlapDetectionArea, ForceRotation,
         ChildPositionOffset, isShallow);

namespace {

using SurfaceLayer = SurfaceCollider::LayerFlags;

constexpr std::pair<std::string_view, LayerMask> kLayerNames[] = {
    {"Default", SurfaceLayer::Default},
    {"TransparentFX", SurfaceLayer::TransparentFX},
    {"IgnoreRaycast", SurfaceLayer::IgnoreRaycast},
    {"Water", SurfaceLayer::Water},
    {"UI", SurfaceLayer::UI},
    {"Shelf", SurfaceLayer::Shelf},
    {"Bed", SurfaceLayer::Bed},
    {"Stack", SurfaceLayer::Stack},
    {"Trashbin", SurfaceLayer::Trashbin},
    {"CashSpot", SurfaceLayer::CashSpot},
    {"Chair", SurfaceLayer::Chair},
    {"Normal", SurfaceLayer::Normal},
    {"CharacterFloor", SurfaceLayer::CharacterFloor},
    {"IgnoreMirror", SurfaceLayer::IgnoreMirror},
    {"QA", SurfaceLayer::QA},
    {"Locked", SurfaceLayer::Locked},
    {"Ice", SurfaceLayer::Ice},
};

/// 0 for a kind that is unknown.
LayerMask LayerOfKind(SurfaceCollider::SurfaceType type) {
  // Without a default label, compilers can warn when a new kind has no case here. The return below
  // the switch catches values outside the enum.
  switch (type) {
    using enum SurfaceCollider::SurfaceType;
    case Normal:
    case Elevator:
    case SkiSlope: return SurfaceLayer::Normal;
    case Shelf:
    case Counter:
    case WrappingArea:
    case CookingSurface:
    case BobSurface: return SurfaceLayer::Shelf;
    case Chair:
    case Sofa: return SurfaceLayer::Chair;
    case Bed: return SurfaceLayer::Bed;
    case Container: return SurfaceLayer::Stack;
    case Trash: return SurfaceLayer::Trashbin;
    case CashSpot: return SurfaceLayer::CashSpot;
    case CharacterFloor: return SurfaceLayer::CharacterFloor;
    case Water: return SurfaceLayer::Water;
    case Ice: return SurfaceLayer::Ice;
  }
  return 0;
}

}  // namespace

NamedLayers Codec<NamedLayers>::Read(const Data& data) {
  // A number is the mask itself. Reading it as 64 bits accepts a full mask both as -1 and as its
  // unsigned value.
  if (data.IsNumber()) return static_cast<LayerMask>(FromData<int64_t>(data));
  LayerMask mask = 0;
  for (const std::string& name : FromData<List<std::string>>(data)) {
    const auto* layer = std::ranges::find(kLayerNames, name, &std::pair<std::string_view, LayerMask>::first);
    if (layer == std::end(kLayerNames)) throw ContentError(fmt::format("There is no layer \"{}\"", name));
    mask |= layer->second;
  }
  return mask;
}

Data Codec<NamedLayers>::Write(const NamedLayers& layers) {
  List<std::string> names;
  for (auto [name, flag] : kLayerNames) {
    if (layers.bits & flag) names.Add(std::string(name));
  }
  // Names are used only if they account for each set bit. Shelf | Ice has two bits and two names,
  // while a mask with the unnamed bit 1 << 3 comes out one name short and is written as a number,
  // so no bit is lost. An empty mask becomes an empty list, which reads back as 0.
  return names.Count() == std::popcount(layers.bits) ? ToData(names) : ToData(layers.bits);
}

void SurfaceCollider::OnCreate(Ref<ComponentContainer> container) {
  originalCharacterFloorFlags_ = _characterFloorFlags;
  Owner = container;
  KeloComponent::OnCreate(container);
  collider_ = MyTransform->GetComponent<Collider>();
  // Without a collider the node keeps the layer it has.
  if (!collider_) return;
  const LayerMask layer = LayerOfKind(Type);
  if (layer == 0) return Log::Error("{} hasn't been properly implemented yet!", EnumName(Type));
  // A bed whose node already lies on the CharacterFloor layer stays there instead of moving to the
  // Bed layer.
  const bool isWalkableBed =
      Type == SurfaceType::Bed && MyTransform->Layer() == GetLayerFlagInt(LayerFlags::CharacterFloor);
  if (!isWalkableBed) MyTransform->SetLayer(GetLayerFlagInt(layer));
}

Ref<VudizSurface> SurfaceCollider::GetVudizSurface() const { return Owner.As<VudizSurface>(); }

bool SurfaceCollider::CanStandOnCharacterFloor(AgeSetting age) const {
  const int flags = age == AgeSetting::None ? ~0 : GetCharacterFloorFlagFromCharacterAge(age);
  return AreCharacterFloorFlagsCoveredByLayermask(flags, _characterFloorFlags);
}

bool SurfaceCollider::AreCharacterFloorFlagsCoveredByLayermask(int flags, int mask) {
  using Floor = CharacterFloorFlags;
  // One shared flag is enough, and bits beyond the four flags do not count. Kids (4) against a
  // mask of 6 leaves 4 and passes, against a mask of 3 it leaves 0 and fails. The default mask of
  // -1 admits each age.
  return (flags & mask & (Floor::Adults | Floor::OldPeople | Floor::Kids | Floor::Babies)) != 0;
}

int SurfaceCollider::GetCharacterFloorFlagFromCharacterAge(AgeSetting age) {
  switch (age) {
    case AgeSetting::Baby: return CharacterFloorFlags::Babies;
    case AgeSetting::Kid: return CharacterFloorFlags::Kids;
    case AgeSetting::Adult: return CharacterFloorFlags::Adults;
    case AgeSetting::Old: return CharacterFloorFlags::OldPeople;
    // None ends up here too, which is why CanStandOnCharacterFloor handles it before calling.
    default: Log::Error("{} hasn't been properly implemented yet!", EnumName(age)); return CharacterFloorFlags::Adults;
  }
}

int SurfaceCollider::GetLayerFlagInt(LayerMask flag) {
  // The width is one more than the position of the highest set bit: Shelf is 1 << 8, its width is
  // 9, and the layer is 8. Of several bits the highest counts. A mask with bit 31 set turns
  // negative in the cast and gives -1, as 0 does.
  return static_cast<int32_t>(flag) > 0 ? static_cast<int>(std::bit_width(flag)) - 1 : -1;
}
