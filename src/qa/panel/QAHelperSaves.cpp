/*
 * Moves the game's active save files to and from an HTTP save server and runs the panel page that
 * controls this. An upload packs the files as Base64 into one JSON object, and a download unpacks
 * such an object over the local saves. The network work runs in routines that suspend at co_await
 * and share one server address, which BuildSavePage fills in and which therefore has to run before
 * the first request. Loading the list rebuilds the page, and a details row keeps its JSON entry so
 * that the info panel needs no further request.
 */
#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Base64.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "engine/web/WebRequest.h"
#include "frame/PlaysetApp.h"
#include "frame/PlaysetPlugin.h"
#include "frame/Tools.h"
#include "frame/WaitForScene.h"
#include "host/ServiceSettings.h"
#include "kit/reachkit/Facade.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/CachedFileStreamPool.h"
#include "persistence/FilePaths.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"
#include "qa/panel/QAButton.h"
#include "qa/panel/QAHelper.h"
#include "qa/panel/QAInputField.h"
#include "qa/panel/QAToolSaveStateListItem.h"

namespace {

constexpr const char* kSaves = "/saves";
constexpr float kSceneSettleTimeout = 3;  ///< Seconds.
const Color kIncompatibleGrey{0.5f, 0.5f, 0.5f};

/// Both kinds of save file travel: the JSON states that the game writes, and the legacy ones that it reads.
bool IsSaveFile(std::string_view name) { return name.find(".dat") != name.npos || name.ends_with(".dqxs"); }

/// The id as the list shows it: a text keeps its quotes.
std::string JsonOf(const Data* value) { return value ? value->ToJson() : "null"; }

// Gives a text without its quotes and any other value as JSON, so an id of 7 and an id of "7" both
// end up as 7 in a URL. An absent or null value becomes an empty text.
std::string TextOf(const Data* value) {
  if (!value || value->IsNull()) return "";
  return value->IsText() ? value->AsText() : value->ToJson();
}

std::string LocalHost(std::string_view host) {
  return fmt::format("http://{}:{}", host, ServiceSettings::Current().QASaveServerPort);
}

}  // namespace

// LoadList calls this again after it has emptied the scroll view, so whatever must outlive a
// refresh is set up behind a guard: the addresses and the title field. The labels and buttons are
// made anew each time.
void QAHelper::BuildSavePage() {
  // Filled in on the first call only; otherwise a refresh would undo the address that the tester
  // switched to.
  if (LocalAddressURL.empty()) {
    const std::string& named = ServiceSettings::Current().QASaveServer;
    LocalAddressURL = named.empty() ? LocalHost("127.0.0.1") : named;
    VimoAddressURL = LocalHost("localhost");
    VIMO_SAVE_SERVER_ADDRESS = LocalAddressURL;
  }
  // The addresses are set before this exit, so requests have a target even when the page node is
  // missing.
  const Ref<Node> page = SaveListScrollViewTransform;
  if (!page) return;
  MakeText("Save & Load savefiles", page);
  const Ref<QAButton> address = MakeButton("Save URL: " + VIMO_SAVE_SERVER_ADDRESS, {}, page, Cyan);
  if (address && address->Button) {
    // Added after the button exists, because the handler rewrites the label of the very button it
    // belongs to.
    address->Button->OnClick.Add([this, address] {
      SwitchSaveServerAddress();
      if (address && address->Text) address->Text->Text = "Save URL: " + VIMO_SAVE_SERVER_ADDRESS;
    });
  }
  MakeButton("Save states", [this] { SaveToServer(); }, page, Cyan);
  MakeButton("Refresh list", [this] { LoadListOfSavesFromServer(); }, page, Cyan);
  // Clearing the server would take every tester's saves at one tap, so the button does nothing.
  MakeButton("Clear save files", {}, page, Red);
  // The field hangs under SaveListViewTransform and not under the page that LoadList clears, and
  // it is made once, so a typed title survives a refresh.
  if (!SaveTitleInputField && QAInputFieldTemplate && SaveListViewTransform) {
    const Ref<Node> field = Instantiate(QAInputFieldTemplate->node(), SaveListViewTransform);
    field->Name = "SaveTitle";
    field->SetActive(true);
    SaveTitleInputField = field->GetComponent<QAInputField>();
    if (SaveTitleInputField->Text) SaveTitleInputField->Text->Text = "Input Save Title";
  }
}

// Any address other than LocalAddressURL switches back to LocalAddressURL. The list on screen is
// not reloaded here.
void QAHelper::SwitchSaveServerAddress() {
  VIMO_SAVE_SERVER_ADDRESS = VIMO_SAVE_SERVER_ADDRESS == LocalAddressURL ? VimoAddressURL : LocalAddressURL;
}

