// Scenario scripts: any text splits into numbered lines of words or is refused; the lines
// keep their order and no kept line is empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<fb::ScriptLine> lines;
  std::string error;
  if (!fb::parseScript(text, lines, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  int previous = 0;
  for (const auto& l : lines) {
    if (l.words.empty() || l.number <= previous) std::abort();
    previous = l.number;
  }
  return 0;
}
