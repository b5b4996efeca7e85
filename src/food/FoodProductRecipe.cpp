/*
 * Matches the items on the platform against one recipe. For each ingredient, Match walks the items
 * in order and lets RecursiveCheckForMatch search each one, from the innermost contents outwards,
 * until one fits. The findings collect in a match object, whose two queries then tell how complete
 * it is.
 */
#include "food/FoodProductMachine.h"
#include "objects/Container.h"
#include "objects/Item.h"

using Recipe = FoodProductMachine::FoodProductRecipe;
using RecipeMatch = FoodProductMachine::FoodProductRecipeMatch;

DESCRIBE(FoodProductMachine::FoodProductIngredient, void, CombineID, SVGReference);
DESCRIBE(Recipe, void, Ingredients, EndProductTemplateReference, EndProductSVGReference);

Shared<RecipeMatch> Recipe::Match(const List<Ref<Item>>& zoneItems) const {
  auto match = MakeShared<RecipeMatch>();
  match->Recipe = this;
  // Bounded by both sizes, so neither the ingredient list nor the two slots are read past their
  // end.
  const int ingredients = std::min(Ingredients.Count(), static_cast<int>(match->IngredientMatches.size()));
  for (int i = 0; i < ingredients; ++i) {
    for (const Ref<Item>& item : zoneItems) {
      if (item && RecursiveCheckForMatch(item, true, i, *match)) break;
    }
  }
  return match;
}

bool Recipe::RecursiveCheckForMatch(Ref<Item> item, bool take, int ingredient, RecipeMatch& match) const {
  // What a bowl or a cup on the platform holds counts, and is what the machine takes.
  for (const Ref<Container>& container : item->MyContainers) {
    if (!container) continue;
    for (const Ref<Item>& content : container->ListContents()) {
      // Contents that are hidden or switched off do not count, nor does anything inside them.
      if (!content || !content->node()->IsActiveInHierarchy() || !content->IsEnabled()) continue;
      if (RecursiveCheckForMatch(content, true, ingredient, match)) return true;
    }
  }
  // So does a piece hidden in a sandwich, but the whole sandwich goes in.
  if (item->Combine.IsSliceCombo) {
    for (const Ref<Item>& piece : item->Combine.GetAllDeactivatedChildItems(true)) {
      // A combo that lists itself would otherwise recurse without end.
      if (!piece || piece == item) continue;
      if (!RecursiveCheckForMatch(piece, false, ingredient, match)) continue;
      match.ItemsToSuck.Add(item);
      return true;
    }
  }
  const Combineable::CombineIDEnum wanted = Ingredients[ingredient].CombineID;
  // A liquid needs no enabled Combine; solid food does.
  const bool liquidFits = item->LiquidHolder.LiquidComponent.CombineID == wanted;
  const bool foodFits = item->Combine.Enabled && item->Combine.CombineID == wanted;
  if (!liquidFits && !foodFits) return false;
  match.IngredientMatches[ingredient] = item;
  if (take) match.ItemsToSuck.Add(item);
  return true;
}

int RecipeMatch::MatchCount() const {
  return static_cast<int>(std::ranges::count_if(IngredientMatches, [](const Ref<Item>& item) { return bool(item); }));
}

bool RecipeMatch::IsFullMatch() const {
  // The empty check matters: with no ingredients, 0 matches would equal 0 wanted and count as
  // full.
  return Recipe && !Recipe->Ingredients.Empty() && MatchCount() == Recipe->Ingredients.Count();
}
