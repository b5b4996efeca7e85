#pragma once

#include "engine/Engine.h"

/// Something that the host shows over the whole game, until its button or the back key closes it.
class HostPage : public Behaviour {
 public:
  Ref<Node> Panel;  ///< Pops in, when there is one.

  Event<> OnClosed;

  /// A copy of the template at "Host/<name>", which outlasts scene changes.
  template <class Page>
  static Ref<Page> Open(std::string_view name) {
    const Ref<Page> page = Instantiate(Assets::Load<Page>(fmt::format("Host/{}", name)));
    page->node()->KeepAcrossScenes();
    return page;
  }

  void Close();

  /// In every frame, before the game ticks and even while it is suspended.
  virtual void Advance() {}

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
