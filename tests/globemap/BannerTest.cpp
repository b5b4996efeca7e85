/*
 * Checks how a banner behaves beside the button that its surface is attached to. The fixture
 * builds a button that counts its actions, a library with one banner template, a controller that
 * knows the library and a surface view that knows the controller and the button. Requesting the
 * banner by surface name puts a copy under the view, and the tests then scroll the map or tap the
 * banner.
 */
#include "engine/input/InputQueue.h"
#include "engine/scene/Document.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "globemap/HomeButton.h"
#include "online/config/banners/Banner.h"
#include "online/config/banners/BannerLibrary.h"
#include "online/config/banners/BannerSurfaceView.h"
#include "online/config/banners/BannerSystemController.h"
#include "tests/globemap/GlobeMap.h"

namespace {

using namespace Banners;

/// A banner beside a home button of the test's own, over the shipped globe map.
class BannerBesideAButton : public GlobeMap {
 protected:
  BannerBesideAButton() {
    Open(3);
    const Ref<Node> canvas = Make<Canvas>("Banners")->node();
    canvas->AddComponent<UiRect>();
    const Ref<Node> button = Node::Create("Button", canvas);
    const Ref<UiRect> rect = button->AddComponent<UiRect>();
    rect->SetSizeDelta({120, 120});
    rect->SetAnchoredPosition({200, 100});
    home = button->AddComponent<HomeButton>();
    home->ActionDelegate = [this] { ++actions; };

    const Ref<BannerLibrary> library = Assets::Create<BannerLibrary>();
    library->entries.Add({.name = "Look", .banner = Document::BuildTemplate(Data::FromJson(R"({
      "name": "Look", "components": [{"class": "Banners::Banner", "bannerTransform": "Flag", "side": "Left"}],
      "children": [{"name": "Flag", "components": [
        {"class": "UiRect", "SizeDelta": [160, 80]}, {"class": "UiImage"}, {"class": "PointerTrigger"}]}]})"))});
    controller_ = Make<BannerSystemController>("Controller");
    controller_->bannerLibrary = library;
    const Ref<Node> surface = Node::Create("Surface", canvas);
    // The surface stays inactive until its view has its name, controller and attachment point, and
    // only then goes live.
    surface->SetActive(false);
    surface->AddComponent<UiRect>();
    view = surface->AddComponent<BannerSurfaceView>([&](BannerSurfaceView& made) {
      made.surfaceName = "ButtonSurface";
      made.bannerSystemController = controller_;
      made.attachmentPoint = rect;
    });
    surface->SetActive(true);
    Frame::Step();
    controller_->RequestBanner("Look", "buttonsurface");
    Frame::Step();
    banner = view->GetComponentInChildren<Banner>();
  }

  // The template's bannerTransform names its child Flag, so this reads how far the banner is open:
  // 0 is folded, 1 is unfolded.
  float FlagScale() const { return banner->bannerTransform->LocalScale().x; }

  Ref<HomeButton> home;
  Ref<BannerSurfaceView> view;
  Ref<Banner> banner;
  int actions = 0;

 private:
  Ref<BannerSystemController> controller_;
};

TEST_F(BannerBesideAButton, ItFoldsWhileTheMapScrollsAndUnfoldsAtRest) {
  ASSERT_TRUE(banner) << "a surface's name is matched in any case";
  EXPECT_EQ(FlagScale(), 0) << "it starts folded";
  view->ShowBanner();
  Frame::StepSeconds(1);
  EXPECT_NEAR(FlagScale(), 1, 0.01f);

  scroller->ScrollToLocalPosition(-kWidth, 1.5f, true, true);
  Frame::StepSeconds(0.6f);
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_NEAR(FlagScale(), 0, 0.01f);

  Frame::StepSeconds(4);
  // Stops the test if the map is still moving, since the banner is expected back only at rest.
  ASSERT_TRUE(scroller->IsStationary());
  EXPECT_TRUE(banner->IsVisible());
  EXPECT_NEAR(FlagScale(), 1, 0.01f);
}

TEST_F(BannerBesideAButton, ItSitsBesideItsButtonAndATapOnItActsAsTheButton) {
  view->ShowBanner();
  Frame::StepSeconds(1);
  const auto corners = home->node()->GetComponent<UiRect>()->WorldCorners();
  // The template's side is Left, so the banner lies on the button's left edge. Corners 0 and 2 are
  // diagonal, so the mean of their heights is the button's middle.
  EXPECT_NEAR(banner->bannerTransform->Position().x, corners[0].x, 0.001f);
  EXPECT_NEAR(banner->bannerTransform->Position().y, (corners[0].y + corners[2].y) / 2, 0.001f);

  const Vec2 flag = banner->bannerTransform->GetComponent<UiRect>()->LocalToScreen({});
  InputQueue::FingerDown(1, flag);
  Frame::Step(3);
  InputQueue::FingerUp(1);
  Frame::StepSeconds(1);
  // Exactly one: the tap must reach the button's action, and must not count twice.
  EXPECT_EQ(actions, 1);
}

}  // namespace
