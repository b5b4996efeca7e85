/*
 * Shows one page of the panel at a time and flips its windows. A page turn sets currentPage,
 * possibly out of range, and ends in ToggleBetweenPages, which wraps the index, sets the active
 * flag of the pages and writes the page number.
 */
#include "qa/panel/QAToggler.h"

#include "engine/ui/UiText.h"

DESCRIBE(QAToggler, Behaviour, QATool, ObjectDebugWindow, pages, LogConsole, pageText);
// The object debug window answers the panel's own toggle, which also fills it; two toggles on one node would cancel.
DESCRIBE_METHODS(QAToggler, TurnPage, TurnToPage, TurnBackPage, ToggleConsole, DisableQATool);

namespace {

// A window left unassigned makes its toggle do nothing.
void Flip(Ref<Node> node) {
  if (node) node->SetActive(!node->IsActiveSelf());
}

}  // namespace

void QAToggler::OnFirstFrame() {
  if (pages.Empty()) Log::Info("QA Toggler has no pages attached to the array");
  if (!QATool) {
    Log::Info("No QA Tool prefab was attached, finding and attaching one");
    QATool = Scenes::FindNode("QATool");
  }
  if (!pageText) Log::Info("No Text component was assigned to Page number Text");
  currentPage = 0;
  ToggleBetweenPages();
}

void QAToggler::TurnPage() { TurnToPage(currentPage + 1); }

void QAToggler::TurnToPage(int page) {
  currentPage = page;
  ToggleBetweenPages();
}

void QAToggler::TurnBackPage() { TurnToPage(currentPage - 1); }

void QAToggler::ToggleBetweenPages() {
  if (pages.Empty()) return;
  // An index past either end goes to the opposite end, not to a remainder: with four pages, 4
  // becomes 0 and -1 becomes 3, but 6 becomes 0 as well.
  if (currentPage >= pages.Count()) currentPage = 0;
  if (currentPage < 0) currentPage = pages.Count() - 1;
  for (int i = 0; i < pages.Count(); ++i) {
    if (pages[i]) pages[i]->SetActive(i == currentPage);
  }
  // The index counts from 0 and the label from 1, so page 0 reads "1>".
  if (pageText) pageText->Text = fmt::format("{}>", currentPage + 1);
}

void QAToggler::ToggleConsole() { Flip(LogConsole); }

void QAToggler::ToggleObjectDebugWindow() { Flip(ObjectDebugWindow); }

void QAToggler::DisableQATool() {
  if (QATool) QATool->SetActive(false);
}
