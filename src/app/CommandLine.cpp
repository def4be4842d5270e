/*
 * Declares the shared options and turns the outcome of a run into an exit status. Values are
 * checked while the line is parsed, so a bad one surfaces as a usage mistake before any window or
 * engine exists.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/base/Memory.h"

namespace sizzlyn {
namespace {

constexpr int EXIT_USAGE = 2;
constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits, so `720p` fails. Empty or overflowing text leaves `side` at
    // 0, which the lower bound rejects.
    if (std::from_chars(text.data(), end, side).ptr != end || side < SHORTEST_SIDE || side > LONGEST_SIDE) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH such as 1280x720, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    }
    return side;
}

Size2i ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // `1280x720` splits into 1280 and 720. Without an `x` the second side is empty, and `1x2x3`
    // leaves `2x3`; `ParseSide` refuses both.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

void AddUrlOption(CLI::App& program, const std::string& name, std::string& url, const std::string& description) {
    // Runs during the parse, after this function has returned, so the name is copied and the
    // options behind `url` must still be alive.
    const auto store = [name, &url](const std::string& text) {
        url = text.substr(0, text.find_last_not_of('/') + 1);
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            throw CLI::ValidationError(name, "expected an address that begins with http:// or https://");
        }
    };
    program.add_option_function<std::string>(name, store, description)->type_name("URL");
}

}  // namespace

void AddAppOptions(CLI::App& program, AppOptions& options) {
    const auto storeSize = [&options](const std::string& text) { options.size = ParseSize(text); };

    program.add_option("--data-dir", options.dataDir, "The folder of the save and the preferences")->type_name("DIR");
    program.add_option_function<std::string>("--size", storeSize, "The size of the window in pixels")->type_name("WxH");
    AddUrlOption(program, "--backend", options.backendUrl, "A back end to use instead of the embedded one");
    AddUrlOption(program, "--cloud", options.cloudUrl, "A cloud to use instead of the embedded one");
}

int RunProgram(CLI::App& program, int argumentCount, const char* const* arguments) {
    // Before the program has made any picture, so that no large block freed early sets the allocator's habits.
    ReturnLargeBlocksWhenFreed();
    try {
        program.parse(argumentCount, arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // `CLI::Success`, which `--help` throws, is itself a `ParseError`, so it must be caught
        // first or asking for help would count as a mistake.
        return program.exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), mistake.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        // Exceptions from the program's callbacks end here, since `parse` runs them.
        fmt::print(stderr, "{}: {}\n", program.get_name(), failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace sizzlyn
