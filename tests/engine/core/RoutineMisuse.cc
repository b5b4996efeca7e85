// Built on its own, once for each kind of routine that must not compile: a routine runs on after its call
// returns, so whatever it refers to must outlive it. Without a case defined, the file shows the sound kinds.

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

using engine::NextFrame;
using engine::Routine;

#if defined(MISUSE_ReferenceParameter)
Routine Greet(const std::string& name) {
  co_await NextFrame();
  (void)name;
}
#elif defined(MISUSE_ViewParameter)
Routine Greet(std::string_view name) {
  co_await NextFrame();
  (void)name;
}
#elif defined(MISUSE_PointerParameter)
Routine Count(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}
#elif defined(MISUSE_CapturingLambda)
void Start() {
  int frames = 3;
  auto wait = [frames]() -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
  };
  (void)wait;
}
#elif defined(MISUSE_MethodOfAPlainClass)
struct Plain {
  Routine Wait() { co_await NextFrame(); }
};
#else
struct Held : engine::Object {
  Routine Wait(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
  }
};
Routine Greet(std::string name) {
  co_await NextFrame();
  (void)name;
}
#endif
