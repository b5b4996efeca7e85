/*
 * Activates an OnExitCharacterCreatorBehaviour under three combinations of previous scene and
 * change flag, and checks that the main camera jumps to cameraPosX only when the player comes from
 * the creator and has changed something. Both inputs are static, so they are set before the node
 * is activated and cleared after the last case.
 */
#include "creator/AvatarInterfaceManager.h"
#include "engine/render/Camera.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/OnExitCharacterCreatorBehaviour.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(OnExitCharacterCreatorBehaviourTest, OnlyAReturnFromTheCreatorWithChangesMovesTheCamera) {
  struct Case {
    bool changed;
    const char* previousScene;
    bool moves;
  };
  for (const Case& c : {Case{true, PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE, true},
                        Case{false, PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE, false},
                        Case{true, PlaysetPlugin::GLOBAL_MAP, false}}) {
    TestWorld world;
    TestWorld::Enter("GlobeMap");
    const Ref<Camera> camera = Make<Camera>("Main Camera");
    camera->IsMain = true;
    AvatarInterfaceManager::HasMadeChangesToCharacters = c.changed;
    // Each of the two failing cases breaks just one condition, which shows that neither is enough
    // alone.
    LoadingManager::PreviousSceneName = c.previousScene;
    const Ref<Node> welcome = Node::Create("Welcome");
    welcome->SetActive(false);
    welcome->AddComponent<OnExitCharacterCreatorBehaviour>()->cameraPosX = 12;
    welcome->SetActive(true);
    Frame::Step(2);
    EXPECT_EQ(camera->transform()->Position().x, c.moves ? 12 : 0) << c.changed << " " << c.previousScene;
  }
  // Left as they are, these values would carry over into later tests in the same process.
  AvatarInterfaceManager::HasMadeChangesToCharacters = false;
  LoadingManager::PreviousSceneName.clear();
}

}  // namespace
