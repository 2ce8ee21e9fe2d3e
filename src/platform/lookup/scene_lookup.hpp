#pragma once
// Small lookups the recipe scenes share: the audio source or particle system on an
// object, an entry of a sprite list. Each throws Missing when its target is absent, so
// the calling operation ends at that point.
#include <vector>

#include "platform/core/asset.hpp"

namespace fb {

class Object;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;

/// The audio source of child i of a sound parent.
AudioSource& soundAt(const Object& sounds, long long i);
ParticleSystem& particlesOf(const Object& object);
SpriteRenderer& spriteOf(const Object& object);
/// Entry i of a sprite list.
const Image& imageAt(const std::vector<Image>& images, long long i);

}  // namespace fb
