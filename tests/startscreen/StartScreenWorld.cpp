/*
 * Builds the world the start screen tests run in: a desktop host, a screen of chosen size, a
 * camera and, on request, a parental gate or a touchable button made from plain nodes. The
 * constructor prepares the world and the destructor puts the shared input queue and screen back.
 * The other methods act for the player or read results, by typing a year, pressing the back key,
 * reading the shown digits or reading the event log.
 */
#include "tests/startscreen/StartScreenWorld.h"

#include "behaviours/Squash.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/window/Screen.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "host/DesktopHost.h"
#include "kit/reachkit/Facade.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"

namespace {

using Layout = ParentalLockPanel::Layout;

Ref<UiRect> Rect(const std::string& name, Ref<Node> parent, Vec2 position, Vec2 size) {
  Ref<UiRect> rect = Node::Create(name, parent)->AddComponent<UiRect>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

template <class Graphic>
Ref<Graphic> Add(const std::string& name, Ref<Node> parent, Vec2 position = {}, Vec2 size = {200, 40}) {
  return Rect(name, parent, position, size)->node()->template AddComponent<Graphic>();
}

// The landscape and portrait layouts get the same parts and differ just in name and panel size.
// Each has its own digit fields and keys, so a test has to go through SelectedLayout() to reach
// the ones in use.
Layout MakeLayout(const std::string& name, Ref<Node> parent, Vec2 panelSize) {
  Layout layout;
  layout._root = Node::Create(name, parent);
  layout._root->AddComponent<UiRect>();
  layout._canvas = layout._root->AddComponent<Canvas>();
  layout._overlay = Rect("Overlay", layout._root, {}, {4000, 4000});
  // Clear at first, so that a fade in can be measured from 0.
  layout._overlay->node()->AddComponent<UiImage>()->color = Color(0, 0, 0, 0);
  layout._overlay->node()->AddComponent<UiButton>();
  // The 40 here is repeated in the gate test's RestingY, and the two must change together.
  layout._background = Rect("Panel", layout._root, {0, 40}, panelSize);
  const Ref<Node> panel = layout._background->node();
  layout._hi = Add<UiText>("Title", panel, {0, 200});
  layout._instructions = Add<UiText>("Instructions", panel, {0, 160});
  layout._information = Add<UiText>("Information", panel, {0, -200});
  layout._digits._transform = Rect("Digits", panel, {0, 100}, {200, 40});
  for (int i = 0; i < StartScreenWorld::kDigits; ++i) {
    layout._digits._texts.Add(Add<UiText>(fmt::format("Digit{}", i), layout._digits._transform->node()));
  }
  layout._keypad._transform = Rect("Keypad", panel, {}, {300, 300});
  // Ids start at -1, so a key's index is its id plus one: _buttons[3] is the key with id 2.
  for (int id = -1; id <= 9; ++id) {
    layout._keypad._buttons.Add({Add<UiButton>(fmt::format("Key{}", id), layout._keypad._transform->node()),
                                 static_cast<ParentalLockPanel::ButtonId>(id)});
  }
  layout._cancel = {Add<UiButton>("Cancel", panel), ParentalLockPanel::ButtonId::Cancel};
  return layout;
}

}  // namespace

// The host and the screen size come first, so that whatever is built in the scene finds them. The
// data folder is created before the application start, and Events() later reads the log from it.
StartScreenWorld::StartScreenWorld() {
  Host::Install(std::make_unique<DesktopHost>());
  SetScreen(1024, 768);
  Files::Disk().CreateFolder(Files::DataFolder());
  TestWorld::Enter("RidoVarirStart");
  Kelo::ReachKit::Facade::OnApplicationStart();
  camera_ = Make<Camera>("Main Camera");
  camera_->IsMain = true;
  camera_->node()->SetLocalPosition({0, 0, -1000});
  camera_->node()->AddComponent<BehaviourUpdater>();
  Make<ResourcePackageGeneral>("Resources");
}

// Both are static and outlive the test, so a key left in the queue or an odd screen size would
// carry over into the next one.
StartScreenWorld::~StartScreenWorld() {
  InputQueue::Reset();
  Screen::Set({});
}

void StartScreenWorld::SetScreen(int width, int height) { Screen::Set({.Width = width, .Height = height}); }

// Both layouts are made up front, because the panel switches between them when the screen turns.
Ref<ParentalLockPanel> StartScreenWorld::MakeGate() {
  const Ref<Node> gate = Node::Create("ParentalLock");
  gate->AddComponent<SoundSource>();
  const Layout landscape = MakeLayout("Landscape", gate, {600, 460});
  const Layout portrait = MakeLayout("Portrait", gate, {460, 600});
  return gate->AddComponent<ParentalLockPanel>([&](ParentalLockPanel& panel) {
    panel._landscapeLayout = landscape;
    panel._portraitLayout = portrait;
    // Keeps the shake short, yet long enough for a test to catch the panel off its place after
    // three frames.
    panel._shakeDurationSeconds = 0.4f;
  });
}

// Callers add their own behaviour to the node, and some fetch the TouchInputParser from it to
// steer a DragRotator.
Ref<Node> StartScreenWorld::MakeButtonNode(const std::string& name) {
  const Ref<Node> button = Node::Create(name);
  button->AddComponent<CollisionArea>();
  button->AddComponent<TouchInputParser>();
  button->AddComponent<Squash>()->MaxAmount = {0.1f, 0.1f};
  return button;
}

// Presses one key per digit with no padding, so 19 gives 1 and then 9 and leaves the year
// unfinished. The year must not be negative: a minus sign would come out as key -3.
void StartScreenWorld::EnterYear(Ref<ParentalLockPanel> gate, int year) {
  const std::string digits = std::to_string(year);
  for (char digit : digits) gate->OnButtonPressed(digit - '0');
}

// Joins the fields from left to right. A place not yet filled shows as an underscore, so 1 alone
// reads "1___".
std::string StartScreenWorld::ShownDigits(Ref<ParentalLockPanel> gate) {
  std::string shown;
  for (const Ref<UiText>& field : gate->SelectedLayout()._digits._texts) shown += field->Text;
  return shown;
}

// Key down and key up are queued together, and the two frames let the gate take them in before the
// caller checks its state.
void StartScreenWorld::PressBackKey() {
  InputQueue::KeyDown(Key::Escape);
  InputQueue::KeyUp(Key::Escape);
  Frame::Step(2);
}

// Gives an empty string when nothing has been logged, so a test can search the result without
// checking for the file.
std::string StartScreenWorld::Events() {
  const std::filesystem::path file = Files::DataFolder() / "events.log";
  return Files::Disk().Exists(file) ? Files::Read(file) : "";
}
