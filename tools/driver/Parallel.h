#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sizzlyn {

struct JobResult {
    bool succeeded = false;
    /// What the job returned; or else what it threw, or how it crashed.
    std::string text;
};

using Job = std::function<std::string(std::size_t index)>;
using JobListener = std::function<void(std::size_t index, const JobResult& result)>;

/// Runs `job` for each index below `count`, as many at once as there are cores (or as `SIZZLYN_JOBS` says). The engine
/// is one to a process, so each job gets a forked process of its own: it can only answer by its return value, and its
/// crash takes no other job along. `onFinished` runs in the caller as each ends. No app may be alive in the caller.
std::vector<JobResult> ForEachInParallel(std::size_t count, const Job& job, const JobListener& onFinished = {});

}  // namespace sizzlyn
