/*
 * Runs a furnished room: it gathers furniture and surfaces, switches between play and edit mode,
 * and adds or trashes pieces. OnFirstFrame fills the furnishing context, which furniture and the
 * paint brush then read. The mode decides which touches are let through, so a change of mode has
 * the touch manager ask CheckIfShouldPreventInteraction again. Pieces from the catalog go through
 * AddItem, and join the context once they have found a place.
 */
#include "homedesigner/interior/HDSceneManager.h"

#include <limits>
#include <optional>

#include "behaviours/TemporaryFlyingObject.h"
#include "characters/Character.h"
#include "creator/SidewalkController.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "homedesigner/catalog/CatalogItemsView.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/interior/HDComboItem.h"
#include "homedesigner/interior/HDFurnishableSurface.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDPaintWallsAndFloors.h"
#include "homedesigner/interior/HDPaintableSurface.h"
#include "homedesigner/interior/HDShowHideCharacters.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "homedesigner/interior/TopMenuBar.h"
#include "objects/Item.h"
#include "objects/TagBehaviour.h"
#include "objects/VimoDestroyer.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HDSceneManager, Behaviour, FloorCarpetsParent, SceneTopY, SceneWallsFloorSeparationY, SceneBottomY,
         paintWallsAndFloorsCpt, catalogLibrary, itemsInSceneAtStart);

