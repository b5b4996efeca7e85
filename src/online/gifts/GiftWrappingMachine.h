#pragma once

#include <array>

#include "engine/animation/AnimationCurve.h"
#include "frame/CountedBehaviour.h"
#include "frame/KeloTemplateReference.h"
#include "graphics/GraphicsForward.h"

class AudioParams;
class ComponentContainer;
class Container;
class EffectObject;
class IncreaseDecreaseTapper;
class WrappingSpot;
namespace engine {
class MeshRenderer;
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// The post office's wrapping machine. A pair of arrows picks a kind of paper and three buttons one paper of it; a
/// thing dropped in its window is taken by the robot arms, wrapped after a show of sparkles, and comes out as a
/// present on its table.
class GiftWrappingMachine : public CountedBehaviour {
 public:
  static constexpr int kSlots = 3;

  List<Ref<EffectObject>> wrappingButton1, wrappingButton2, wrappingButton3;  ///< One of each for every category.
  Ref<Node> highlight1, highlight2, highlight3;
  Ref<IncreaseDecreaseTapper> leftRightButtons;     ///< Its frame is the category.
  List<KeloTemplateReference> wrapperTemplates;     ///< Three for each category.
  List<KeloTemplateReference> petWrapperTemplates;  ///< One for each category.
  Ref<WrappingSpot> wrappingSpot;
  Ref<Container> waitingContainer;
  float startWrappingDelay = 1, wrapDuration = 1.5f;  ///< Seconds.
  AnimationCurve scaleButtonCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
  Ref<ParticleSystem> wrappingParticles;
  Ref<MeshAnimator> robotArmsAnimator;  ///< Forwards the arms come down.
  Ref<SoundClip> categoryIconSound, armsDownSound, armsUpSound, wrappingSound;

  Ref<AudioParams> armsDownParams, armsUpParams, wrappingParams;
  int currentTemplateIndex = 0;
  Ref<MeshRenderer> highlightRenderer1, highlightRenderer2, highlightRenderer3;
  Routine activeWrappingRoutine;
  std::array<Routine, 6> scaleRoutines;
  int currentFrame = 0;

  void ChangeCategory(bool animate);
  void OnTappedCategoryButton() { ChangeCategory(true); }
  void SelectWrapping1(bool silently, bool remotely) { SelectWrapping(0, silently, remotely); }
  void SelectWrapping2(bool silently, bool remotely) { SelectWrapping(1, silently, remotely); }
  void SelectWrapping3(bool silently, bool remotely) { SelectWrapping(2, silently, remotely); }
  void UpdateWrappingTemplates();
  void CallWrapWithDelay(Ref<ComponentContainer> content);
  Routine WrapWithDelay(Ref<ComponentContainer> item);
  void RemoveItem(Ref<ComponentContainer> content);
  Routine StopParticlesWithDelay(float delay);
  Routine ScaleButton(Ref<Node> button, float from, float to, float duration, float delay, float pitch);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  int Category() const;
  Ref<EffectObject> Button(int category, int slot) const;
  void SelectWrapping(int slot, bool silently, bool remotely);
  void StopSound(Ref<AudioParams>& request);
  Ref<AudioParams> PlaySound(const Ref<SoundClip>& clip, float delay = 0, float volume = 1, float pitch = 1);
};
