/*
 * Fetches components and list entries by reference, leaving require and requireIndex to throw when
 * there is nothing to return.
 */
#include "platform/lookup/scene_lookup.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

AudioSource& soundAt(const Object& sounds, long long i) {
  return sounds.child(i).require<AudioSource>();
}

ParticleSystem& particlesOf(const Object& object) {
  return object.require<ParticleSystem>();
}

SpriteRenderer& spriteOf(const Object& object) {
  return object.require<SpriteRenderer>();
}

const Image& imageAt(const std::vector<Image>& images, long long i) {
  // Must precede the cast, which would turn an i of -1 into a huge index.
  requireIndex(i, images.size(), "sprite list");
  return images[static_cast<size_t>(i)];
}

}  // namespace fb
