#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Pointers.h"

namespace engine {
class UiText;
}

/// A value of remote configuration, with its key and type. A click on a yes-or-no value fakes the other one.
class QARemoteConfigRow : public Behaviour, public IPointerPressHandler {
 public:
  Ref<engine::UiText> keyTextLabel, valueTextLabel, typeTextLabel;
  std::string key;
  Data value;

  void Init(const std::string& key, const Data& value);
  void OnPointerClick(const PointerEvent& event) override;
};
