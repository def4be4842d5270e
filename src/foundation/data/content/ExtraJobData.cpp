/*
 * Looks up extra jobs by scanning the list in table order, so the first of two equal rows wins. A
 * miss gives null, `NO_EXTRA_JOB` or a reward of 0.
 */
#include "foundation/data/content/ExtraJobData.h"

#include <algorithm>

#include "engine/json/Fields.h"

namespace sizzlyn {

void ExtraJob::ListFields(Fields& field) {
    field("chapter", chapter);
    field("id", id);
    field("reward", reward);
}

// The pointer leads into `ExtraJobs`, so it must not be kept once the vector changes or the record
// is gone.
const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const {
    for (const ExtraJob& job : ExtraJobs) {
        if (job.chapter == chapter && job.id == id) return &job;
    }
    return nullptr;
}

int ExtraJobData::GetExtraJobId(int chapter) const {
    const auto job = std::ranges::find(ExtraJobs, chapter, &ExtraJob::chapter);
    return job != ExtraJobs.end() ? job->id : NO_EXTRA_JOB;
}

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
    const ExtraJob* job = GetExtraJob(chapter, id);
    return job ? job->reward : 0;
}

void ExtraJobData::ListFields(Fields& field) {
    field("ExtraJobs", ExtraJobs);
}

}  // namespace sizzlyn
