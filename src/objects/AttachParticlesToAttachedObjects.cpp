/*
 * Listens to a surface or a container and gives each arriving object that has a mouth its own copy
 * of the effect. The pairs of mouth and effect are remembered, so that leaving destroys the right
 * copy.
 */
#include "objects/AttachParticlesToAttachedObjects.h"

#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Mouth.h"
#include "puzzles/Pet.h"

DESCRIBE(AttachParticlesToAttachedObjects, Behaviour, Particles, surface, onlyAttachToAirBreathers);

void AttachParticlesToAttachedObjects::OnActivate() {
  if (!surface) surface = GetComponent<VudizSurface>();
  // A surface wins over a container. `OnDeactivate` makes the same choice, so it unsubscribes from
  // the events that were used here.
  if (!surface) container_ = GetComponent<Container>();
  if (!surface && !container_)
    return Log::Error("AttachParticlesToAttachedObjects is lacking a VudizSurface or Container!");
  (surface ? surface->OnAttachPost : container_->DepthSorting.OnAttachPost)
      .Add(this, &AttachParticlesToAttachedObjects::OnAttach);
  (surface ? surface->OnDetachPost : container_->DepthSorting.OnDetachPost)
      .Add(this, &AttachParticlesToAttachedObjects::OnDetach);
}

void AttachParticlesToAttachedObjects::OnDeactivate() {
  if (!surface && !container_) return;
  (surface ? surface->OnAttachPost : container_->DepthSorting.OnAttachPost)
      .Remove(this, &AttachParticlesToAttachedObjects::OnAttach);
  (surface ? surface->OnDetachPost : container_->DepthSorting.OnDetachPost)
      .Remove(this, &AttachParticlesToAttachedObjects::OnDetach);
}

void AttachParticlesToAttachedObjects::OnAttach(Ref<ComponentContainer> attached) {
  const Ref<Mouth> mouth = Mouth::Of(attached);
  if (!mouth) return;
  // A pet that meets both float conditions gets no effect when only air breathers should.
  if (auto pet = attached.As<Pet>(); pet && onlyAttachToAirBreathers && pet->FloatsOnWater && pet->UseFloatBool) return;

  Ref<Node> effect = Instantiate(Particles, mouth->transform()->Position());
  attachedMouths_.Add({mouth, effect});
  for (auto container : effect->GetComponentsInChildren<ComponentContainer>())
    container->MySaveState.Instantiated = true;
  DepthSort& sorter = effect->GetComponent<ComponentContainer>()->DepthSorting;
  sorter.AttachToParentDepthSorter(mouth->transform());
  sorter.SortInHierarchy = DepthSort::SortOrder::Front;
  sorter.CalculateBaseThickness();
  sorter.Sort();
  // Done once the effect hangs below the mouth, so zero means exactly on it. Only x and y are set,
  // which leaves the depth to the sorting above.
  CSTransform::SetLocalXAndY(effect, 0, 0);
}

void AttachParticlesToAttachedObjects::OnDetach(Ref<ComponentContainer> detached) {
  const Ref<Mouth> mouth = Mouth::Of(detached);
  const int index = attachedMouths_.FindIndex([&](const AttachedMouth& entry) { return entry.mouth == mouth; });
  // Objects that `OnAttach` passed over have no entry, and there is nothing to destroy.
  if (index < 0) return;
  Destroy(attachedMouths_[index].effect);
  attachedMouths_.RemoveAt(index);
}
