#include "behaviours/UVMover.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

DESCRIBE(UVMover, Behaviour, Angle, Speed);

constexpr float kWrap = 2;  // Texture widths taken off an offset that has reached 1.

void UVMover::OnCreate() { myRenderer_ = GetComponent<Renderer>(); }

// The offset is shown before it moves, so the first frame shows it unmoved.
void UVMover::Tick() {
  dir_ = DegreeToVector2(Angle);
  myRenderer_->OwnMaterial()->SetTextureOffset(kMainTexture, progress_);
  progress_ += dir_ * Time::Delta() * Speed;
  if (progress_.x >= 1) progress_.x -= kWrap;
  if (progress_.y >= 1) progress_.y -= kWrap;
}
