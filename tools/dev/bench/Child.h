#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sizzlyn {

/// A program that the bench runs beside itself, reading what it prints.
class Child {
public:
    /// Starts `command`, the first of which is a path or a name on the PATH. Throws `DriverError` when it cannot.
    explicit Child(const std::vector<std::string>& command);
    /// Ends it, if it is still running.
    ~Child();

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Id() const { return id; }
    /// The next line of its standard output without the newline, or nothing once it has closed it.
    std::optional<std::string> ReadLine();
    /// The processor time that it has had so far, in seconds.
    double ProcessorSeconds() const;
    /// Asks it to end, as the desktop does at logout.
    void Terminate();
    /// Waits for it to end, and throws `DriverError` unless it ended well.
    void Finish();

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
};

/// The numbers after each word at the start of a line, such as "frame-ms 5.2 6.1". Other lines are left out.
using Readings = std::map<std::string, std::vector<double>>;
Readings ReadAll(Child& child);

/// The most memory that this process has held at once, in megabytes.
double PeakMegabytes();

/// That share of the sorted values, from 0 for the least to 1 for the greatest.
double Percentile(std::vector<double> values, double share);

}  // namespace sizzlyn
