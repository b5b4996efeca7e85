/*
 * Decodes a binary save into records: first the version, then a palette of texts, then the
 * records, each led by its type id. ReadObject makes an empty object of that type and wraps it in
 * a Filling, and ReadOwnFields reads its own fields and then those of the shared base layouts. The
 * file carries neither field names nor field lengths, so the order and width of the reads are the
 * format itself, and one read too many or too few garbles what follows. The version and the
 * palette have to be in place before the first record, because field layouts, migrations and ids
 * depend on them.
 */
#include "persistence/format/BinarySaveDataReader.h"

#include "characters/CharacterFeatureHub.h"
#include "characters/HairSpot.h"
#include "characters/ImageWheel.h"
#include "objects/SaveState.h"
#include "objects/ToggleableItemSurface.h"
#include "persistence/IDComponentHashesMigrationHelper.h"
#include "persistence/VimoSerialization.h"
#include "puzzles/BankVaultPuzzle.h"
#include "puzzles/FishingBehaviour.h"
#include "tappables/TappableObject.h"

namespace VudizState::Persistence {

namespace {

// Stands in the file where an id's number or a palette index would be, and means that there is
// none.
constexpr uint32_t kAbsent = 0xFFFFFFFF;
// Ids above this are refused before any type is looked up.
constexpr uint32_t kLastTypeId = 50;
/// A second number of the theatre curtain's record.
constexpr uint32_t kOlderCurtainTypeId = 8;
constexpr auto kCurtainTypeId = PersistentExplicitTypeId::SerializableTheatricCurtain;

// Gives a slot the empty value of its type: no text, no elements or a cleared id. Numbers, flags
// and other records have no such value, so a missing one is an error unless its field is optional.
void Clear(const TypeInfo& type, void* slot) {
  if (type.kind == TypeInfo::Kind::Text) return static_cast<std::string*>(slot)->clear();
  if (type.kind == TypeInfo::Kind::List) return type.reset(slot, 0);
  if (type.cppType && *type.cppType == typeid(IDcomponent)) return static_cast<IDcomponent*>(slot)->Clear();
  throw FormatError(fmt::format("A {} cannot be absent", type.name));
}

// Reads the number back to find out whether it was cut. If 300 went into an 8-bit field and came
// back as 44, the two would differ and the file would be refused.
void StoreInteger(const TypeInfo& type, void* slot, int64_t number) {
  type.SetInteger(slot, number);
  if (type.GetInteger(slot) != number) throw FormatError(fmt::format("{} does not fit a {}", number, type.name));
}

/// Puts a value into a slot of any type that can hold it. No value empties it.
template <class T>
void Store(const TypeInfo& type, void* slot, const T* value) {
  using enum TypeInfo::Kind;
  // Handled before the test for a missing value, because an empty optional is valid for any
  // element type while Clear would throw for, say, an integer. A present value is stored by a
  // second call on the element's type.
  if (type.kind == Optional) {
    type.reset(slot, value ? 1 : 0);
    if (value) Store(*type.element(), type.at(slot, 0), value);
    return;
  }
  if (!value) return Clear(type, slot);
  // Tested ahead of the integers, since bool counts as an integral type in C++ and would otherwise
  // go to StoreInteger, leaving Bool fields unmatched.
  if constexpr (std::is_same_v<T, bool>) {
    if (type.kind == Bool) return void(*static_cast<bool*>(slot) = *value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    // Integers and enums are interchangeable here, which lets callers pass a plain int32 for an
    // enum field. The check covers whether the number fits, not whether the enum has a member for
    // it.
    if (type.kind == Integer || type.kind == Enum) return StoreInteger(type, slot, static_cast<int64_t>(*value));
  } else if constexpr (std::is_floating_point_v<T>) {
    // A double is narrowed to a float field without a check, so digits can be lost.
    if (type.kind == Float) return void(*static_cast<float*>(slot) = static_cast<float>(*value));
    if (type.kind == Double) return void(*static_cast<double*>(slot) = *value);
  } else {
    // Texts, ids, colours, vectors and the like need exactly the field's own type. That is why
    // callers convert a Color32 to a Color before they store it in a Color field.
    if (type.cppType && *type.cppType == typeid(T)) return void(*static_cast<T*>(slot) = *value);
  }
  // Reached when the kind of the value and the kind of the field do not go together, as with a
  // bool for an integer field.
  throw FormatError(fmt::format("Cannot store a {} as a {}", TypeName<T>(), type.name));
}

/// A value that may be absent.
template <class T>
void StoreValue(const TypeInfo& type, void* slot, const T& value) {
  Store(type, slot, &value);
}
template <class T>
void StoreValue(const TypeInfo& type, void* slot, const std::optional<T>& value) {
  // An empty optional travels on as a null pointer, which Store takes as no value.
  Store(type, slot, value ? &*value : nullptr);
}

/// The record that a slot holds, which is made when the slot is an empty optional one.
std::pair<const TypeInfo*, void*> OpenRecord(const TypeInfo& type, void* slot) {
  if (type.kind == TypeInfo::Kind::Optional) {
    // The optional is given its one element first, so that there is an address to fill. The call
    // repeats for an optional within an optional.
    type.reset(slot, 1);
    return OpenRecord(*type.element(), type.at(slot, 0));
  }
  return {&type, slot};
}

}  // namespace

/// A record, or the record of a part, that is filled field by field through its type's builder.
class BinarySaveDataReader::Filling {
 public:
  // Looks up the builder once for the type. The filling owns nothing, so the reader, the type and
  // the object must outlive it.
  Filling(BinarySaveDataReader& reader, const TypeInfo& type, void* object)
      : reader_(reader), type_(type), object_(object), builder_(reader.context_.GetBuilderForType(type)) {}

