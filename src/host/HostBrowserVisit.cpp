/*
 * Follows a browser visit with a node of its own, whose routine posts the end message once the
 * game has the focus again and then destroys the node.
 */
#include "host/HostBrowserVisit.h"

#include "host/HostMessages.h"

DESCRIBE(HostBrowserVisit, Behaviour);

constexpr float kBrowserStartTime = 2;  ///< Seconds that the browser gets to take the focus.

void HostBrowserVisit::Begin(std::string endMessage) {
  const Ref<HostBrowserVisit> visit = Node::Create("BrowserVisit")->AddComponent<HostBrowserVisit>();
  visit->node()->KeepAcrossScenes();
  visit->StartRoutine(visit->AwaitReturn(std::move(endMessage)));
}

Routine HostBrowserVisit::AwaitReturn(std::string endMessage) {
  // `focused_` starts as true and the browser needs a moment to take the focus, so testing it at
  // once would end the visit too early.
  co_await RealSeconds(kBrowserStartTime);
  while (!focused_) co_await NextFrame();
  HostMessages::Post(endMessage);
  Destroy(node());
}
