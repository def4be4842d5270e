/*
 * Runs the bare loop and the game as child processes, one after another, and turns what they print
 * into figures with targets. The bare loop comes first and gives the baseline; then sizzlyn-dev is
 * started once for each scene, and last the game itself is launched for its start time and its
 * share of a core. Results travel as Readings, so the words looked up here must match those that
 * the children print. A child that fails or leaves out a needed word ends the benchmark with a
 * DriverError.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "platform/storage/TempDir.h"
#include "tools/dev/bench/Benchmarks.h"
#include "tools/dev/bench/Child.h"

namespace sizzlyn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view SIZE = "1280x720";
/// Of each program, the median of which counts.
constexpr int LAUNCHES = 3;
// The bare loop leaves its first 60 frames out, so 600 are measured.
constexpr int BARE_FRAMES = 660;
// Time for the work of launching or unmapping to die down before the processor time is read.
constexpr std::chrono::seconds SETTLING{3};
constexpr std::chrono::seconds MEASURING{5};

// These four are multiples of the bare loop's own figure, not amounts.
constexpr double MOST_MEDIAN_FRAME = 1.5;
constexpr double MOST_SLOW_FRAME = 2.5;
constexpr double MOST_LAUNCH = 2;
constexpr double MOST_MEMORY = 1.5;
/// What the allocator keeps or gives back from one visit to the next, rather than growth.
constexpr double MOST_GROWTH_MEGABYTES = 1;
/// A glyph or a small sprite.
constexpr double MOST_PIXELS_IN_PLAY = 128 * 128;
constexpr double MOST_MINIMISED_SHARE = 2;

// Looks beside the running executable, not on the PATH or in the working directory, so the game,
// the bare loop and this tool have to stand in one directory.
std::string Sibling(std::string_view program) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

// Reads no further than the marker, which leaves the later lines for ReadAll.
double SecondsToFirstFrame(Child& child, Clock::time_point start) {
    while (const std::optional<std::string> line = child.ReadLine())
        if (*line == "first frame") return std::chrono::duration<double>(Clock::now() - start).count();
    throw DriverError("a program that the bench ran ended before its first frame");
}

struct Run {
    double launchSeconds = 0;
    Readings readings;
};

/// The median launch of the bare loop, and what the last one printed.
Run RunBareLoop() {
    Run run;
    std::vector<double> launches;
    for (int i = 0; i < LAUNCHES; ++i) {
        // Taken before the spawn, so that starting the process counts as part of the launch.
        const Clock::time_point start = Clock::now();
        Child child({Sibling("sizzlyn-bare-loop"), std::string(SIZE), std::to_string(BARE_FRAMES)});
        launches.push_back(SecondsToFirstFrame(child, start));
        // Reading to the end also waits for the program to exit, so that launches never overlap.
        run.readings = ReadAll(child);
    }
    run.launchSeconds = Percentile(launches, 0.5);
    return run;
}

/// What the desktop does to a window that is minimised. Without a window manager there is no minimising, but the
/// window's being unmapped is what the game sees of it.
void Unmap(pid_t program) {
    // With `--sync` the search waits until there is a window to find. It may print several, and
    // each is unmapped.
    Child search({"xdotool", "search", "--sync", "--pid", std::to_string(program)});
    std::vector<std::string> windows;
    while (const std::optional<std::string> line = search.ReadLine()) windows.push_back(*line);
    search.Finish();
    for (const std::string& window : windows) Child({"xdotool", "windowunmap", "--sync", window}).Finish();
}

double ShareOfACore(const Child& program) {
    const double before = program.ProcessorSeconds();
    std::this_thread::sleep_for(MEASURING);
    // 0.25 s of processor time within the 5 s makes 5 percent. The time is that of all the threads
    // together, so the share can pass 100.
    return 100 * (program.ProcessorSeconds() - before) / std::chrono::duration<double>(MEASURING).count();
}

struct GameRun {
    double launchSeconds = 0;
    /// Percentages of a core.
    double inFront = 0, minimised = 0;
};

/// The game's median launch, and the share of a core that it takes in front and minimised.
GameRun RunGame() {
    GameRun run;
    std::vector<double> launches;
    for (int i = 0; i < LAUNCHES; ++i) {
        // A new data folder for each launch, so that none starts from what the one before saved.
        // Declared ahead of the child, it also outlives it.
        const TempDir folder;
        const Clock::time_point start = Clock::now();
        Child game({Sibling("sizzlyn"), "--size", std::string(SIZE), "--data-dir", folder.Path().string(),
                    "--say-first-frame"});
        launches.push_back(SecondsToFirstFrame(game, start));
        // Only the first launch is kept running for the two shares, which take 16 s of waiting;
        // the others end right after their first frame.
        if (i == 0) {
            std::this_thread::sleep_for(SETTLING);
            run.inFront = ShareOfACore(game);
            Unmap(game.Id());
            std::this_thread::sleep_for(SETTLING);
            run.minimised = ShareOfACore(game);
        }
        // ReadAll throws unless the exit status is 0, so the game has to answer this signal with
        // an orderly exit rather than die of it.
        game.Terminate();
        ReadAll(game);
    }
    run.launchSeconds = Percentile(launches, 0.5);
    return run;
}

Readings MeasureInWindow(std::string_view scene, const DriverOptions& options) {
    // Each scene has a process of its own, so that its peak memory and its caches owe nothing to
    // another scene. The seed is passed on to keep the runs repeatable.
    Child child({Sibling("sizzlyn-dev"), "bench", "--in-window", std::string(scene), "--size", std::string(SIZE),
                 "--seed", std::to_string(options.seed)});
    return ReadAll(child);
}

// The limit itself still passes: with a bare 4 ms and a `most` of 1.5, 6 ms is met and 6.1 ms is
// not.
Figure Against(std::string name, double value, std::string unit, double bare, double most) {
    return {.name = std::move(name),
            .value = value,
            .unit = std::move(unit),
            .bare = bare,
            .target = fmt::format("{} x the bare loop's or less", most),
            .isMet = value <= most * bare};
}

/// The numbers after that word, of which there is at least one. Throws `DriverError` when the program did not print it.
const std::vector<double>& Numbers(const Readings& readings, const std::string& name) {
    const auto found = readings.find(name);
    if (found == readings.end()) throw DriverError(fmt::format("a program that the bench ran did not give {}", name));
    return found->second;
}

double First(const Readings& readings, const std::string& name) {
    // There is a front to take, because ReadAll stores a name only with at least one number.
    return Numbers(readings, name).front();
}

void AddFrames(std::vector<Figure>& figures, std::string_view what, const Readings& game, const Readings& bareLoop) {
    const std::vector<double>& frames = Numbers(game, "frame-ms");
    const std::vector<double>& bare = Numbers(bareLoop, "frame-ms");
    // Each percentile is taken over that program's own frames, so the two need not have drawn
    // equally many.
    figures.push_back(Against(fmt::format("{}, median frame", what), Percentile(frames, 0.5), "ms",
                              Percentile(bare, 0.5), MOST_MEDIAN_FRAME));
    figures.push_back(Against(fmt::format("{}, 99th percentile frame", what), Percentile(frames, 0.99), "ms",
                              Percentile(bare, 0.99), MOST_SLOW_FRAME));
}

}  // namespace

std::vector<Figure> BenchInWindow(const DriverOptions& options) {
    // Checked before anything is launched, so that a missing display fails at once.
    if (!std::getenv("DISPLAY")) throw DriverError("the figures in a window need DISPLAY, such as that of an Xvfb");

    const Run bare = RunBareLoop();
    const double bareMemory = First(bare.readings, "peak-mb");
    const Readings kitchen = MeasureInWindow("kitchen", options);
    const Readings map = MeasureInWindow("map", options);
    const Readings tour = MeasureInWindow("tour", options);
    const GameRun game = RunGame();

    std::vector<Figure> figures;
    AddFrames(figures, "the busiest kitchen", kitchen, bare.readings);
    AddFrames(figures, "the map with a popup", map, bare.readings);
    figures.push_back(Against("launch to the first frame", game.launchSeconds, "s", bare.launchSeconds, MOST_LAUNCH));

    // The second reading covers the process's whole life, both rounds included, so it is the one
    // held against the bare loop's memory. Readings of 180.4 and 181.0 make a growth of 0.6, which
    // passes.
    const double first = First(tour, "peak-mb-1"), second = First(tour, "peak-mb-2");
    figures.push_back(Against("peak memory, every restaurant twice", second, "MB", bareMemory, MOST_MEMORY));
    figures.push_back({"its growth on the second round", second - first, "MB", std::nullopt,
                       fmt::format("{} or less", MOST_GROWTH_MEGABYTES), second - first <= MOST_GROWTH_MEGABYTES});

    // The worse of the two scenes in which a level is played; the map's own count is not used.
    const double pixels = std::max(First(kitchen, "play-pixels"), First(tour, "play-pixels"));
    figures.push_back({"most art rasterised in a frame of play", pixels, "pixels", std::nullopt,
                       fmt::format("{} or less", MOST_PIXELS_IN_PLAY), pixels <= MOST_PIXELS_IN_PLAY});
    // Reported for information: with no target it is marked as met and cannot fail the bench.
    figures.push_back({"most art rasterised behind the loading scene", First(tour, "loading-pixels"), "pixels",
                       std::nullopt, "", true});
    figures.push_back({"the game's first screens, in front", game.inFront, "% of a core", std::nullopt, "", true});
    // Strictly less, unlike the other targets: a share of exactly 2 misses.
    figures.push_back({"the same minimised", game.minimised, "% of a core", std::nullopt,
                       fmt::format("under {}", MOST_MINIMISED_SHARE), game.minimised < MOST_MINIMISED_SHARE});
    return figures;
}

}  // namespace sizzlyn
