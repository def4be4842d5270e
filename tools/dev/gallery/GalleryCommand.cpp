/*
 * Adds the `gallery` and `inspect` subcommands and carries them out. The parser fills one shared
 * set of arguments; the chosen callback then picks entries by prefix and writes or inspects them.
 * A choice that matches nothing is reported against its option, while failed pictures and faulty
 * screens end in an error that gives the seed to repeat them with.
 */
#include <cctype>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/text/Language.h"
#include "tools/dev/Commands.h"
#include "tools/dev/gallery/Gallery.h"
#include "tools/dev/gallery/Inspection.h"

namespace sizzlyn {
namespace {

struct GalleryArguments {
    Files::Path folder;
    std::string language{ENGLISH.code};
    std::string prefix;
};

/// Takes "JP", "jp", "ja" or "Japanese".
const Language& LanguageNamed(const std::string& name) {
    std::string capitals;
    // The letters are unsigned because `toupper` is undefined for negative values, which a plain
    // char outside ASCII may have.
    for (const unsigned char letter : name) capitals += static_cast<char>(std::toupper(letter));
    // The name is tried as typed before its capitals, so "jp" is looked up as "jp" and then as
    // "JP".
    for (const std::string& spelling : {name, capitals}) {
        if (const Language* language = FindLanguage(spelling)) return *language;
    }
    throw CLI::ValidationError("--language", fmt::format("the game has no language {}", name));
}

GalleryEntries Chosen(const std::string& prefix) {
    GalleryEntries entries = GalleryEntriesNamed(prefix);
    // Without this, a mistyped prefix would pass for a run in which nothing failed.
    if (entries.empty()) throw CLI::ValidationError("--only", "no picture's name begins with " + prefix);
    return entries;
}

void RunInspection(const std::string& prefix, const DriverOptions& options) {
    const GalleryEntries entries = Chosen(prefix);
    if (const int faulty = InspectGallery(entries, options)) {
        throw DriverError(
            fmt::format("{} of {} screens have faults; repeat with --seed {}", faulty, entries.size(), options.seed));
    }
    fmt::print("Found no fault in {} screens\n", entries.size());
}

// The options are taken by value, since the language is set on this copy and the program's own
// must stay as they are.
void Run(const GalleryArguments& arguments, DriverOptions options) {
    options.language = LanguageNamed(arguments.language).isoCode;
    // The language and the prefix are both settled before the first picture is staged.
    const GalleryEntries entries = Chosen(arguments.prefix);

    if (const int failed = WriteGallery(entries, arguments.folder, options)) {
        throw DriverError(
            fmt::format("{} of {} pictures failed; repeat with --seed {}", failed, entries.size(), options.seed));
    }
    fmt::print("Wrote {0} of {0} pictures and {1}\n", entries.size(), (arguments.folder / CONTACT_SHEET_FILE).string());
}

}  // namespace

void AddGalleryCommand(CLI::App& program, const DriverOptions& options) {
    // The callbacks run after this function has returned, so each shares ownership of the
    // arguments. The options are only referred to and must outlive the parsing.
    const auto arguments = std::make_shared<GalleryArguments>();
    CLI::App& command = *program.add_subcommand("gallery", "Write a PNG of every scene and popup, and a contact sheet");
    command.add_option("DIR", arguments->folder, "Where the pictures go")->required();
    command.add_option("--language", arguments->language, "The game's language, such as EN or JP")->type_name("CODE");
    command.add_option("--only", arguments->prefix, "Only the pictures whose names begin so")->type_name("PREFIX");
    command.callback([arguments, &options] { Run(*arguments, options); });

    CLI::App& inspect = *program.add_subcommand("inspect", "Check the gallery's screens in every language and shape");
    // Both subcommands bind `--only` to the same field, and each callback reads it from there.
    inspect.add_option("--only", arguments->prefix, "Only the screens whose names begin so")->type_name("PREFIX");
    inspect.callback([arguments, &options] { RunInspection(arguments->prefix, options); });
}

}  // namespace sizzlyn
