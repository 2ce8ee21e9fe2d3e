/*
 * Registers a backend's services through static setters, using its virtual getters.
 */
#include "platform/backend.hpp"

#include "platform/services/adverts.hpp"
#include "platform/services/announcer.hpp"
#include "platform/services/links.hpp"

namespace fb {

void Backend::install(const std::string& saveFolder) {
  Adverts::set(&adverts());
  LinkOpener::set(&links());
  // Already a pointer, since a backend may have none.
  Announcer::set(announcer());
  routePhotos(saveFolder);
}

}  // namespace fb
