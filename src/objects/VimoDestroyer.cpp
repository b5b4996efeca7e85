/*
 * Destroys a node and also removes its save data if it is a saved container. Base containers it
 * carries are detached and destroyed one by one, so that each has its own save data handled.
 */
#include "objects/VimoDestroyer.h"

#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "objects/ComponentContainer.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/VimoSerialization.h"

namespace VimoDestroyer {
namespace {

void TrashSaveData(const ComponentContainer& container) {
  const IDcomponent id = container.MySaveState.MyID;
  if (container.MySaveState.Instantiated) {
    StateDict& here = PlaysetPlugin::CurrentScene()->GetOrPopulateActiveStateDict();
    const bool isFiled = here.Contains(id) ||
                         PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Contains(id) ||
                         VimoSerialization::Instance()->ComponentContainersInPlay.Contains(id);
    // An instantiated container whose ID is in none of these places is trashed through its
    // serialized object, if it has one.
    if (!isFiled) {
      if (container.MySICC()) PlaysetSceneSaveUtils::TrashSICC(container.MySICC(), here, true);
      return;
    }
  }
  // Objects also vanish when scenes load or the application quits, and their saves must outlast
  // that.
  if (LoadingManager::IsLoadingScene || ComponentContainer::ApplicationQuitting || container.DestroyedBySidewalk)
    return;
  PlaysetSceneSaveUtils::TrashID(id, true, false);
}

}  // namespace

void Destroy(Ref<Node> object) {
  if (!object) return;
  if (auto container = object->GetComponent<ComponentContainer>(); container && container->IsSaved()) {
    TrashSaveData(*container);
    for (Ref<ComponentContainer> carried : container->GetSerializableChildCCs()) {
      if (!carried->IsBase() || !carried->transform()->Parent()) continue;
      carried->transform()->SetParent({});
      Destroy(carried->node());
    }
  }
  engine::Destroy(object);
}

}  // namespace VimoDestroyer
