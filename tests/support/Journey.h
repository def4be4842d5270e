#pragma once

#include <gtest/gtest.h>

#include "tests/support/ErrorLog.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {

/// A test that plays the real game from a fresh install, and fails on any error that it did not expect. Its program
/// links `sizzlyn_driver`.
class Journey : public testing::Test {
protected:
    explicit Journey(DriverOptions options = {}) : game(std::move(options)) {}

    ErrorLog errors;
    Driver game;
};

}  // namespace sizzlyn
