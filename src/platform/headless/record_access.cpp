/*
 * Holds one process-wide pointer, null until install() sets it, and never deletes it.
 */
#include "platform/headless/record_access.hpp"

namespace fb {
namespace {
RecordAccess* gAccess = nullptr;
}

void RecordAccess::install(RecordAccess* access) { gAccess = access; }
RecordAccess* RecordAccess::installed() { return gAccess; }

}  // namespace fb