void QAHelper::SaveToServer() { StartRoutine(UploadSaves()); }

// Drops the call while a list is still on its way. Two routines at once would each append their
// rows after the clearing, and the saves would show twice.
void QAHelper::LoadListOfSavesFromServer() {
  if (isLoadingSaves) return;
  StartRoutine(LoadList());
}

void QAHelper::LoadSaveId(const std::string& id) { StartRoutine(DownloadSave(id)); }

void QAHelper::RemoveFromServer() { StartRoutine(RemoveSave(CurrentSelectedSaveStateId)); }

Routine QAHelper::UploadSaves() {
  const std::filesystem::path folder = FilePaths::BasePathForActiveStates();
  if (!Files::Disk().FolderExists(folder)) {
    Log::Info("Active State folder hasn't been created yet since you haven't entered a scene yet");
    co_return;
  }
  // Comes before the files are gathered, so that whatever it writes is part of the upload.
  if (VimoSerialization::IsLoaded) VimoSerialization::Instance()->SaveVudiz(true);

  const std::string title =
      SaveTitleInputField && SaveTitleInputField->InputField ? SaveTitleInputField->InputField->Text : std::string();
  // The description shares one map with the files. None of these keys passes IsSaveFile, which is
  // how SaveFilesOf tells them from files later.
  Data body = Data::Map{{"apptitle", PlaysetPlugin::GetCurrentApp()->ShortTitle()},
                        {"partOfTestSuite", false},
                        {"binaryVersionNumber", kSaveVersion},
                        {"versionNumber", Tools::CommitID()},
                        {"title", title.empty() ? std::string("Unnamed Save") : title}};
  int files = 0;
  for (const std::filesystem::path& file : FilePaths::GetAllActiveStatePaths()) {
    if (!IsSaveFile(file.string()) || !Files::Disk().Exists(file)) continue;
    // The pool lets go of its stream first, so that the file is not read while the pool still
    // holds it open.
    VimoSerialization::FilePool().Close(file);
    const std::string bytes = Files::Read(file);
    // JSON cannot carry raw bytes, hence the Base64: the bytes "abc" travel as "YWJj". The key is
    // the bare file name without its folder, so names have to differ across folders.
    body.Set(file.filename().string(), Base64::Encode(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    ++files;
  }
  // Without this exit a save holding nothing but its description would reach the server, and
  // DownloadSave would later refuse it.
  if (files == 0) {
    Log::Error("There is no saved state to send to the save server");
    co_return;
  }

  const std::string url = VIMO_SAVE_SERVER_ADDRESS + kSaves;
  WebRequest request = WebRequest::Post(url, body.ToJson(), {.Headers = {{"content-type", "application/json"}}});
  co_await request;
  Log::Info("{}", url);
  if (request.Error().empty()) {
    Log::Info("Successfully saved to server");
  } else {
    Log::Error("{}", request.Error());
  }
  // Runs after a failed upload too; the list then shows what the server holds.
  LoadListOfSavesFromServer();
}

Routine QAHelper::LoadList() {
  // Set before the first suspension, so that a second call finds it. Each way out of the routine
  // has to clear it, or the list could not be refreshed again.
  isLoadingSaves = true;
  DestroyAllChildrenIn(SaveListScrollViewTransform);
  // Has to follow the clearing, which removes the page's own buttons as well, and to precede the
  // next line, because the first call sets the address. The buttons are thus usable while the
  // request runs and after it fails.
  BuildSavePage();
  const std::string url = VIMO_SAVE_SERVER_ADDRESS + kSaves;
  WebRequest request = WebRequest::Get(url);
  Log::Info("Loading from {}", url);
  co_await request;
  if (!request.Error().empty()) {
    Log::Error("{}", request.Error());
    isLoadingSaves = false;
    co_return;
  }
  Log::Info("Successfully loaded list of save files from server");
  try {
    const Data list = Data::FromJson(request.Body());
    for (const Data& entry : list.AsArray()) {
      // A copy of its own for the click handler, since the parsed list is gone when the routine
      // ends.
      const std::string id = TextOf(entry.Find("id"));
      // With title Park, the text id a1 and version 3, the label's lines read: Park, then ID:
      // "a1", then Save version: 3.
      const std::string label = fmt::format("{}\nID: {}\nSave version: {}", TextOf(entry.Find("title")),
                                            JsonOf(entry.Find("id")), JsonOf(entry.Find("binaryVersionNumber")));
      const Ref<QAButton> button =
          MakeButton(label, [this, id] { LoadSaveId(id); }, SaveListScrollViewTransform, Green);
      if (button) button->node()->Name = "Save " + id;
    }
    // Below the saves that load at a tap, the same saves once more, each opening its details: whether it suits this
    // build, and its removal from the server.
    if (!list.AsArray().empty()) {
      MakeText("Details", SaveListScrollViewTransform);
      CreateButtons(list);
    }
  } catch (const std::exception& error) {
    // Buttons made before the unreadable entry stay, and control still reaches the line that
    // clears isLoadingSaves.
    Log::Error("The save server's list cannot be read: {}", error.what());
  }
  isLoadingSaves = false;
}

// Returns the files of a downloaded save, decoded, or throws. One bad file spoils the whole
// result, which lets DownloadSave decide before it deletes anything. Keys that name no save file,
// such as the title, are passed over.
List<std::pair<std::string, std::string>> QAHelper::SaveFilesOf(const std::string& answer) {
  const Data save = Data::FromJson(answer);
  if (!save.IsMap()) throw FormatError("the save server's answer is no JSON object");
  List<std::pair<std::string, std::string>> files;
  for (const auto& [key, value] : save.AsMap()) {
    if (!IsSaveFile(key)) continue;
    // A name that leads into folders places nothing outside the folder of active states.
    const std::string name = std::filesystem::path(key).filename().string();
    // The bare name is tested again, because a folder can satisfy the first test: "x.dat/readme"
    // passes there, but its file name "readme" does not.
    if (name.empty() || name == "." || name == ".." || !IsSaveFile(name)) continue;
    if (!value.IsText()) throw FormatError(fmt::format("the save server's file {} is no text", key));
    const std::vector<uint8_t> bytes = Base64::Decode(value.AsText());
    // The key keeps its folders here, so whoever writes the file has to cut it down to the file
    // name, as DownloadSave does.
    files.Add({key, std::string(bytes.begin(), bytes.end())});
  }
  return files;
}

// Takes the id by value: the routine outlives the call, and the button whose handler holds the
// original may be destroyed by a refresh meanwhile.
Routine QAHelper::DownloadSave(std::string id) {
  const std::string url = VIMO_SAVE_SERVER_ADDRESS + kSaves + "/" + id;
  WebRequest request = WebRequest::Get(url);
  Log::Info("{}", url);
  co_await request;
  if (!request.Error().empty()) {
    Log::Error("{}", request.Error());
    co_return;
  }
  Log::Info("Successfully loaded selected save file from server");
  // The answer is read whole before anything local goes: a damaged or empty one leaves the saves as they are.
  List<std::pair<std::string, std::string>> files;
  try {
    files = SaveFilesOf(request.Body());
  } catch (const std::exception& error) {
    Log::Error("The save {} cannot be read, and the local saves stay: {}", id, error.what());
    co_return;
  }
  if (files.Empty()) {
    Log::Error("The save {} holds no save file, and the local saves stay", id);
    co_return;
  }
  // Has to come before the writing loop, since it deletes local state and would otherwise take the
  // new files with it.
  ResetAllSaveFiles();
  const std::filesystem::path folder = FilePaths::BasePathForActiveStates();
  for (const auto& [key, bytes] : files) {
    // Keys "a/x.dat" and "b/x.dat" both lead to x.dat in the active folder, where the later one
    // replaces the earlier.
    const std::filesystem::path target = folder / std::filesystem::path(key).filename();
    CreateDirectoryIfMissing(target);
    Files::Disk().Remove(target);
    Files::Write(target, bytes);
    Log::Info("Found file dat named: {} and created file to: {}", key, target.string());
  }
  co_await WaitForScene(kSceneSettleTimeout);
}

// Works on a copy of the id, because hiding the panel at the end clears
// CurrentSelectedSaveStateId. After a failed request the panel and the selection stay, so the
// removal can be tried again.
Routine QAHelper::RemoveSave(std::string id) {
  Log::Info("Remove: {}", id);
  WebRequest request = WebRequest::Get(VIMO_SAVE_SERVER_ADDRESS + kSaves + "/remove/" + id);
  co_await request;
  if (!request.Error().empty()) {
    Log::Error("{}", request.Error());
    co_return;
  }
  Log::Info("Successfully removed selected save file from server");
  LoadListOfSavesFromServer();
  HideSaveStateInfoPanel();
}

// Avatar and gift states are deleted first and loaded second, so that the managers take up the
// emptied state. The other way round they would keep the old data in memory.
void QAHelper::ResetAllSaveFiles() {
  StateIO::DeleteAvatarState();
  AvatarSerializationManager::GetSharedInstance().Load();
  StateIO::DeleteGiftState();
  GiftSerializationManager::LoadSaveData();
  PlaysetPlugin::DestroyVudizData(true);
  if (VimoSerialization::Instance()) VimoSerialization::Instance()->ResetData();
  GiftServiceManager::ClearUnlockableGifts();
}

// Adds one details row per entry below the load buttons. Without a template, or when the data is
// no array, it adds nothing.
void QAHelper::CreateButtons(const Data& list) {
  if (!SaveStateListItemTemplate || !list.IsArray()) return;
  for (const Data& entry : list.AsArray()) {
    const Ref<Node> copy = Instantiate(SaveStateListItemTemplate->node(), SaveListScrollViewTransform);
    copy->SetActive(true);
    const Ref<QAToolSaveStateListItem> row = copy->GetComponent<QAToolSaveStateListItem>();
    row->json = entry;
    row->Id = TextOf(entry.Find("id"));
    copy->Name = "Details " + row->Id;
    if (row->Title) row->Title->Text = TextOf(entry.Find("title"));
    Log::Info("Creating button for ID: {}", TextOf(entry.Find("id")));
    if (row->Button) {
      row->Button->OnClick.Add([this, row] {
        if (row) ViewSaveStateItemInPanel(row);
      });
    }
  }
}

// Fills the info panel from the entry stored in the row and makes that save the selected one,
// which RemoveFromServer acts on.
void QAHelper::ViewSaveStateItemInPanel(Ref<QAToolSaveStateListItem> row) {
  if (SaveStateInfoPanel) SaveStateInfoPanel->SetActive(true);
  const Data& entry = row->json;
  CurrentSelectedSaveStateId = TextOf(entry.Find("id"));
  // Each line of the panel is optional; a missing one is skipped.
  const auto show = [](Ref<UiText> line, std::string text) {
    if (line) line->Text = std::move(text);
  };
  show(SaveStateInfoPanel_Title, TextOf(entry.Find("title")));
  if (const Data* ts = entry.Find("ts"); ts && ts->IsNumber()) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The server's ts counts milliseconds and the conversion takes seconds: 1700000000000 becomes
    // 1700000000.
    const DateTime local = Tools::UnixTimeStampToLocalDateTime(ts->AsNumber() / 1000);
    // Months count from 1 and the table from 0. Day 3 of month 2 at 9:05:07 reads "09:05:07, 3
    // Feb".
    show(SaveStateInfoPanel_Timestamp, fmt::format("{:02}:{:02}:{:02}, {} {}", local.hour, local.minute, local.second,
                                                   local.day, kMonths.at(local.month - 1)));
  }
  show(SaveStateInfoPanel_AppTitle, TextOf(entry.Find("apptitle")));
  std::string apps;
  if (const Data* list = entry.Find("apps"); list && list->IsArray()) {
    for (const Data& app : list->AsArray()) {
      if (!app.IsMap()) continue;
      apps += (apps.empty() ? "" : ", ") + TextOf(app.Find("title"));
    }
  }
  show(SaveStateInfoPanel_AppsInSync, "Apps In-Sync:\n" + apps);
  const std::string build = TextOf(entry.Find("buildversion"));
  // Compatible means exactly equal texts; there is no ordering of older and newer builds.
  const bool compatible = build == BuildVersion();
  show(SaveStateInfoPanel_Status,
       compatible ? std::string() : fmt::format("Warning! NOT compatible. (\"{}\" != \"{}\")", build, BuildVersion()));
  if (const Ref<UiButton> load = SaveStateInfoPanel_LoadButton) {
    load->SetUntintedColor(compatible ? CompatibleLoadButtonColor : kIncompatibleGrey);
    load->SetInteractable(compatible);
  }
}

void QAHelper::HideSaveStateInfoPanel() {
  if (SaveStateInfoPanel) SaveStateInfoPanel->SetActive(false);
  CurrentSelectedSaveStateId.clear();
}

// Yields an empty text when the entry is missing or is held as something other than a string.
std::string QAHelper::BuildVersion() {
  const auto& info = Kelo::ReachKit::Facade::DeviceInfo();
  const auto* found = info.Find("BundleVersionCode");
  if (!found) return "";
  const auto* text = std::get_if<std::string>(found);
  return text ? *text : "";
}

// Takes the path of a file, not of a folder, and makes sure of the folder around it.
void QAHelper::CreateDirectoryIfMissing(const std::filesystem::path& file) {
  if (!Files::Disk().FolderExists(file.parent_path())) Files::Disk().CreateFolder(file.parent_path());
}
