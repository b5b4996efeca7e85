#pragma once

#include <string>

#include "engine/Engine.h"
#include "frame/KeloTemplateReference.h"

class Character;
class ComponentContainer;
class Item;
class PlaysetObject;

/// Hidden reactions. Three particular things of the ski hill, stacked in the right order and dropped into the ice
/// hole, come out as a magic hat in a block of ice: its wearer slowly turns icy, with white hair, and whatever is put
/// into the wearer's hands freezes a second later. Taken off, the hat gives the wearer back its colours.
class Easter {
 public:
  /// The identity hashes of the three, bottom first, each as an unsigned decimal number.
  static constexpr const char* kIceHoleKey = "217378921721737892182173789219";
  static constexpr float kColouringSeconds = 5;
  static constexpr float kFreezeDelay = 1;  ///< Seconds.
  static inline const Color kIcySkin{0.659f, 0.875f, 0.996f, 1};

  /// Called by the ice hole for whatever it is about to freeze, with its two templates: the hat, then the ice that
  /// frozen hand things are wrapped in. The secret stack is replaced by the hat, in `object`.
  static void IceHoleSecret(Ref<PlaysetObject>& object, const List<KeloTemplateReference>& easterTemplates);
  /// The key that an object and what is stacked on it give.
  static std::string StackKey(Ref<PlaysetObject> object);

  static Routine FreezeLater(Ref<PlaysetObject> object, Ref<Character> character, KeloTemplateReference wrapper);
  /// Blends the wearer from its own colours to icy ones, while the hat stays on its spot.
  static Routine Effect(Ref<Item> hat, Ref<Node> hatSpot, Ref<Character> character);
};
