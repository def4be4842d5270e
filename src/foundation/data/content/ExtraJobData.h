#pragma once

#include <vector>

namespace sizzlyn {

class Fields;

struct ExtraJob {
    int chapter = 0;
    /// The level.
    int id = 0;
    int reward = 0;

    void ListFields(Fields& field);
};

/// The levels that stay playable after their third win.
struct ExtraJobData {
    /// Beyond every restaurant's last level, so it is never reached.
    static constexpr int NO_EXTRA_JOB = 100;

    std::vector<ExtraJob> ExtraJobs;

    const ExtraJob* GetExtraJob(int chapter, int id) const;
    bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
    /// The chapter's first listed level, or `NO_EXTRA_JOB`.
    int GetExtraJobId(int chapter) const;
    int GetRewardExtraJob(int chapter, int id) const;

    void ListFields(Fields& field);
};

}  // namespace sizzlyn
