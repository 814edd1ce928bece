#pragma once

#include "engine/render/ParticleEmitter.h"

namespace gorvo {

// Copies what authored particle records share (weather effects, pickup effects: the field names
// are the emitter's) onto an emitter. Rate, bursts, duration and looping stay with the caller.
template <typename Settings>
void ApplyEmitterSettings(const Settings& s, engine::ParticleEmitter& emitter) {
  emitter.lifetimeMin = s.lifetimeMin;
  emitter.lifetimeMax = s.lifetimeMax;
  emitter.speedMin = s.speedMin;
  emitter.speedMax = s.speedMax;
  emitter.sizeMin = s.sizeMin;
  emitter.sizeMax = s.sizeMax;
  emitter.endSizeFactor = s.endSizeFactor;
  emitter.direction = s.direction;
  emitter.spread = s.spread;
  emitter.radius = s.radius;
  emitter.startColor = s.startColor;
  emitter.endColor = s.endColor;
  emitter.gravity = s.gravity;
  emitter.sprite = s.sprite;
  emitter.SetSortingLayer(s.sortingLayer);
  emitter.SetSortingOrder(s.sortingOrder);
}

}  // namespace gorvo
