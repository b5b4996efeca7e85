#include "puzzles/SecretTap.h"

#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"

DESCRIBE(SecretTap, Behaviour, TouchParser, TimesToTap, TimeWindow, PlayParticles, OnParticleDeathAudio);

void SecretTap::OnActivate() {
  if (TouchParser) TouchParser->OnRelease.Add(this, &SecretTap::OnRelease);
}

void SecretTap::OnDeactivate() {
  if (TouchParser) TouchParser->OnRelease.Remove(this, &SecretTap::OnRelease);
}

// Every release counts, wherever the finger went. Once revealed, the count goes on, so that without a limit the
// secret shows once only; with one, a tap after the window starts over, and is not counted itself.
void SecretTap::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  const float now = Time::Now();
  if (timesTapped == 0) timeFirstTap = now;
  ++timesTapped;
  const bool inTime = TimeWindow < 0 || now - timeFirstTap < TimeWindow;
  if (timesTapped == TimesToTap && inTime) return RevealTheSecret();
  if (TimeWindow >= 0 && now - timeFirstTap > TimeWindow) timesTapped = 0;
}

void SecretTap::RevealTheSecret() {
  if (PlayParticles) PlayParticles->Play();
}

void SecretTap::Tick() {
  if (!PlayParticles || !OnParticleDeathAudio.Enabled) return;
  const int alive = PlayParticles->ParticleCount();
  if (alive < prevParticleCount) OnParticleDeathAudio.Play();
  prevParticleCount = alive;
}
