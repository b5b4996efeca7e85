/*
 * Reads a web page by plain text search and shows its title and picture on a card. Open announces
 * the page and starts Fetch, which downloads the HTML, lets Read pick out the first title, image
 * and link, and passes the image on to a WebImage. The link waits in link_ until the picture is
 * released, when it is raised as a navigation event. Close works once, and from then on closed_
 * makes both buttons ignore releases.
 */
#include "online/services/WebViewPage.h"

#include "engine/animation/Tweens.h"
#include "engine/text/TextRenderer.h"
#include "engine/web/WebRequest.h"
#include "kit/reachkit/Controller.h"
#include "online/services/WebImage.h"
#include "placement/TouchInputParser.h"
#include "startscreen/MenuFeedback.h"

DESCRIBE(WebViewPage, Behaviour, title, picture, pictureButton, closeButton);

namespace {

constexpr float kPunch = 0.08f;
constexpr float kPunchTime = 0.3f;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Lowering byte by byte keeps the length, so a position found in the lowered copy also holds in
  // the original page. Element and Attribute rely on this to match tags in either case yet return
  // text with its case kept.
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

/// The text between the tag's opening and its end, or nothing.
std::string Element(std::string_view html, std::string_view lower, std::string_view tag) {
  const size_t open = lower.find(fmt::format("<{}", tag));
  if (open == lower.npos) return {};
  const size_t start = lower.find('>', open);
  const size_t end = lower.find(fmt::format("</{}", tag), start);
  if (start == lower.npos || end == lower.npos) return {};
  // For "<title>Hi</title>" the '>' is at 6 and the closing tag at 9, so two characters are taken
  // from 7.
  return std::string(html.substr(start + 1, end - start - 1));
}

/// The quoted value of an attribute of the first such tag, or nothing.
std::string Attribute(std::string_view html, std::string_view lower, std::string_view tag, std::string_view name) {
  // The space after the name keeps a search for "a" from stopping at "<article".
  const size_t open = lower.find(fmt::format("<{} ", tag));
  if (open == lower.npos) return {};
  const size_t close = lower.find('>', open);
  const size_t at = lower.find(fmt::format("{}=\"", name), open);
  // An attribute found beyond the tag's '>' belongs to something later in the page and is not
  // borrowed.
  if (at == lower.npos || at > close) return {};
  // Skips the name, the equals sign and the quote: in '<img src="a.png">' the name is at 5, so the
  // value starts at 10.
  const size_t start = at + name.size() + 2;
  const size_t end = lower.find('"', start);
  return end == lower.npos ? "" : std::string(html.substr(start, end - start));
}

/// "scheme://host[:port]" of an address, or nothing.
std::string_view Origin(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme == address.npos) return {};
  return address.substr(0, address.find('/', scheme + 3));
}

std::string Absolute(std::string_view reference, std::string_view page) {
  if (reference.starts_with("http://") || reference.starts_with("https://")) return std::string(reference);
  if (reference.starts_with('/') && !reference.starts_with("//") && !Origin(page).empty())
    return fmt::format("{}{}", Origin(page), reference);
  // References relative to the page's folder, such as "a.png", and those starting with "//" are
  // not resolved and give nothing.
  return {};
}

std::string Trimmed(std::string text, size_t most) {
  // Line breaks and tabs are removed, not turned into spaces, so words parted only by a line break
  // run together.
  std::erase_if(text, [](unsigned char letter) { return letter < ' '; });
  const size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.size() > most) text.resize(most);
  return text;
}

}  // namespace

WebViewPage::Page WebViewPage::Read(std::string_view html, std::string_view address) {
  const std::string lower = Lower(html);
  Page page;
  // Markup in the title is shown as it stands, not read as the text's own tags.
  page.title = Trimmed(Element(html, lower, "title"), kMaxTitle);
  std::erase_if(page.title, [](char letter) { return letter == '<' || letter == '>'; });
  page.picture = Absolute(Attribute(html, lower, "img", "src"), address);
  // The only links a page can follow from here are its messages to the game.
  const std::string link = Attribute(html, lower, "a", "href");
  // An ordinary web address is dropped here, and a release on the picture then gives its sound and
  // punch but no navigation.
  if (link.starts_with("nollinews://") || link == "appjump" || link == "none") page.link = link;
  return page;
}

void WebViewPage::OnActivate() {
  if (pictureButton) pictureButton->OnRelease.Add(this, &WebViewPage::OnPictureReleased);
  if (closeButton) closeButton->OnRelease.Add(this, &WebViewPage::OnCloseReleased);
}

void WebViewPage::OnDeactivate() {
  if (pictureButton) pictureButton->OnRelease.Remove(this, &WebViewPage::OnPictureReleased);
  if (closeButton) closeButton->OnRelease.Remove(this, &WebViewPage::OnCloseReleased);
}

void WebViewPage::Open(std::string url) {
  // The event is raised before the download and does not depend on it, so it also comes for an
  // empty address or a page that fails.
  if (const Ref<Kelo::ReachKit::Controller> controller = Kelo::ReachKit::Controller::Instance())
    controller->OnWebViewDidAppear.Raise();
  StartRoutine(Fetch(std::move(url)));
}

Routine WebViewPage::Fetch(std::string url) {
  // Cleared first so that no earlier text stands on the card while the page is on its way or if it
  // fails.
  if (title) title->Text.clear();
  if (url.empty()) co_return;  // Nothing was chosen to be shown.
  const WebRequest request = WebRequest::Get(url, {.Timeout = kTimeout, .MaxBytes = kMaxBytes});
  co_await request;
  if (!request.Error().empty()) {
    Log::Warning("The page {} could not be read: {}", url, request.Error());
    co_return;
  }
  const Page page = Read(request.Body(), url);
  if (title) title->Text = page.title;
  link_ = page.link;
  if (picture && !page.picture.empty()) {
    picture->SetURL(page.picture);
    // Not awaited: the picture loads in a routine of its own, after SetURL has given it the
    // address.
    picture->Load();
  }
}

void WebViewPage::Close() {
  // The exchange sets the flag and tells its old value in one step, so a second call neither stops
  // routines nor raises the event again.
  if (std::exchange(closed_, true)) return;
  StopAllRoutines();
  if (const Ref<Kelo::ReachKit::Controller> controller = Kelo::ReachKit::Controller::Instance())
    controller->OnWebViewDidDisappear.Raise();
}

void WebViewPage::OnPictureReleased(const VTouch& /*touch*/, bool inside) {
  if (!inside || closed_) return;
  MenuFeedback::PlayButtonClip();
  Tweens::PunchScale(pictureButton->node(), Vec3(kPunch, kPunch, 0), kPunchTime);
  if (link_.empty()) return;
  if (const Ref<Kelo::ReachKit::Controller> controller = Kelo::ReachKit::Controller::Instance())
    controller->OnWebNavigation.Raise(link_);
}

void WebViewPage::OnCloseReleased(const VTouch& /*touch*/, bool inside) {
  if (!inside || closed_) return;
  MenuFeedback::PlayButtonClip();
  Tweens::PunchScale(closeButton->node(), Vec3(kPunch, kPunch, 0), kPunchTime);
  Close();
}
