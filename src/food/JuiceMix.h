#pragma once

#include "engine/Engine.h"

class Container;
class Item;

namespace engine {
class ParticleSystem;
}

/// How the juice machine and the blender mix the colours of what goes into them.
namespace JuiceMix {

constexpr float kSwallowDelay = 0.25f;  ///< Seconds until a food that went in is gone.
constexpr float kSplashAfter = 3.75f;   ///< The splash starts when this much of a mix is left.
constexpr float kBlendSpeed = 2;        ///< The inside blends over to a new colour in half a second.
constexpr int kMaxColors = 3;           ///< A mix is the mean of the last few inputs.

struct Result {
  Color juice;      ///< Of full value, and full saturation unless the mix is grey.
  Color secondary;  ///< Its darker companion.
};

/// Adds an opaque input to the colours of the mix: it starts a new mix, or joins the running one.
Result Add(List<Color>& colors, Color input, bool mixing);
/// The colour that the inside particles show first.
Color FirstColor(const engine::ParticleSystem& particles);
/// Shows one frame of the inside blending from one mix over to the next, and counts the frame off the mix's time.
void Blend(Ref<engine::ParticleSystem> inside, Result from, Result to, float& timeLeft, float& progress);
/// Takes a food that went in out of the opening, and away.
Routine DestroyFood(Ref<Item> food, Ref<Container> opening);

}  // namespace JuiceMix