  /// Passes the value through the field's migration unless `direct`. No value leaves the field empty.
  template <class T>
  void Set(std::string_view key, const T& value, bool direct = false) {
    const PersistentObjectBuilder::Field& field = FieldOf(key);
    StoreValue(*field.type, field.In(object_), value);
    // Runs after the store, because a migration works on the value in place. It also runs when the
    // value was absent.
    if (!direct) Migrate(field);
  }

  /// Fills the record that the field holds: `read` is called with the reader and the part's filling.
  template <class Read>
  void SetPart(std::string_view key, Read read, bool direct = false) {
    const PersistentObjectBuilder::Field& field = FieldOf(key);
    auto [type, object] = OpenRecord(*field.type, field.In(object_));
    // The part gets a filling of its own, with the builder of its own type, so keys inside `read`
    // name fields of the part and not of the outer record.
    Filling part(reader_, *type, object);
    std::invoke(read, reader_, part);
    // By now the fields inside the part have had their own migrations, and this one sees the part
    // complete.
    if (!direct) Migrate(field);
  }

  /// Makes the field a list of `count` elements, and has `fill` fill each: it takes the element's type and place.
  template <class Fill>
  void SetList(std::string_view key, int count, Fill fill, bool direct = false) {
    const PersistentObjectBuilder::Field& field = FieldOf(key);
    auto [type, list] = OpenList(*field.type, field.In(object_));
    // The list gets its full length before any element is filled, so no later growth can move an
    // element while `fill` holds its address. A count of 0 leaves an empty list, and an optional
    // field then holds a list without elements.
    type->reset(list, count);
    for (int i = 0; i < count; ++i) fill(*type->element(), type->at(list, i));
    // Runs once for the finished list, not for each element.
    if (!direct) Migrate(field);
  }
  /// A list of `count` values, each of which `read` gives.
  template <class Read>
  void SetValues(std::string_view key, int count, Read read) {
    // `read` is called once per element in rising order, which is the order of the elements in the
    // file. There is no `direct` here, so the field's migration applies.
    SetList(key, count, [&](const TypeInfo& type, void* slot) { StoreValue(type, slot, read()); });
  }

  const TypeInfo& Type() const { return type_; }

 private:
  // Unwraps optionals as OpenRecord does, but insists on a list at the end. Whether it throws
  // depends on how the field is declared, not on the bytes of the file.
  static std::pair<const TypeInfo*, void*> OpenList(const TypeInfo& type, void* slot) {
    if (type.kind == TypeInfo::Kind::Optional) {
      type.reset(slot, 1);
      return OpenList(*type.element(), type.at(slot, 0));
    }
    if (type.kind != TypeInfo::Kind::List) throw Fault(fmt::format("A {} is no list", type.name));
    return {&type, slot};
  }

  // Keys are matched while loading, not by the compiler. A field that is renamed in its type's
  // builder but not here makes the load throw, even for a sound file.
  const PersistentObjectBuilder::Field& FieldOf(std::string_view key) const {
    const PersistentObjectBuilder::Field* field = builder_.GetFieldInfo(key);
    if (!field) throw Fault(fmt::format("{} persists no field {}", type_.name, key));
    return *field;
  }

  // A migration is told the version of the file, so it can tell old values from new ones. A field
  // without one is left as stored.
  void Migrate(const PersistentObjectBuilder::Field& field) const {
    if (field.migrate) field.migrate(reader_.version_, field.In(object_));
  }

