#include "platform/physics/physics2d.hpp"

namespace fb {

Physics2D& Physics2D::get() {
  static Physics2D s;
  return s;
}

void Physics2D::run(float) {}

}  // namespace fb