namespace {

constexpr Vec2 kTapPlace{0.4f, 0.35f};  ///< Where a tapped entry appears, as shares of the screen,
constexpr float kTapScatter = 80;       ///< give or take this many pixels,
constexpr float kTapGap = 0.1f;         ///< and this far from the drawings of the pieces already there.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Where an interface rectangle is drawn, in pixels of the screen; none when it does not show.
std::optional<Rect> OnScreen(const Ref<UiRect>& rect) {
  // A rectangle that is missing or inactive covers nothing.
  if (!rect || !rect->node()->IsActiveInHierarchy()) return std::nullopt;
  const Rect local = rect->LocalRect();
  const Vec2 a = rect->LocalToScreen(local.Min()), b = rect->LocalToScreen(local.Max());
  // The two corners are sorted again because the transform to the screen may swap them.
  return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace

// Cuts the covers away one after another, keeping the largest strip beside each, so the result
// depends on their order. From a 1000 by 600 screen, a cover over the right 300 pixels leaves 700
// by 600; one over the top 100 then leaves 700 by 500. If a cover hides everything, the result has
// no size.
Rect UncoveredPart(Rect whole, const List<Rect>& covers) {
  for (const Rect& cover : covers) {
    if (!cover.Overlaps(whole)) continue;
    const Vec2 low = whole.Min(), high = whole.Max();
    const Rect sides[] = {
        Rect::FromMinMax(low, {cover.x, high.y}),        // left of it
        Rect::FromMinMax({cover.Max().x, low.y}, high),  // right of it
        Rect::FromMinMax(low, {high.x, cover.y}),        // below it
        Rect::FromMinMax({low.x, cover.Max().y}, high),  // above it
    };
    Rect kept{low.x, low.y, 0, 0};
    for (const Rect& side : sides) {
      // Where a cover reaches or passes an edge, that side has no positive width or height and is
      // passed over. Of equal areas, the first is kept.
      if (side.width > 0 && side.height > 0 && side.width * side.height > kept.width * kept.height) kept = side;
    }
    whole = kept;
  }
  return whole;
}

void HDSceneManager::OnCreate() {
  instance_ = this;
  TrashArea = Scenes::Find<HDTrashArea>();
}

void HDSceneManager::OnActivate() {
  const Ref<TouchParserManager> touches = TouchParserManager::Instance();
  touches->OnRefreshIgnoreInteractionFlags.Add(this, &HDSceneManager::CheckIfShouldPreventInteraction);
  // Asked for after the listener is added, so the flags take the current mode into account at
  // once.
  touches->RefreshIgnoreInteractionFlags();
  Item::GlobalOnItemPlaced.Add(&HomeDesignerTrackingManager::PlacedItemInHDScene);
}

void HDSceneManager::OnDeactivate() {
  // Removed before the early return below, so the tracking stops even when the touch manager is
  // already gone.
  Item::GlobalOnItemPlaced.Remove(&HomeDesignerTrackingManager::PlacedItemInHDScene);
  if (!TouchParserManager::Exists()) return;
  const Ref<TouchParserManager> touches = TouchParserManager::Instance();
  touches->OnRefreshIgnoreInteractionFlags.Remove(this, &HDSceneManager::CheckIfShouldPreventInteraction);
  touches->RefreshIgnoreInteractionFlags();
}

void HDSceneManager::OnFirstFrame() {
  // The three lists must be full before the loop, because InitSurfaces hands them to the
  // furniture. Surfaces are gathered even while inactive, unlike furniture.
  furnishingContext_.AllFurnitures = Scenes::FindAll<HDFurniture>();
  furnishingContext_.AllSurfaces = Scenes::FindAll<HDFurnishableSurface>(Search::IncludeInactive);
  furnishingContext_.AllPaintableSurfaces = Scenes::FindAll<HDPaintableSurface>(Search::IncludeInactive);
  // The loop runs over a copy, so a call that changes the list cannot upset it.
  for (const Ref<HDFurniture>& furniture : furnishingContext_.AllFurnitures.Copy()) {
    if (!furniture || !furniture->IsActiveAndEnabled()) continue;
    furniture->InitSurfaces(furnishingContext_);
    furniture->SnapAndAttachToClosestSurface(true, false, kUnlimited, true);
    furniture->TryToAddFlippableScript(FlippableTemplateNames());
  }
  if (paintWallsAndFloorsCpt) paintWallsAndFloorsCpt->InitSurfaces(furnishingContext_);
}

const List<std::string>& HDSceneManager::FlippableTemplateNames() {
  // Fetched from the catalog at first need and then kept. An empty answer is not remembered, so it
  // is asked for again.
  if (namesForFlippableTemplates.Empty() && catalogLibrary)
    namesForFlippableTemplates = catalogLibrary->GetTemplateNamesForFlippables();
  return namesForFlippableTemplates;
}

bool HDSceneManager::RequestEditModeChangePermission(bool goingActive) const {
  return OnEditModeChanging.AllAgree(goingActive);
}

// Asking for the current mode does nothing. One listener that disagrees is enough to keep the old
// mode, and then OnEditModeChangeBlocked is raised instead of OnEditModeChanged.
void HDSceneManager::SetEditMode(bool goingActive) {
  if (goingActive == isEditModeActive_) return;
  if (!RequestEditModeChangePermission(goingActive)) {
    OnEditModeChangeBlocked.Raise(goingActive);
    return;
  }
  // Set before the events and the touch refresh, which must see the new mode.
  isEditModeActive_ = goingActive;
  const Ref<Node> poof = ResourcePackageHomeDesigner::IsPresent()
                             ? ResourcePackageHomeDesigner::Instance()->Pfx_CharacterPoof
                             : Ref<Node>();
  HDShowHideCharacters::SetVisible(!goingActive, poof, false);
  if (!goingActive) {
    // Leaving edit mode settles loose furniture first, so characters do not attach again to a
    // piece that is about to go.
    AttachOrDeleteFloatingFurniture(false);
    // Those that sit on or in furniture say so again, now that the room has changed.
    for (const Ref<Character>& character : Character::AllInScene.Copy()) {
      const Ref<Node> parent = character ? character->transform()->Parent() : Ref<Node>();
      if (!parent) continue;
      if (const Ref<ComponentContainer> container = parent->GetComponent<ComponentContainer>())
        character->OnAttachTo(container);
    }
  }
  OnEditModeChanged.Raise(isEditModeActive_);
  if (TouchParserManager::Exists()) TouchParserManager::Instance()->RefreshIgnoreInteractionFlags();
  if (SidewalkController::Instance) SidewalkController::Instance->SetSidewalkState(false);
  if (ResourcePackageHomeDesigner::IsPresent() && ResourcePackageHomeDesigner::DidFinishLoading()) {
    const Ref<ResourcePackageHomeDesigner> sounds = ResourcePackageHomeDesigner::Instance();
    AudioManager::PlayClip(goingActive ? sounds->SFX_EnterEditMode : sounds->SFX_ExitEditMode);
  }
  for (const Ref<HDFurniture>& furniture : furnishingContext_.AllFurnitures.Copy()) {
    if (furniture && furniture->IsActiveAndEnabled()) furniture->TryToAddFlippableScript(FlippableTemplateNames());
  }
}

void HDSceneManager::AttachOrDeleteFloatingFurniture(bool ignoreFurnitureBeingDragged) {
  for (const Ref<HDFurniture>& furniture : furnishingContext_.AllFurnitures.Copy()) {
    if (!furniture || !furniture->MainComponentContainer()) continue;
    if (ignoreFurnitureBeingDragged && furniture->IsBeingDragged()) continue;
    // A loose piece gets one chance to attach by being released where it is; if that fails, it is
    // deleted. With the flag set, a piece still in the finger is left alone.
    if (!furniture->IsAttachedToASurface()) furniture->ForceRelease();
    if (!furniture->IsAttachedToASurface()) furniture->PopDelete();
  }
}

// Returns true to block the touch. Parsers that belong to no furniture or character are let
// through.
bool HDSceneManager::CheckIfShouldPreventInteraction(Ref<TouchInputParser> parser) {
  if (!parser) return false;
  const Ref<ComponentContainer> base = ComponentContainer::GetBaseObjectForTransform(parser->transform());
  if (!base) return false;
  if (const Ref<HDFurniture> furniture = GetHDFurnitureComponent(base->node())) {
    const Ref<Vimo::TagBehaviour> tags = parser->GetComponent<Vimo::TagBehaviour>();
    const bool editTouch =
        parser == furniture->EditModeTouchParser() || (tags && tags->MatchesTagInSet({Tag::EnableTouchInEditMode}));
    // Edit touches work in edit mode and the others in play mode. In play mode an edit touch gives
    // true != false, so it is blocked, while an ordinary touch gives false != false and passes.
    return editTouch != isEditModeActive_;
  }
  if (const Ref<Character> character = base.As<Character>())
    return parser == character->TouchParser && isEditModeActive_;
  return false;
}

Ref<HDFurniture> HDSceneManager::GetHDFurnitureComponent(Ref<Node> object) {
  // Looks at direct children only, and the first furniture found wins.
  for (const Ref<Node>& child : object->Children()) {
    if (const Ref<HDFurniture> furniture = child->GetComponent<HDFurniture>()) return furniture;
  }
  return nullptr;
}

Ref<Component> HDSceneManager::AddFurnitureItem(const KeloTemplateReference& templateReference,
                                                const CatalogCategory* category) {
  // On a 1000 by 800 screen the centre is (400, 280), and the point falls within 80 pixels of it,
  // so repeated taps do not all aim at one spot.
  const Vec2 screen = Vec2(Screen::Width(), Screen::Height()) * kTapPlace + Random::InsideUnitCircle() * kTapScatter;
  // Loose pieces are settled before the new one looks for room; one being dragged is spared.
  AttachOrDeleteFloatingFurniture(true);
  const Vec3 position = Camera::Main()->ScreenToWorld(WithZ(screen));
  return AddItem(templateReference, category, position, true);
}

// Returns the furniture or small item made, or null when the template is missing, nothing usable
// came of it, or the room has no place for it.
Ref<Component> HDSceneManager::AddItem(const KeloTemplateReference& templateReference, const CatalogCategory* category,
                                       Vec3 position, bool attachImmediately) {
  const Ref<Node> original = templateReference.GetTemplate();
  if (!original) {
    Log::Warning("The catalog names a template that the game lacks: {}", templateReference.KeloTemplateGUID);
    return nullptr;
  }
  Ref<Node> made;
  // A combo makes its own copy and ids; a plain template is copied here and given a new id tied to
  // its template.
  if (const Ref<HDComboItem> combo = original->GetComponent<HDComboItem>()) {
    made = combo->InstantiateAndSetNewIDs(position, InstantiatedType::HomeDesignerFurniture);
  } else {
    made = Instantiate(original, position);
    made->Name = original->Name;  // What is saved by its template is made again under its name.
    VimoExtensions::SetNewUniqueID(made, templateReference.KeloTemplateGUID, InstantiatedType::HomeDesignerFurniture);
  }
  if (!made) return nullptr;
  if (const Ref<HDFurniture> furniture = made->GetComponentInChildren<HDFurniture>()) {
    // On refusal the piece has already been deleted, so nothing is tracked or returned.
    if (!AddFurnitureItem(furniture, category, attachImmediately)) return nullptr;
    HomeDesignerTrackingManager::AddedFurniture(category ? *category : CatalogCategory{}, original->Name);
    return furniture;
  }
  const Ref<Item> item = made->GetComponent<Item>();
  if (!item) return nullptr;
  // A small item placed at once is dropped onto what lies below; otherwise it just takes its place
  // in the depth order.
  if (attachImmediately) {
    item->BoxCastDown();
  } else {
    item->DepthSorting.Sort();
  }
  return item;
}

bool HDSceneManager::AddFurnitureItem(Ref<HDFurniture> furniture, const CatalogCategory* /*category*/,
                                      bool attachImmediately) {
  furniture->TryToAddFlippableScript(FlippableTemplateNames());
  // The surfaces must be known before the piece is moved or snapped below.
  furniture->InitSurfaces(furnishingContext_);
  if (attachImmediately) {
    // A piece put in by a tap stands where all of it shows, not over or under those already there: a rug among the
    // rugs, anything else among the pieces of its wall or floor.
    List<Rect> taken;
    for (const Ref<HDFurniture>& other : furnishingContext_.AllFurnitures) {
      if (!other || other == furniture || !other->IsActiveAndEnabled() || !other->IsAttachedToASurface()) continue;
      if (other->SurfaceType() != furniture->SurfaceType() || other->IsCarpet != furniture->IsCarpet) continue;
      Rect drawing = other->GetVudizDrawingRect();
      // Both the position and the size change, so the gap lies on all sides: a drawing from 2 to 5
      // becomes 1.9 to 5.1.
      drawing.x -= kTapGap;
      drawing.y -= kTapGap;
      drawing.width += 2 * kTapGap;
      drawing.height += 2 * kTapGap;
      taken.Add(drawing);
    }
    // Where the open view holds no such place, the piece is not put in at all: standing it elsewhere would hide it
    // under the catalog or put it in front of another piece.
    if (!furniture->MoveClearOf(taken, OpenView())) {
      furniture->Delete();
      if (TrashArea) TrashArea->ShowHouseFullTooltip();
      return false;
    }
    // Snapped after the move, so that it attaches from the clear place.
    furniture->SnapAndAttachToClosestSurface(true, true, kUnlimited, false);
  }
  // Added last, so a refused piece never enters the list. Pieces that are not attached at once
  // skip the search for room and join directly.
  furnishingContext_.AllFurnitures.Add(furniture);
  return true;
}

// The result is in screen pixels. The interface parts are looked up anew on each call, so it
// follows whatever is showing at that moment.
Rect HDSceneManager::OpenView() {
  List<Rect> covers;
  auto cover = [&covers](const Ref<UiRect>& rect) {
    if (const std::optional<Rect> drawn = OnScreen(rect)) covers.Add(*drawn);
  };
  if (const Ref<CatalogItemsView> list = Scenes::Find<CatalogItemsView>()) {
    cover(list->GetComponent<UiRect>());
    cover(list->_hideButton);
  }
  if (const Ref<TopMenuBar> bar = Scenes::Find<TopMenuBar>()) {
    cover(bar->_playButton);
    cover(bar->_editButton);
    cover(bar->_topCategoryPanel);
  }
  return UncoveredPart({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, covers);
}

void HDSceneManager::TrashFurnitureItem(Ref<HDFurniture> furniture) {
  const Ref<ComponentContainer> container = furniture->MainComponentContainer();
  // Must come before the destruction, since it frees characters from the piece and sends a copy of
  // it flying to the trash.
  OnWillTrashItem(container->transform());
  VimoDestroyer::Destroy(container->node());
  furnishingContext_.AllFurnitures.Remove(furniture);
  HomeDesignerTrackingManager::FurnitureDeleted();
}

void HDSceneManager::TrashSmallItem(Ref<Item> item) {
  // The trash area must exist here, as its spot is where the item goes.
  OnWillTrashItem(item->transform());
  item->Trashable.ThrowAway(TrashArea->TrashSpot);
  HomeDesignerTrackingManager::FurnitureDeleted();
}

void HDSceneManager::OnWillTrashItem(Ref<Node> object) {
  // Characters that the object carries must not go with it. They leave its depth sorter, their
  // limbs are reset, and they are lifted to the top edge of the view and marked to fall.
  for (Ref<Character> character : Character::AllInScene) {
    if (!character->IsTopLevelCharacter(object)) continue;
    character->DepthSorting.DetachFromParentDepthSorter();
    character->ResetLimbAnimationsAndItemsInThem();
    CSTransform::SetY(character->transform(), Camera::Main()->ViewportToWorld({1, 1, 0}).y);
    character->FallOnEnableOnce = true;
  }
  TemporaryFlyingObject::ArcCopyToTrash(object, TrashArea->TrashSpot, /*flyTime=*/0.35f, /*heightOffset=*/5);
  Ref<AudioParams> sound = AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Trash);
  // The sound waits 0.3 seconds to come near the end of the 0.35 second flight, and the trash
  // stays open for 0.5, until the copy is in.
  sound->Delay = 0.3f;
  AudioManager::Play(sound);
  TrashArea->KeepItOpenFor(0.5f);
}
