// Store files: any text parses to values or is refused with a reason; a text that parses
// holds only storable keys, and writing those values back gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/services/store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, int32_t, std::less<>> values;
  std::string why;
  if (!fb::Store::parse(text, values, why)) {
    if (why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  for (const auto& [k, v] : values) {
    if (!fb::Store::keyProblem(k).empty()) std::abort();  // setInt() would refuse it
  }
  const std::string again = fb::Store::format(values);
  std::map<std::string, int32_t, std::less<>> reread;
  if (!fb::Store::parse(again, reread, why) || reread != values) std::abort();
  return 0;
}
