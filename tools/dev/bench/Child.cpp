/*
 * Runs another program with its standard output on a pipe and turns the lines it prints into
 * numbers. The constructor spawns it, ReadLine or ReadAll drains the pipe, and Finish reaps the
 * process and clears `id`, after which the destructor has only the stream to close.
 * ProcessorSeconds and Terminate need `id`, so they belong before Finish.
 */
#include "tools/dev/bench/Child.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/driver/Driver.h"

namespace sizzlyn {
namespace {

constexpr double KILOBYTES_IN_A_MEGABYTE = 1024;

}  // namespace

Child::Child(const std::vector<std::string>& command) {
    int pipe[2];
    // Close-on-exec leaves the child only the copy made as its standard output. The parent closes
    // its own write end after the spawn, or reading would never reach the end.
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw DriverError("cannot make a pipe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    if (failure != 0) {
        ::close(pipe[0]);
        throw DriverError(fmt::format("cannot run {}: {}", command[0], std::strerror(failure)));
    }
    output = ::fdopen(pipe[0], "r");
}

Child::~Child() {
    if (id > 0) {
        ::kill(id, SIGKILL);
        ::waitpid(id, nullptr, 0);
    }
    if (output) std::fclose(output);
}

std::optional<std::string> Child::ReadLine() {
    char* line = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&line, &capacity, output);
    std::optional<std::string> text;
    // "ab\n" has length 3 and yields "ab"; a blank line yields an empty string, which is not the
    // end.
    if (length >= 0) text.emplace(line, length > 0 && line[length - 1] == '\n' ? length - 1 : length);
    std::free(line);
    return text;
}

double Child::ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", id));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    // Both are in clock ticks: 250 of them at 100 a second make 2.5 s.
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

void Child::Terminate() {
    ::kill(id, SIGTERM);
}

void Child::Finish() {
    // `id` is cleared as it is waited for, so that the destructor cannot signal a number that the
    // system has since given to another process.
    int status = 0;
    ::waitpid(std::exchange(id, 0), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DriverError("a program that the bench ran failed");
}

Readings ReadAll(Child& child) {
    Readings readings;
    // Drained before Finish, since a child blocked on a full pipe would never end. A name that
    // comes twice keeps its last values.
    while (const std::optional<std::string> line = child.ReadLine()) {
        std::istringstream words(*line);
        std::string name;
        std::vector<double> values;
        words >> name;
        for (double value = 0; words >> value;) values.push_back(value);
        if (!values.empty()) readings[name] = std::move(values);
    }
    child.Finish();
    return readings;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(' ', 6))) / KILOBYTES_IN_A_MEGABYTE;
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) throw DriverError("there is nothing to measure");
    // The nearest rank, without interpolation: of 5 values, 0.5 gives rank 2 and 0.99 gives
    // lround(3.96) = 4, the greatest.
    const auto rank = static_cast<std::ptrdiff_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    std::ranges::nth_element(values, values.begin() + rank);
    return values[rank];
}

}  // namespace sizzlyn
