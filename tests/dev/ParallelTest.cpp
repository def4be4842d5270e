/*
 * Runs twenty jobs through ForEachInParallel, one that throws and one that kills its own process,
 * and checks that all the others still answer in order.
 */
#include <csignal>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

TEST(Parallel, AnswersComeBackInOrderWhateverBecomesOfOtherJobs) {
    std::size_t finished = 0;
    const auto results = ForEachInParallel(
        20,
        [](std::size_t index) {
            if (index == 3) throw std::runtime_error("burnt");
            // SIGKILL cannot be caught, so the test survives only if the job runs in a process of
            // its own.
            if (index == 5) std::raise(SIGKILL);
            return std::string(index * 10'000, 'x');
        },
        [&finished](std::size_t, const JobResult&) { ++finished; });

    EXPECT_EQ(finished, 20U);
    EXPECT_EQ(results[3].text, "burnt");
    EXPECT_TRUE(results[5].text.starts_with("crashed"));
    for (std::size_t index = 0; index < results.size(); ++index) {
        EXPECT_EQ(results[index].succeeded, index != 3 && index != 5);
        EXPECT_TRUE(!results[index].succeeded || results[index].text.size() == index * 10'000);
    }
}

}  // namespace
}  // namespace sizzlyn
