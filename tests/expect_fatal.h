// The expectation that a statement ends the process with status 2 and names the given fault.
#pragma once

#include <gtest/gtest.h>

#define EXPECT_FATAL(statement, fault) \
  EXPECT_EXIT((void)(statement), testing::ExitedWithCode(2), "^fatal fault: " fault "\n$")
