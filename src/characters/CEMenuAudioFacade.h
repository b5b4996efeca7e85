#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "presentation/sound/AudioParameters.h"

/// The sounds of the expression menu.
class CEMenuAudioFacade : public Behaviour {
 public:
  struct ApplyParameters {
    CharacterExpression Expression = CharacterExpression::Neutral;
    AudioParameters Params;
  };

  AudioParameters BeginDrag, DragOut, Open, Close, Invalid;
  AudioParameters ApplyGeneral;  ///< For expressions that have no sound of their own.
  List<ApplyParameters> ApplyParams;

  void Apply(CharacterExpression expression) const;
};