  BinarySaveDataReader& reader_;
  const TypeInfo& type_;
  void* object_;
  const PersistentObjectBuilder& builder_;
};

// Goes by the extension alone and opens nothing. Letter case matters, so .DAT is not recognised,
// and a name such as state.dat.bak ends in .bak and is refused too.
bool BinarySaveDataReader::IsBinarySaveFile(const std::filesystem::path& path) {
  return path.extension() == ".dat" || path.extension() == ".sav";
}

SaveFileMetadata BinarySaveDataReader::ReadSaveData(std::string_view bytes, const IPersistenceContext& context,
                                                    const ObjectRecreatedDelegate& onRecreated) {
  BinarySaveDataReader reader(bytes, context);
  // Comes first, as it lies at the head of the file and the readers below branch on it.
  reader.version_ = reader.reader_.Read<int32_t>();
  reader.ReadStringPalette();
  reader.ReadObjects(onRecreated);
  return {reader.version_, 0};
}

// Records refer to a text by its position in this list, so the texts must be added in file order.
void BinarySaveDataReader::ReadStringPalette() {
  // A text takes 4 bytes at least.
  for (int count = reader_.ReadCount(sizeof(int32_t)); count > 0; --count)
    stringPalette_.Add(ReadInt32PrefixedString());
}

void BinarySaveDataReader::ReadObjects(const ObjectRecreatedDelegate& onRecreated) {
  // Each record begins with its type id.
  const int count = reader_.Read<int32_t>();
  // Dividing the bytes left avoids an overflow that multiplying the count might cause: with 40
  // bytes left, at most 10 records are believed. The test for a positive count keeps a negative
  // one from turning into a huge unsigned number, and the loop below then runs zero times.
  if (count > 0 && static_cast<size_t>(count) > reader_.Rest().size() / sizeof(uint32_t))
    throw FormatError(fmt::format("{} records are more than the file holds", count));
  // Each record is handed over as soon as it is complete. If a later one throws, the caller has
  // already received those before it.
  for (int i = 0; i < count; ++i) onRecreated(ReadObject(reader_.Read<uint32_t>()));
}

// Type id in, finished record out. The id has been taken from the file by the caller, so reading
// goes on at the record's first field.
Shared<SaveRecord> BinarySaveDataReader::ReadObject(uint32_t typeId) {
  if (typeId > kLastTypeId)
    throw FormatError(fmt::format("Unknown type ID encountered in binary save file: {}", typeId));
  // Both numbers of the curtain are brought down to one here, ahead of the type lookup and the
  // switch, so that a single case serves them.
  const uint32_t recordId = typeId == kOlderCurtainTypeId ? static_cast<uint32_t>(kCurtainTypeId) : typeId;
  const TypeInfo& type = context_.GetTypeByID(recordId);
  // The object is handled as an untyped pointer from here on, so its type has to prove beforehand
  // that it is a SaveRecord and can be made.
  if (!type.DerivesFrom(TypeOf<SaveRecord>()) || !type.makeShared)
    throw Fault(fmt::format("{} is no record that can be made", type.name));

  // This pointer owns the object while the filling works on its bare address. If a read throws,
  // the half-filled object is freed with it.
  std::shared_ptr<void> object = type.makeShared();
  Filling record(*this, type, object.get());
  ReadOwnFields(recordId, record);
  Shared<SaveRecord> made;
  // Turns the untyped pointer into one to SaveRecord, with the help of the type that says what the
  // object really is. Ownership moves along with it.
  TypeOf<Shared<SaveRecord>>().setShared(&made, std::move(object), type);
  return made;
}

// Each case reads what is special to its type and then hands over to a shared layout, which may
// hand over to the next. A pet, for instance, goes on through ReadItem, ReadPlaysetObject,
// ReadBaseCC and ReadInternalCC. The special fields come first in the file, so the shared reader
// has to stay the last call of a case.
void BinarySaveDataReader::ReadOwnFields(uint32_t typeId, Filling& record) {
  // Names the flag that stores a value without running its field's migration.
  constexpr bool kDirect = true;
  using enum PersistentExplicitTypeId;
  switch (static_cast<PersistentExplicitTypeId>(typeId)) {
    case SerializableInternalCC: return ReadInternalCC(record);
    case SerializableBaseCC: return ReadBaseCC(record);
    case SerializableItem: return ReadItem(record);
    case SerializableDrawSurface: ReadBytes(record, "DrawSurfacePixels", kDirect); return ReadBaseCC(record);
    case SerializableDrawSurfacePrintout:
      ReadBytes(record, "pixels", !kDirect);
      record.Set("width", reader_.Read<int32_t>());
      record.Set("height", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableSun: record.Set("IsDay", reader_.Read<bool>()); return ReadBaseCC(record);
    case SerializableHairSpot: ReadHairSpot(record); return ReadInternalCC(record);
    case SerializablePlaysetObject: return ReadPlaysetObject(record);
    case SerializableCharacter:
      record.SetPart("serializableHealthComponent", &BinarySaveDataReader::ReadHealth);
      record.Set("InteractedWithTimeStamp", reader_.Read<double>());
      record.Set("ShouldSpawnDefaultClothes", reader_.Read<bool>());
      // Files before version 13 hold no age, so nothing is read for them. The 0 is still passed
      // through Set, which gives the field's migration its chance to run.
      record.Set("Age", version_ >= 13 ? reader_.Read<int32_t>() : 0);
      return ReadPlaysetObject(record);
    case SerializableHaircutMachine:
      record.SetPart("serializableImageWheel", &BinarySaveDataReader::ReadImageWheel, kDirect);
      return ReadBaseCC(record);
    case SerializableSceneLamp:
      record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable, kDirect);
      record.SetPart("serializableLightSource", &BinarySaveDataReader::ReadLightSource, kDirect);
      return ReadBaseCC(record);
    case SerializableDiscSpot:
    // The two types have the same layout and share one case.
    case SerializableCashRegister:
      record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable, kDirect);
      return ReadInternalCC(record);
    case SerializableDispenser:
      record.Set("NumberOfDispenseObjects", reader_.Read<int32_t>());
      ReadHashedIDList(record, "SpawnedIDs");
      return ReadInternalCC(record);
    case SerializableSceneObject: return ReadSceneObject(record);
    case SerializableContainer:
      // Version 0 has one more flag ahead of MyEnabled. It is read and dropped, or MyEnabled would
      // take its value.
      if (version_ == 0) reader_.Read<bool>();
      record.Set("MyEnabled", reader_.Read<bool>());
      return ReadInternalCC(record);
    case SerializableLiquidSource: record.Set("IsTurnedOn", reader_.Read<bool>()); return ReadBaseCC(record);
    case SerializableEffectObject:
      record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable, kDirect);
      record.SetPart("serializableStepTappable", &BinarySaveDataReader::ReadStepTappable, kDirect);
      record.SetPart("serializableLightSource", &BinarySaveDataReader::ReadLightSource, kDirect);
      record.SetPart("serializableObjectMover", &BinarySaveDataReader::ReadObjectMover, kDirect);
      return ReadBaseCC(record);
    case SerializableCropGrower: {
      record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable);
      record.SetPart("serializableLiquidContainer", &BinarySaveDataReader::ReadLiquidContainer);
      record.Set("isTransferrableBetweenLocations", reader_.Read<bool>());
      record.Set("originalState", reader_.Read<bool>());
      // Older files hold a hash in this place, which ReadHashedIDComponent turns back into an id.
      record.Set("seedID", ReadHashedIDComponent());
      record.Set("cropCacheIndex", reader_.Read<int32_t>());
      record.Set("currentGrowthStage", reader_.Read<int32_t>());
      record.Set("framesPerStage", reader_.Read<int32_t>());
      record.Set("hasBeenFertilized", reader_.Read<bool>());
      // The count is an argument and so is read before SetValues asks for the first flag.
      record.SetValues("producePlucked", reader_.ReadCount(sizeof(bool)), [&] { return reader_.Read<bool>(); });
      return ReadInternalCC(record);
    }
    case SerializableToggleableItemSurface:
      record.Set("state",
                 reader_.Read<bool>() ? ToggleableItemSurface::StateEnum::On : ToggleableItemSurface::StateEnum::Off);
      return ReadBaseCC(record);
    case SerializableStainMaker:
      // A decal takes 44 bytes.
      record.SetList("PlacedStainDecals", reader_.ReadCount(44), [&](const TypeInfo& type, void* slot) {
        // Each decal is a record within the list and gets a filling for its own fields.
        Filling decal(*this, type, slot);
        ReadDecal(decal);
      });
      return ReadBaseCC(record);
    case SerializablePet: return ReadPet(record);
    case SerializableChameleonPet:
      // The file has four bytes per colour, and the conversion gives the type that the value is
      // stored as.
      record.Set("primaryColor", static_cast<::Color>(ReadColor32()));
      record.Set("secondaryColor", static_cast<::Color>(ReadColor32()));
      record.Set("isRainbow", reader_.Read<bool>());
      return ReadPet(record);
    case SerializableFishingBehaviour:
      record.Set("state", static_cast<FishingBehaviour::FishingState>(reader_.Read<int32_t>()));
      return ReadBaseCC(record);
    case SerializableSkiLift:
      record.SetValues("gondolasIndexes", reader_.ReadCount(sizeof(int32_t)), [&] { return reader_.Read<int32_t>(); });
      return ReadBaseCC(record);
    case SerializableSynchedMultipleTapper:
      record.SetPart("serializableStepTappable", &BinarySaveDataReader::ReadStepTappable, kDirect);
      return ReadBaseCC(record);
    case SerializableFoodProductMachine:
      record.Set("serializedRecipeIndex", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableWaterPuzzle:
      // An entry takes an id and its index.
      record.SetList("hiddenEntitySaveData", ReadByteCount(8), [&](const TypeInfo& type, void* slot) {
        // The least an entry takes is 8 bytes: 4 for the mark of an absent id and 4 for the index.
        // An id that is present adds its palette index and makes it 12.
        Filling entry(*this, type, slot);
        entry.Set("IDcomponent", ReadIDComponent());
        entry.Set("Index", reader_.Read<int32_t>());
      });
      record.Set("crystalActive", reader_.Read<bool>());
      return ReadBaseCC(record);
    case SerializableBankVaultPuzzle:
      for (const char* knob : {"knobState0", "knobState1", "knobState2"})
        record.Set(knob, static_cast<BankVaultPuzzle::KnobState>(reader_.Read<int32_t>()));
      return ReadBaseCC(record);
    case SerializableConveyorBelt:
      record.Set("currentSpeed", reader_.Read<int32_t>());
      record.Set("motion", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableJuiceMachine:
      record.Set("juiceColor", static_cast<::Color>(ReadColor32()));
      record.Set("amountOfJuiceLeft", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableGiftShelfManager:
      record.Set("shelfIndex", reader_.Read<int32_t>());
      // A shelf takes 29 bytes and more, a thing on it 16.
      record.SetList("saveDatas", reader_.ReadCount(29), [&](const TypeInfo& type, void* slot) {
        // The 29 bytes are 1 for the flag, 12 for the date, 8 for the two slot numbers, 4 for the
        // count of items and 4 for the month index. That is a shelf without items, so it is a
        // lower bound.
        Filling shelf(*this, type, slot);
        // The values within a shelf go in direct, while the finished saveDatas list passes through
        // its migration as a whole.
        shelf.Set("IsNeutral", reader_.Read<bool>(), kDirect);
        shelf.SetPart(
            "Date",
            [](BinarySaveDataReader& reader, Filling& date) {
              // The date is three integers in this order, 12 bytes together.
              for (const char* key : {"Year", "Month", "Day"}) date.Set(key, reader.reader_.Read<int32_t>(), kDirect);
            },
            kDirect);
        for (const char* key : {"ReservedGiftSlots", "CurrentGiftSlot"})
          shelf.Set(key, reader_.Read<int32_t>(), kDirect);
        shelf.SetList(
            "Items", reader_.ReadCount(16),
            [&](const TypeInfo& itemType, void* itemSlot) {
              // The 16 bytes are 4 for an absent or hashed id, 8 for the position and 4 for the
              // angle.
              Filling item(*this, itemType, itemSlot);
              item.Set("UniqueID", ReadHashedIDComponent(), kDirect);
              item.Set("LocalPosition", ReadVector2(), kDirect);
              item.Set("localEulerAngleZ", reader_.Read<float>(), kDirect);
            },
            kDirect);
        // Lies behind the items in the file, so it can be read only after the whole inner list.
        shelf.Set("ShelfMonthIndex", reader_.Read<int32_t>(), kDirect);
      });
      return ReadBaseCC(record);
    case SerializableIncreaseDecreaseTapper:
      record.Set("singularDigit", reader_.Read<int32_t>());
      record.Set("tenDigit", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableContainerRevealer:
      record.Set("hasRevealedObject", reader_.Read<bool>());
      return ReadInternalCC(record);
    case SerializableHDPaintableSurface:
      record.SetPart("catalogSwatchInfo", [](BinarySaveDataReader& reader, Filling& swatch) {
        swatch.Set("Category", reader.reader_.Read<int32_t>());
        swatch.Set("Id", reader.ReadInt32PrefixedString());
      });
      return ReadInternalCC(record);
    case SerializableScenographyLayerController:
      record.Set("currentIndex", reader_.Read<int32_t>());
      return ReadInternalCC(record);
    case SerializableWashingMachine:
      record.SetPart("serializableTappable", &BinarySaveDataReader::ReadTappable, kDirect);
      return ReadBaseCC(record);
    case SerializableSewingMachine:
      record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable, kDirect);
      return ReadInternalCC(record);
    case SerializableXRayDentist:
      record.Set("animation", reader_.Read<int32_t>());
      record.Set("animationIndex", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableTheatricCurtain:
      record.Set("CurrentStageSetIndex", reader_.Read<int32_t>());
      record.Set("SnapToOriginalHeight", reader_.Read<bool>());
      ReadIDList(record, "StageSetObjectIdComponents");
      // Continues as a scene object, so a tappable and a draggable part follow before the base
      // fields.
      return ReadSceneObject(record);
    case SerializableStopwatchTimer:
      record.Set("isRunning", reader_.Read<bool>());
      ReadIntList(record, "animatorIndexes");
      return ReadBaseCC(record);
    case SerializableNumberCombinationSafe: ReadIntList(record, "numbers"); return ReadInternalCC(record);
    case SerializableRobotCafePuzzle: ReadIntList(record, "puzzleButtonIndexes"); return ReadBaseCC(record);
    case SerializableFerrisWheel: record.Set("wheelFrameRotationZ", reader_.Read<float>()); return ReadBaseCC(record);
    case SerializableAmusementParkCarousel:
      // Takes 8 bytes in the file. Reading it as a float would leave 4 of them for the next field.
      record.Set("progress", static_cast<float>(reader_.Read<double>()));
      return ReadInternalCC(record);
    case SerializableAmusementParkRollercoaster:
      // The count is a single byte here, not the wider one of ReadCount. Three cars take 1 + 3 * 8
      // = 25 bytes.
      record.SetValues("carsDistFromStart", ReadByteCount(sizeof(double)),
                       [&] { return static_cast<float>(reader_.Read<double>()); });
      return ReadInternalCC(record);
    case SerializableDigitCounter: record.Set("currentCount", reader_.Read<int32_t>()); return ReadBaseCC(record);
    case SerializableWaterShooter:
      record.Set("targetFrame1", reader_.Read<int32_t>());
      record.Set("targetFrame2", reader_.Read<int32_t>());
      return ReadBaseCC(record);
    case SerializableUfoRide: record.Set("rideRotationZ", reader_.Read<float>()); return ReadBaseCC(record);
    case SerializableCometCrater:
      record.Set("state", reader_.Read<int32_t>());
      record.Set("couchPosY", reader_.Read<float>());
      return ReadBaseCC(record);
    // Reached by an id within the accepted range whose type can be made but has no layout above. A
    // new record type needs a case here only if binary files can contain it.
    default: throw Fault(fmt::format("The game has a record {} that old files cannot hold", record.Type().name));
  }
}

// Every layout in this reader ends here, which makes the save state the last thing in each record.
void BinarySaveDataReader::ReadInternalCC(Filling& record) {
  record.SetPart("serializableSaveState", &BinarySaveDataReader::ReadSaveState, true);
}

// Reads the fields shared by records that have a place in a scene. ReadPlaysetObject and
// ReadSceneObject end in it.
void BinarySaveDataReader::ReadBaseCC(Filling& record) {
  record.Set("IsActive", reader_.Read<bool>());
  record.SetPart("SerializableDepthSort", &BinarySaveDataReader::ReadDepthSort);
  // This float is stored nowhere, but it has to be read to reach the Hierarchy list behind it.
  reader_.Read<float>();
  ReadIDList(record, "Hierarchy");
  record.Set("xLocalPos", reader_.Read<float>());
  record.Set("yLocalPos", reader_.Read<float>());
  record.Set("parentID", ReadIDComponent());
  record.Set("parentBaseID", ReadIDComponent());
  record.Set("zRot", reader_.Read<float>());
  // Earlier files have no such value, and the field keeps what the newly made object came with.
  if (version_ >= 32) record.Set("xLocalScale", reader_.Read<float>());
  // Up to version 4 a second position follows and replaces the one set above. The first pair still
  // has to be read, as it lies in the file as well.
  if (version_ <= 4) {
    // Where the oldest files keep the position.
    record.Set("xLocalPos", reader_.Read<float>());
    record.Set("yLocalPos", reader_.Read<float>());
  }
  ReadInternalCC(record);
}

void BinarySaveDataReader::ReadPlaysetObject(Filling& record) {
  record.Set("Touched", reader_.Read<bool>());
  // An absent id leaves an optional field empty and a plain one cleared.
  record.Set("HoldingCharacter", ReadIDComponent(), true);
  record.SetPart("serializableDraggable", &BinarySaveDataReader::ReadDraggable, true);
  ReadBaseCC(record);
}

// All thirteen parts are read for every item, whether it makes use of them or not, since no flag
// in the file says that one is missing. Their order is that of the file and must not be changed.
void BinarySaveDataReader::ReadItem(Filling& record) {
  record.SetPart("serializableLightSource", &BinarySaveDataReader::ReadLightSource);
  record.SetPart("serializableObjectSpawner", &BinarySaveDataReader::ReadObjectSpawner);
  record.SetPart("serializableTappable", &BinarySaveDataReader::ReadTappable);
  record.SetPart("serializableStepTappableObject", &BinarySaveDataReader::ReadStepTappable);
  record.SetPart("serializableCookable", &BinarySaveDataReader::ReadCookable);
  record.SetPart("serializableLiquidContainer", &BinarySaveDataReader::ReadLiquidContainer);
  record.SetPart("serializableCombineable", &BinarySaveDataReader::ReadCombineable);
  record.SetPart("serializableRandomizeFrame", &BinarySaveDataReader::ReadRandomizeFrame);
  record.SetPart("serializableTrashableComponent", &BinarySaveDataReader::ReadTrashable);
  record.SetPart("serializableScale", &BinarySaveDataReader::ReadScale);
  record.SetPart("SerializableSeed", &BinarySaveDataReader::ReadSeed);
  record.SetPart("SerializableClothing", &BinarySaveDataReader::ReadClothing);
  record.SetPart("serializableDispenseObject", &BinarySaveDataReader::ReadDispenseObject);
  record.Set("SpawnedFrom", ReadIDComponent());
  record.Set("SpawnedFromIndex", reader_.Read<int32_t>());
  record.Set("IsTransferableBetweenLocations", reader_.Read<bool>());
  record.Set("HasUsedStartWrapping", reader_.Read<bool>());
  record.Set("IsSeed", reader_.Read<bool>());
  // Sits between plain fields but may be a hash in older files, unlike SpawnedFrom above.
  record.Set("GrownFromSeed_ID", ReadHashedIDComponent());
  // Version 0 lacks this flag, and reading it there would take the first byte of the playset
  // fields.
  if (version_ >= 1) record.Set("GoUpsideDown", reader_.Read<bool>());
  ReadPlaysetObject(record);
}

void BinarySaveDataReader::ReadSceneObject(Filling& record) {
  record.SetPart("serializableTappableObject", &BinarySaveDataReader::ReadTappable, true);
  record.SetPart("serializableDraggable", &BinarySaveDataReader::ReadDraggable, true);
  ReadBaseCC(record);
}

// Puts health and dirt in front of the complete item layout.
void BinarySaveDataReader::ReadPet(Filling& record) {
  record.SetPart("serializableHealthComponent", &BinarySaveDataReader::ReadHealth, true);
  record.SetPart("serializableDirtComponent", &BinarySaveDataReader::ReadDirt, true);
  ReadItem(record);
}

void BinarySaveDataReader::ReadHairSpot(Filling& record) {
  // From this version on the hair is given by asset ids and the dye by two bytes, and the branch
  // returns because nothing of the older layout follows.
  if (version_ >= 13) {
    record.Set("HairAssetID", reader_.Read<int32_t>());
    record.Set("BeardAssetID", reader_.Read<int32_t>());
    record.Set("CurrentColor", ReadColor32());
    record.Set("PreviousColor", ReadColor32());
    record.Set("DyeType", reader_.Read<uint8_t>());
    record.Set("PreviousDyeType", reader_.Read<uint8_t>());
    return;
  }
  // Older files name the hair by its style and its place among the hair of that style.
  const auto style = static_cast<HairManager::Style>(reader_.Read<int32_t>());
  // The declarators are evaluated from left to right, so the hair's index is read before the
  // beard's.
  const int hairIndex = reader_.Read<int32_t>(), beardIndex = reader_.Read<int32_t>();
  // Looks the asset up by style and index. When there is none the id becomes 0, and the load goes
  // on.
  auto idOf = [](HairManager::Style style, int index) {
    Ref<CharacterFeatureHairAsset> hair =
        CharacterFeatureHub::GetSharedInstance()->GetCharacterFeatureHair(style, index);
    return hair ? hair->ID : 0;
  };
  record.Set("HairAssetID", idOf(style, hairIndex));
  // The style in the file applies to the hair alone, and the beard is looked up under its own
  // fixed style.
  record.Set("BeardAssetID", idOf(HairManager::Style::Beard, beardIndex));
  record.Set("CurrentColor", ReadColor32());
  record.Set("PreviousColor", ReadColor32());
  // A flag that is not kept, read to stay in step with the file.
  reader_.Read<bool>();
  // The older layout tells nothing of the dye, so both fields get the same fixed type.
  record.Set("DyeType", HairSpot::DyeTypeEnum::Real);
  record.Set("PreviousDyeType", HairSpot::DyeTypeEnum::Real);
}

void BinarySaveDataReader::ReadSaveState(Filling& part) {
  // Kept in a variable because the error message below needs it as well.
  const std::optional<IDcomponent> id = ReadIDComponent();
  part.Set("IDComponent", id);
  part.Set("CurrentScene", ReadPaletteString());
  const int category = reader_.Read<int32_t>();
  // Up to version 12 the numbers follow an older set of categories and are translated. The integer
  // itself is read above, as both layouts have it in the same place.
  if (version_ > 12) {
    part.Set("SideWalkCategory", category);
  } else {
    bool unknown = false;
    part.Set("SideWalkCategory", SaveState::SerializableSaveState::MigrateSidewalkCategory(category, unknown));
    // An unknown category is reported and the load continues with what the migration returned. The
    // id may be absent, and an empty one then stands in for it in the message.
    if (unknown) Log::Error("{} had an unknown sidewalk category!", id.value_or(IDcomponent()));
  }
  part.Set("OwnedByCharacter", reader_.Read<bool>());
  const bool instantiated = reader_.Read<bool>();
  part.Set("Instantiated", instantiated);
  // The text is in the file only for an instantiated object. Reading it regardless would swallow
  // the first 4 bytes of whatever comes next.
  if (instantiated) part.Set("PrefabGUID", ReadPaletteString());
}

void BinarySaveDataReader::ReadDepthSort(Filling& part) {
  part.Set("SiblingIndex", reader_.Read<int32_t>());
  ReadIDList(part, "AttachedBases");
  // Files before version 5 end the part after the list.
  if (version_ >= 5) part.Set("SortingType", reader_.Read<int32_t>());
}

void BinarySaveDataReader::ReadLightSource(Filling& part) { part.Set("TurnedOn", reader_.Read<bool>()); }

void BinarySaveDataReader::ReadObjectSpawner(Filling& part) {
  part.Set("ForcedSpawnIndex", reader_.Read<int32_t>());
  part.Set("NumberOfObjects", reader_.Read<int32_t>());
  ReadIntList(part, "SpawnedItemIndices");
  // These ids may be hashes in older files, while the indices above are plain integers in any
  // version.
  ReadHashedIDList(part, "SpawnedItemIDs");
}

void BinarySaveDataReader::ReadTappable(Filling& part) {
  // The file has a flag where the field has a state, and StateOf translates it.
  part.Set("TappableState", TappableObject::StateOf(reader_.Read<bool>()));
  part.Set("MyEnabled", reader_.Read<bool>());
}

void BinarySaveDataReader::ReadStepTappable(Filling& part) { part.Set("CurrentFrame", reader_.Read<int32_t>()); }

void BinarySaveDataReader::ReadCookable(Filling& part) { part.Set("CurCookState", reader_.Read<int32_t>()); }

// Two flags, then the liquid as a part within this part.
void BinarySaveDataReader::ReadLiquidContainer(Filling& part) {
  part.Set("UnFillable", reader_.Read<bool>());
  part.Set("HasBeenDrunkFrom", reader_.Read<bool>());
  part.SetPart("serializableLiquid", &BinarySaveDataReader::ReadLiquid, true);
}

void BinarySaveDataReader::ReadLiquid(Filling& part) {
  part.Set("CombineID", reader_.Read<int32_t>());
  part.Set("ContainsScience", reader_.Read<bool>());
  for (const char* amount : {"LiquidAmountClear", "LiquidAmountSmoke", "LiquidAmountFizz", "LiquidAmountFoam"})
    part.Set(amount, reader_.Read<int32_t>());
  // The amount of ice lies between the foam and the colour, so in a file of version 32 or later
  // skipping it would shift the four colour bytes.
  if (version_ >= 32) part.Set("LiquidAmountIce", reader_.Read<int32_t>());
  for (const char* channel : {"ColorR", "ColorG", "ColorB", "ColorA"}) part.Set(channel, reader_.Read<uint8_t>());
}

void BinarySaveDataReader::ReadCombineable(Filling& part) { part.Set("IsSliced", reader_.Read<bool>()); }

void BinarySaveDataReader::ReadRandomizeFrame(Filling& part) { part.Set("SavedRandomFrame", reader_.Read<int32_t>()); }

void BinarySaveDataReader::ReadTrashable(Filling& part) {
  // Four floats per colour, 16 bytes, unlike the 4 bytes that the hair colours take.
  part.Set("SliceComboFoodPrimaryColor", ReadColor());
  part.Set("SliceComboFoodSecondaryColor", ReadColor());
}

void BinarySaveDataReader::ReadScale(Filling& part) { part.Set("Mirrored", reader_.Read<bool>()); }

void BinarySaveDataReader::ReadSeed(Filling& part) { ReadHashedIDList(part, "ProduceHashes"); }

void BinarySaveDataReader::ReadClothing(Filling& part) {
  part.Set("IsClothing", reader_.Read<bool>());
  part.Set("IsWorn", reader_.Read<bool>());
  part.Set("ClothesTag", reader_.Read<int32_t>());
}

void BinarySaveDataReader::ReadDispenseObject(Filling& part) {
  part.Set("dispenseNewOnFirstTouch", reader_.Read<bool>());
  part.Set("touchedOnce", reader_.Read<bool>());
}

void BinarySaveDataReader::ReadDraggable(Filling& part) { part.Set("originalPosition", ReadVector2()); }

void BinarySaveDataReader::ReadHealth(Filling& part) { ReadIntList(part, "CurrentDiseaseTags"); }

void BinarySaveDataReader::ReadDirt(Filling& part) { part.Set("progress", reader_.Read<float>()); }

// The three numbers are collected into one value first, because the field holds them as a single
// TripleInt.
void BinarySaveDataReader::ReadImageWheel(Filling& part) {
  ImageWheel::TripleInt wheel;
  for (int* image : {&wheel.top, &wheel.center, &wheel.bottom}) *image = reader_.Read<int32_t>();
  part.Set("HairMachineIndex", wheel);
}

void BinarySaveDataReader::ReadObjectMover(Filling& part) { part.Set("HasMoved", reader_.Read<bool>()); }

// Reads 4 bytes for the quad, 16 for the colour, 8 each for size and position and 4 each for
// sprite and rotation. That makes the 44 on which the count of decals is checked, so a change here
// has to be made there as well.
void BinarySaveDataReader::ReadDecal(Filling& decal) {
  reader_.Read<int32_t>();  // Its quad, which is found anew when it is made.
  decal.Set("color", ReadColor());
  const Vec2 size = ReadVector2();
  // The file gives two extents only, so a size of 3 by 2 becomes the rectangle 0, 0, 3, 2.
  decal.Set("size", Rect{0, 0, size.x, size.y});
  const Vec2 position = ReadVector2();
  // Positions are flat in the file, and the third coordinate is set to 0.
  decal.Set("position", Vec3(position.x, position.y, 0));
  decal.Set("spriteIndex", reader_.Read<int32_t>());
  decal.Set("rotation", reader_.Read<int32_t>());
}

// An id is a number and a palette index, 8 bytes. An absent one is the mark alone, 4 bytes, with
// no index behind it.
std::optional<IDcomponent> BinarySaveDataReader::ReadIDComponent() {
  const auto number = reader_.Read<uint32_t>();
  if (number == kAbsent) return std::nullopt;
  // The text may be absent although the number is there, and an empty text then takes its place.
  return IDcomponent(ReadPaletteString().value_or(""), number);
}

// From the migration version on this is an ordinary id. Before it the file has a single 4-byte
// hash, which is turned back into an id.
std::optional<IDcomponent> BinarySaveDataReader::ReadHashedIDComponent() {
  if (version_ >= VimoSerialization::HASH_MIGRATION_BINARY_VERSION_NUMBER) return ReadIDComponent();
  return IDComponentHashesMigrationHelper::ReverseIDHash(reader_.Read<int32_t>());
}

std::optional<std::string> BinarySaveDataReader::ReadPaletteString() {
  const auto index = reader_.Read<uint32_t>();
  if (index == kAbsent) return std::nullopt;
  // The mark for no text has to be sorted out before this test, which would refuse it as too
  // large. With 3 texts, indices 0 to 2 pass and 3 is an error.
  if (index >= static_cast<uint32_t>(stringPalette_.Count()))
    throw FormatError(fmt::format("The palette of {} texts has no text {}", stringPalette_.Count(), index));
  return stringPalette_[index];
}

std::string BinarySaveDataReader::ReadInt32PrefixedString() { return reader_.ReadLegacyText(); }

Color BinarySaveDataReader::ReadColor() {
  Color color;
  for (float* channel : {&color.r, &color.g, &color.b, &color.a}) *channel = reader_.Read<float>();
  return color;
}

// The same four channels as ReadColor in the same order, but as bytes. The two readers cannot
// stand in for each other, as they take 4 and 16 bytes.
Color32 BinarySaveDataReader::ReadColor32() {
  Color32 color;
  for (uint8_t* channel : {&color.r, &color.g, &color.b, &color.a}) *channel = reader_.Read<uint8_t>();
  return color;
}

Vec2 BinarySaveDataReader::ReadVector2() {
  const float x = reader_.Read<float>();
  return {x, reader_.Read<float>()};
}

// The count is one byte, so at most 255. It is checked against the bytes left before a list of
// that length is made: 10 entries of 8 bytes need 80.
int BinarySaveDataReader::ReadByteCount(size_t smallestElement) {
  const int count = reader_.Read<uint8_t>();
  if (static_cast<size_t>(count) * smallestElement > reader_.Rest().size())
    throw FormatError(fmt::format("{} entries are more than the {} bytes left", count, reader_.Rest().size()));
  return count;
}

// An element takes 4 bytes at least, namely when its id is absent, so the count is checked against
// that and not against the 8 of a full id.
void BinarySaveDataReader::ReadIDList(Filling& record, std::string_view key) {
  record.SetValues(key, reader_.ReadCount(sizeof(uint32_t)), [&] { return ReadIDComponent(); });
}

// The bound of 4 bytes holds on both sides of the migration, as a hash has that size and so does
// the mark of an absent id.
void BinarySaveDataReader::ReadHashedIDList(Filling& record, std::string_view key) {
  record.SetValues(key, reader_.ReadCount(sizeof(uint32_t)), [&] { return ReadHashedIDComponent(); });
}

void BinarySaveDataReader::ReadIntList(Filling& record, std::string_view key) {
  record.SetValues(key, reader_.ReadCount(sizeof(int32_t)), [&] { return reader_.Read<int32_t>(); });
}

void BinarySaveDataReader::ReadBytes(Filling& record, std::string_view key, bool direct) {
  const int32_t length = reader_.Read<int32_t>();
  // A length of zero or less means that there are no bytes, and none are taken from the file. The
  // field is then emptied, which for an optional list means no list at all.
  if (length < 1) return record.Set(key, std::optional<List<uint8_t>>(), direct);
  // The length is known to be positive here, so the conversion to an unsigned size keeps its
  // value.
  if (static_cast<size_t>(length) > reader_.Rest().size())
    throw FormatError(fmt::format("{} bytes are more than the {} left", length, reader_.Rest().size()));
  const std::string_view bytes = reader_.Take(length);
  // The view points into the reader's bytes, so they are copied into a list of the record's own.
  record.Set(key, List<uint8_t>(bytes.begin(), bytes.end()), direct);
}

}  // namespace VudizState::Persistence
