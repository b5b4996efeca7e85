#pragma once

#include <initializer_list>

#include "online/gifts/GiftLibrary.h"
#include "tests/online/WrappingPaper.h"

/// Registers the game's library of these gifts, all wrapped in the one paper. Each has an item of its own, 0.6 units
/// wide, that stands on its foot and sorts as a base.
inline Ref<GiftLibrary> AddPaperGifts(TestWorld& world, std::initializer_list<const char*> names) {
  const KeloTemplateReference paper = AddWrappingPaper(world);
  const Ref<GiftLibrary> library = Assets::Create<GiftLibrary>();
  for (const char* name : names) {
    const std::string guid = world.AddTemplate(std::string("Gifts/") + name, Data::FromJson(fmt::format(R"({{
        "name": "{}", "components": [
          {{"class": "CollisionArea", "BoxTestRect": {{"BlPos": [-0.3, 0], "Size": [0.6, 0.6]}}}},
          {{"class": "Item", "ScaleComponent": {{"ScaleTransform": "Scale"}},
           "VudizCollisionDetector": {{"GroundCollisionBox": "."}},
           "DepthSorting": {{"SortingType": "Base", "SortArea": "."}}}},
          {{"class": "GiftBehaviour", "GiftID": "{}"}}],
        "children": [{{"name": "Scale"}}]}})",
                                                                                                        name, name)));
    const Ref<Gift> gift = Assets::Create<Gift>();
    gift->Name = name;
    gift->Template = KeloTemplateReference(guid);
    library->gifts.Add(gift);
  }
  library->commonWrappings = {paper};
  Assets::Register("GiftLibrary", library);
  return library;
}
