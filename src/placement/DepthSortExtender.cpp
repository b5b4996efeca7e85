/*
 * Gives the sorter of the container on the same node a reference to this extender on creation.
 */
#include "placement/DepthSortExtender.h"

#include "objects/ComponentContainer.h"

DESCRIBE(DepthSortExtender, CountedBehaviour, forceUpdateAttachableBasesOnStart);

void DepthSortExtender::OnCreate() { GetComponent<ComponentContainer>()->DepthSorting.Extender = this; }
