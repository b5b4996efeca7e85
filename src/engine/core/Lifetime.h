#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Object.h"

namespace engine::detail {

/// The engine's hold on the memory of nodes, components and assets.
class Lifetime {
 public:
  /// Makes a T, and marks the objects embedded in it as its parts.
  template <class T, class... Args>
  static T* New(Args&&... args) {
    Site site(sizeof(T));
    T* object = new (site.memory) T(std::forward<Args>(args)...);
    site.memory = nullptr;
    return object;
  }

  /// For parts that live outside their owner's own memory, in a list say.
  static void Adopt(Object& part, Object& owner) { part.whole_ = owner.whole_; }
  static Object& WholeOf(const Object& part) { return *part.whole_; }
  /// The whole being made whose memory holds this address, or null.
  static Object* WholeAround(const void* address);

  /// Marks the object as destroyed, and keeps it readable in the graveyard.
  static void Bury(Object* object);
  /// Frees the longest dead until at most `keep` are left and none has been dead for `longestFrames` or more, sparing
  /// those that a routine still runs on.
  static void TrimGraveyard(size_t keep, uint64_t longestFrames = UINT64_MAX);
  /// Ages the dead by a frame.
  static void CountFrame();
  static size_t GraveyardSize();
  /// The objects that hold a place in the table, destroyed and still readable ones too.
  static size_t ObjectCount();

 private:
  friend class engine::Object;

  /// The memory in which an object is being constructed.
  struct Site {
    explicit Site(size_t size);
    ~Site();

    void* memory;
    size_t size;
    Object* whole = nullptr;
    Site* outer;
  };

  static Site* site_;
};

}  // namespace engine::detail
