/*
 * Runs jobs in forked processes, at most `WorkerLimit` at a time, and gathers their answers. The
 * parent makes a file in memory for each job and forks; the child writes its result or its
 * exception's text there and tells by its exit status which it was. The parent waits for whichever
 * child ends next, reads its file in `Collect`, and fills the free place with the next index.
 */
#include "tools/driver/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace sizzlyn {
namespace {

/// Apart from the status with which a sanitizer ends a process.
constexpr int EXIT_THREW = 70;

struct Worker {
    std::size_t index;
    int answerFile;  ///< In memory. Unlike a pipe it takes an answer of any length with no one reading.
};

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot run a job");
    return result;
}

std::size_t WorkerLimit() {
    // A value of "4" gives four workers; zero, a negative number or a word gives one.
    if (const char* jobs = std::getenv("SIZZLYN_JOBS")) return static_cast<std::size_t>(std::max(std::atoi(jobs), 1));
    cpu_set_t cores;
    // Counts the cores that this process may run on, which can be fewer than the machine has.
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? static_cast<std::size_t>(CPU_COUNT(&cores)) : 1;
}

// An exception not derived from `std::exception` meets the `noexcept` and aborts the child, which
// `Collect` reports as a crash.
[[noreturn]] void RunAndExit(const Job& job, Worker worker) noexcept {
    // Has the child killed when its parent dies, so that an interrupted run leaves no jobs behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);

    int status = EXIT_SUCCESS;
    std::string answer;
    try {
        answer = job(worker.index);
    } catch (const std::exception& exception) {
        status = EXIT_THREW;
        answer = exception.what();
    }
    if (write(worker.answerFile, answer.data(), answer.size()) != std::ssize(answer)) status = EXIT_FAILURE;
    // `_exit` flushes no streams, so what the job printed would be lost.
    std::fflush(nullptr);
    _exit(status);  // what the parent made is the parent's to take down
}

JobResult Collect(Worker worker, int status) {
    // Opening the file anew by its path starts reading at the beginning. The descriptor itself
    // shares its position with the child, whose writing left it at the end.
    std::string answer = Files::Read(fmt::format("/proc/self/fd/{}", worker.answerFile)).value_or("");
    close(worker.answerFile);

    // Asked first, because an exit status means something only for a process that ended by itself.
    if (WIFSIGNALED(status)) return {false, fmt::format("crashed: {}", strsignal(WTERMSIG(status)))};
    const int code = WEXITSTATUS(status);
    if (code != EXIT_SUCCESS && code != EXIT_THREW) return {false, fmt::format("ended with status {}", code)};
    return {code == EXIT_SUCCESS, std::move(answer)};
}

}  // namespace

std::vector<JobResult> ForEachInParallel(std::size_t count, const Job& job, const JobListener& onFinished) {
    const std::size_t limit = WorkerLimit();
    // Filled by index, so the results keep the order of the jobs however they end.
    std::vector<JobResult> results(count);
    std::map<pid_t, Worker> workers;

    for (std::size_t next = 0; next < count || !workers.empty();) {
        while (next < count && workers.size() < limit) {
            const Worker worker{next++, Checked(memfd_create("answer", MFD_CLOEXEC))};
            std::fflush(nullptr);  // or the child would print it again
            const pid_t process = Checked(fork());
            if (process == 0) RunAndExit(job, worker);
            workers.emplace(process, worker);
        }

        int status = 0;
        // `wait` may return a child that the caller started for itself; it is not in the map, so
        // `extract` comes back empty and it is passed over.
        if (const auto ended = workers.extract(Checked(TEMP_FAILURE_RETRY(wait(&status))))) {
            const std::size_t index = ended.mapped().index;
            results[index] = Collect(ended.mapped(), status);
            if (onFinished) onFinished(index, results[index]);
        }
    }
    return results;
}

}  // namespace sizzlyn
