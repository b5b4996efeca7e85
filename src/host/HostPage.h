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
    if (ReadsRightToLeft()) MirrorForRightToLeft(page->node());
    return page;
  }

  /// Whether the player's language is written from the right.
  static bool ReadsRightToLeft();
  /// Mirrors the interface below the node from side to side, inactive parts too: what was on the left goes to the
  /// right, texts align to the other side, and switches turn on the other way.
  static void MirrorForRightToLeft(Ref<Node> node);

  void Close();

  /// In every frame, before the game ticks and even while it is suspended.
  virtual void Advance() {}

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
