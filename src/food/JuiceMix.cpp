/*
 * Works out a juice colour and a darker companion from the colours that go in, and fades the
 * particles over to them. The caller keeps the state between calls: the colour list, the time left
 * and the progress.
 */
#include "food/JuiceMix.h"

#include "behaviours/ColorHSV.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"

namespace JuiceMix {

constexpr float kSecondaryValue = 0.9f;

Result Add(List<Color>& colors, Color input, bool mixing) {
  if (!mixing) {
    colors = {input};
    const ColorHSV hsv(input);
    return {input, Color::FromHsv(hsv.Hue, hsv.Sat, kSecondaryValue)};
  }
  if (colors.Count() >= kMaxColors) colors.RemoveAt(0);
  colors.Add(input);
  Color sum{0, 0, 0, 0};
  for (Color color : colors) sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + color.a};
  const float count = static_cast<float>(colors.Count());
  ColorHSV hsv(Color{sum.r / count, sum.g / count, sum.b / count, sum.a / count});
  // Red (1, 0, 0) and white (1, 1, 1) average to (1, 0.5, 0.5), with a saturation of 0.5; raising
  // it to 1 gives pure red again.
  if (hsv.Sat > 0) hsv.Sat = 1;  // A grey mix stays grey.
  return {Color::FromHsv(hsv.Hue, hsv.Sat, 1), Color::FromHsv(hsv.Hue, hsv.Sat, kSecondaryValue)};
}

Color FirstColor(const engine::ParticleSystem& particles) {
  return particles.ColorOverLife.Empty() ? particles.StartColor.Min : particles.ColorOverLife.First();
}

void Blend(Ref<engine::ParticleSystem> inside, Result from, Result to, float& timeLeft, float& progress) {
  // Progress grows by 2 a second and runs on past 1, so the blend is capped.
  const float blend = std::min(progress, 1.f);
  if (inside) inside->ColorOverLife = {Lerp(from.juice, to.juice, blend), Lerp(from.secondary, to.secondary, blend)};
  timeLeft -= Time::Delta();
  progress += kBlendSpeed * Time::Delta();
}

Routine DestroyFood(Ref<Item> food, Ref<Container> opening) {
  co_await Seconds{kSwallowDelay};
  if (!food) co_return;
  if (opening) opening->RemoveContent(food);
  VimoDestroyer::Destroy(food->transform());
}

}  // namespace JuiceMix
