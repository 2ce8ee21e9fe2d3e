// Test entry point: log lines stay in memory (tests read them) instead of cluttering output.
#include <gtest/gtest.h>

#include "platform/core/log.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  fb::Log::setQuiet(true);
  return RUN_ALL_TESTS();
}
