/*
 * Checks how a child program's output is turned into readings, how its failure is reported, and
 * how percentiles are picked.
 */
#include <gtest/gtest.h>

#include "tools/dev/bench/Child.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {
namespace {

TEST(ChildTest, ReadsTheNumbersAfterEachWordAndWaitsForTheEnd) {
    Child child({"sh", "-c", "echo first frame; echo 'frame-ms 1.5 2 3'; echo; echo 'peak-mb 40.5'"});
    EXPECT_EQ(child.ReadLine(), "first frame");
    const Readings readings = ReadAll(child);
    // The line already taken by ReadLine is not among the readings, and the blank one adds none.
    EXPECT_EQ(readings, (Readings{{"frame-ms", {1.5, 2, 3}}, {"peak-mb", {40.5}}}));
}

TEST(ChildTest, AProgramThatFailsOrCannotRunIsAnError) {
    // The reading is well formed, so only the exit code 3 can cause the error.
    Child failing({"sh", "-c", "echo 'frame-ms 1'; exit 3"});
    EXPECT_THROW(ReadAll(failing), DriverError);
    EXPECT_THROW(Child({"/nonexistent/program"}), DriverError);
}

TEST(ChildTest, PercentilesRankTheSortedValues) {
    const std::vector<double> values{9, 1, 5, 3, 7};
    EXPECT_EQ(Percentile(values, 0), 1);
    EXPECT_EQ(Percentile(values, 0.5), 5);
    // A value from the list is returned, not one in between: interpolating between 7 and 9 would
    // give 8.92.
    EXPECT_EQ(Percentile(values, 0.99), 9);
    EXPECT_THROW(Percentile({}, 0.5), DriverError);
}

}  // namespace
}  // namespace sizzlyn
