#pragma once

#include "engine/Engine.h"

/// The base of a behaviour T of which there is one, made at first use and kept across scenes.
template <class T>
class Singleton : public Behaviour {
 public:
  /// Empty for good once the instance has been destroyed.
  static Ref<T> I() {
    if (applicationIsQuitting_) return {};
    if (instance_) return instance_;
    List<Ref<T>> existing = Scenes::FindAll<T>();
    if (existing.Count() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
    }
    if (!existing.Empty()) return instance_ = existing.First();
    Ref<Node> node = Node::Create(fmt::format("(singleton) {}", TypeName<T>()));
    node->KeepAcrossScenes();
    return node->AddComponent<T>([](T& made) { instance_ = &made; });
  }

 protected:
  void OnDestroyed() override {
    applicationIsQuitting_ = true;
    instance_ = nullptr;
  }

 private:
  static inline Ref<T> instance_;
  static inline bool applicationIsQuitting_ = false;
};
