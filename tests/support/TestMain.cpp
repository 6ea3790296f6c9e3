// Test entry point shared by every test program.
#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the log through captures; the terminal only needs errors.
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
