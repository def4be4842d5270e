#include <filesystem>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/support/ErrorLog.h"
#include "tools/fuzz/targets/FuzzTargets.h"

namespace sizzlyn {
namespace {

const std::filesystem::path CASES = SIZZLYN_FUZZ_CASES;

// Each file is an input that a fuzzer kept, because it reached something new or once went wrong. Any may be refused
// and logged; none may crash or read out of bounds, which the sanitizer build would catch.
TEST(FuzzCases, AreReadWithoutHarm) {
    for (const FuzzTargets::Target& target : FuzzTargets::ALL) {
        const std::filesystem::path folder = CASES / target.name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            ErrorLog errors;
            target.read(Files::Read(file.path()).value());
            errors.Take();
            ++count;
        }
        EXPECT_GT(count, 0) << target.name;
    }
}

}  // namespace
}  // namespace sizzlyn
