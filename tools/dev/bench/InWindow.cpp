/*
 * Measures one named scene of the game in a real window and prints lines of a word followed by
 * numbers, which the parent bench parses with ReadAll. RunInWindow makes the window and picks the
 * scene; each scene drives the game to the state of interest and then watches single steps. The
 * kitchen and the map share MeasureFrames, while the tour tracks only pixels and peak memory.
 */
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Find.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/MainMenuController.h"
#include "platform/desktop/Window.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "shop/MenuServices.h"
#include "tools/dev/bench/Benchmarks.h"
#include "tools/dev/bench/Child.h"
#include "tools/dev/levels/Rehearsal.h"
#include "tools/driver/OpenLevel.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {
namespace {

constexpr int MEASURED_FRAMES = 5 * Driver::FRAMES_PER_SECOND;
constexpr double MID_SERVICE = 30;
constexpr double PLAY_IN_EACH_RESTAURANT = 3;

/// How long each of the next frames takes to step, draw and show, in milliseconds, and the most art that one of them
/// rasterises.
void MeasureFrames(Driver& game) {
    const TextureCache& textures = *Engine::Get().textures;
    std::vector<double> milliseconds;
    std::int64_t mostPixels = 0;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        // Taken as a difference, so that art rasterised while the scene was set up does not count,
        // and read before the clock starts, to stay out of the frame's time.
        const std::int64_t before = textures.RasterisedPixels();
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostPixels = std::max(mostPixels, textures.RasterisedPixels() - before);
    }
    fmt::print("frame-ms {:.3f}\nplay-pixels {}\n", fmt::join(milliseconds, " "), mostPixels);
}

void BusiestKitchenInService(const DriverOptions& options) {
    const Course course(BusiestKitchen());
    const ChapterTables tables = ChapterTables::Read(course.plan.chapter);
    Rehearsal rehearsal(course, tables.restaurant, options);
    rehearsal.Open(tables.levels.back(), LevelData::COLUMNS - 1, {.seed = options.seed});
    // The bot is a temporary, gone before measuring begins, so the measured frames run without its
    // input.
    Bot(rehearsal.Game()).Play(MID_SERVICE);
    MeasureFrames(rehearsal.Game());
}

void LoadSave(Driver& game) {
    // The save is loaded through the DataController, so the game has to run until that exists.
    if (!game.AdvanceUntil([] { return bool(DataController::instance); })) throw DriverError("the game did not start");
    DataController::instance->LoadLocalData();
}

/// The first zone's map, with the first restaurant's panel open over it.
void MapWithPopup(const DriverOptions& options) {
    constexpr int KEYS = 12;
    Driver game(options);
    LoadSave(game);
    // The keys and the zone are in place before the main menu loads, so that it can start from
    // them.
    GrantKeys(KEYS);
    Prefs().SetInt(ZONE_INDEX, 0);
    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(2.5);
    DismissPopups(game);
    Find<MainMenuController>()->OnSelectRestaurant(1);
    game.Advance(1);
    MeasureFrames(game);
}

/// Each restaurant in turn, entered behind the loading scene and played for a moment, twice over.
void Tour(const DriverOptions& options) {
    Driver game(options);
    LoadSave(game);
    const TextureCache& textures = *Engine::Get().textures;
    std::int64_t mostPixels = 0, mostBehindLoading = 0;
    // A process's peak memory never falls, so the second round's reading exceeds the first only by
    // what visiting everything again adds.
    for (const int round : {1, 2}) {
        for (const KitchenPlan& plan : AllKitchens()) {
            const std::int64_t beforeLoading = textures.RasterisedPixels();
            WalkIntoLevel(game, {plan.chapter, 1});
            // This spans the whole walk into the level, summed over its frames, whereas the play
            // figure below is the most in a single step.
            mostBehindLoading = std::max(mostBehindLoading, textures.RasterisedPixels() - beforeLoading);
            for (int frame = 0; frame < PLAY_IN_EACH_RESTAURANT * Driver::FRAMES_PER_SECOND; ++frame) {
                const std::int64_t before = textures.RasterisedPixels();
                game.Step();
                mostPixels = std::max(mostPixels, textures.RasterisedPixels() - before);
            }
        }
        // Each round prints a name of its own, peak-mb-1 and peak-mb-2, because ReadAll keeps one
        // entry for a name.
        fmt::print("peak-mb-{} {:.1f}\n", round, PeakMegabytes());
    }
    fmt::print("play-pixels {}\nloading-pixels {}\n", mostPixels, mostBehindLoading);
}

}  // namespace

void RunInWindow(std::string_view scene, DriverOptions options) {
    Log::SetConsoleLevel(Log::Level::Error);
    ::setenv("SDL_RENDER_VSYNC", "0", 1);  // each frame's own time, rather than the display's pace
    // The variable above has to be set before SDL creates a renderer. `options` is this function's
    // own copy, so pointing it at a local window leaves the caller's alone, and the window
    // outlives the scene that uses it.
    Window window(options.app.size);
    options.window = &window;
    if (scene == "kitchen") {
        BusiestKitchenInService(options);
    } else if (scene == "map") {
        MapWithPopup(options);
    } else if (scene == "tour") {
        Tour(options);
    } else {
        throw DriverError(fmt::format("there is no scene {} to measure", scene));
    }
}

}  // namespace sizzlyn
