/*
 * Adds the command that lets the bot play chapter after chapter in one running game, with a line
 * of totals after each. A DriverError ends the run and is thrown again with the chapter and the
 * seed added to it.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/dev/Commands.h"
#include "tools/dev/campaign/CampaignRun.h"

namespace sizzlyn {
namespace {

std::string Describe(const CampaignRun& campaign) {
    // The tally covers the whole campaign so far, so each chapter's line includes those before it.
    const CampaignRun::Tally& tally = campaign.Total();
    DataController& data = *DataController::instance;
    return fmt::format(
        "{} keys, {} gold, {} rubies; {} wins, {} losses and {} restarts ({} kills, {} loads of the last "
        "save) in {:.1f} hours of play",
        data.GetTotalKeyGranted(), data.Gold(), data.Ruby(), tally.wins, tally.losses, tally.restarts, tally.kills,
        campaign.CheckedLoads(), tally.seconds / 3600);
}

void Run(const DriverOptions& driverOptions, CampaignOptions options, int lastChapter) {
    Log::SetConsoleLevel(Log::Level::Error);
    // The campaign's dice share the driver's seed, so the one number in the failure message is
    // enough to repeat a run.
    options.seed = driverOptions.seed;
    Driver game(driverOptions);
    CampaignRun campaign(game, options);

    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        try {
            campaign.Complete(chapter);
        } catch (const DriverError& failure) {
            // The picture has to be taken here, while the game is still open and shows what went
            // wrong.
            if (!options.shots.empty()) game.Shot(options.shots / "failure.png");
            throw DriverError(
                fmt::format("chapter {}: {}; repeat with --seed {}", chapter, failure.what(), driverOptions.seed));
        }
        fmt::print("chapter {:>2}: {}\n", chapter, Describe(campaign));
        // Output to a pipe or a file is buffered, and without this the progress of a long run
        // would show up late.
        std::fflush(stdout);
    }
    game.Quit();
    fmt::print("through chapter {} with no error and no dead end\n", lastChapter);
}

}  // namespace

void AddCampaignCommand(CLI::App& program, const DriverOptions& options) {
    // The parser writes to these values after this function has returned, so they live on the heap
    // and the callback shares their ownership. `options` is captured by reference and has to
    // outlive the parsing.
    const auto campaign = std::make_shared<CampaignOptions>();
    const auto lastChapter = std::make_shared<int>(MAX_RESTAURANT);
    CLI::App& command = *program.add_subcommand("campaign", "Have the bot play the game through its menus");
    command.add_option("--through", *lastChapter, "Stop once this restaurant is complete")
        ->type_name("CHAPTER")
        ->check(CLI::Range(1, MAX_RESTAURANT));
    command.add_option("--restarts", campaign->restartPercent, "Quit or kill the app in this share of the moves")
        ->type_name("PERCENT")
        ->check(CLI::Range(0, 10));
    command.add_option("--shots", campaign->shots, "Picture each kind of tap, and a failure")->type_name("DIR");
    command.callback([campaign, lastChapter, &options] { Run(options, *campaign, *lastChapter); });
}

}  // namespace sizzlyn
