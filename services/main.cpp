#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/time/SystemClock.h"
#include "services/LocalServices.h"

namespace sizzlyn {
namespace {

/// Called before any thread starts, so that every thread inherits the mask and only `sigwait` sees the signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const ServicesOptions& options) {
    const sigset_t stopSignals = BlockStopSignals();
    const SystemClock clock;
    const LocalServices services(clock, options);
    fmt::print("Listening on {}\n", services.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace sizzlyn

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options throws, and should end it.
int main(int argc, char** argv) {
    sizzlyn::ServicesOptions options;
    CLI::App command("The local stand-in for Sizzlyn's back end and cloud.");
    command.add_option("--port", options.port, "The port to listen on; any free one by default")
        ->check(CLI::Range(0, 65535));
    command.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    command.add_option("--data-dir", options.dataDir, "Where to keep the database; in memory by default");
    try {
        command.parse(argc, argv);
        sizzlyn::Serve(options);
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sizzlyn-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
