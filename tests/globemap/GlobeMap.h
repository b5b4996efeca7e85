#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "globemap/District.h"
#include "globemap/DistrictHub.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapScroller.h"
#include "placement/VTouch.h"
#include "tests/support/Support.h"

/// The shipped globe map scene, on a hub of districts of the test's own: "District 0", "District 1" and so on, each
/// made of the shipped city district's template without its buildings.
class GlobeMap : public testing::Test {
 protected:
  static constexpr float kWidth = GlobeMapDistrictManager::DISTRICT_WIDTH;

  /// The districts of `newcomers` are not there from the start.
  void Open(int count, const std::function<void(District&)>& configure = {}, const List<int>& newcomers = {}) {
    const Ref<District> city = Assets::Load<District>("Data/Vudiz/Districts/ZavedadudaCity");
    hub = Assets::Create<DistrictHub>();
    for (int i = 0; i < count; i++) {
      const Ref<District> district = Assets::Create<District>();
      district->Name = fmt::format("District {}", i);
      district->DistrictTemplateReference = city->DistrictTemplateReference;
      if (configure) configure(*district);
      hub->Districts.Add(district);
      if (!newcomers.Contains(i)) hub->StartDistricts.Add(district);
    }
    Assets::Register(DistrictHub::RESOURCE_PATH, hub);
    Scenes::Load("GlobeMap");
    Frame::Step(2);
    controller = GlobeMapController::GetInstance();
    manager = controller->DistrictManager;
    scroller = controller->Scroller;
  }

  /// Puts the strip at a looped district index at once.
  void JumpTo(float loopedIndex) const {
    scroller->ScrollToLocalPosition(loopedIndex * kWidth, 0, false, false);
    Frame::Step();
  }

  float Looped() const { return manager->GetInterpolatedLoopedDistrictIndex(); }

  /// A finger at a point of the world, as the touch parser hands it on.
  static VTouch Finger(int id, float worldX, TouchPhase phase = TouchPhase::Moved) {
    VTouch touch;
    touch.TouchId = id;
    touch.Phase = phase;
    touch.Position = Camera::Main()->WorldToScreen({worldX, 0, 0});
    touch.Position.z = 0;
    return touch;
  }

  Ref<DistrictHub> hub;
  Ref<GlobeMapController> controller;
  Ref<GlobeMapDistrictManager> manager;
  Ref<GlobeMapScroller> scroller;
};
