/*
 * Pairs a list of forms with the pet parts they are applied to. A tap reaches Morph, which picks
 * an entry and passes its index to MorphToForm.
 */
#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/SVGMeshResource.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Pet;
namespace engine {
class ParticleSystem;
}

/// Gives a pet another form, with its own body, face and proportions, at every tap.
class PetMorpher : public Behaviour {
 public:
  struct Form {
    SVGMeshResource::Reference BodySVG;
    Ref<MeshAnimationAsset> FaceAnimation;
    // Each may be left empty; the pet then keeps the area it has.
    Ref<CollisionArea> TouchArea, VudizCollisionArea, ContainerDetectionArea;
    Vec2 MouthLocalPos, SleepBubbleLocalPos, HatSpotLocalPos;
    float AudioPitch = 1;
    Ref<ParticleSystem> MorphParticles;
  };

  List<Form> forms;
  PlayRandomClip morphSound;
  // Found on the pet.
  Ref<::Pet> pet;
  // These may stay null when the pet lacks the part; that step of a change is then skipped.
  Ref<SvgMeshInterface> body;
  Ref<MeshAnimator> face;
  Ref<Node> mouth, sleepBubble, hatSpot;

  void OnEditorValidate() override;
  void Morph();
  void MorphToForm(int index);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void FindParts();
  Routine FindSuitableLocationAgain();
};
