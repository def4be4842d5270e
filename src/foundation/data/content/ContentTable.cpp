/*
 * Chooses between a table's remote text and the built-in JSON asset behind it. `Text` goes by
 * presence alone, so it returns any non-empty remote text, even one that would not parse. `Read`
 * hands a text to the caller's callback, which answers with a problem or an empty string, and
 * turns to the asset when the remote text is refused.
 */
#include "foundation/data/content/ContentTable.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {
constexpr std::string_view CONTENT_FOLDER = "content";
constexpr std::string_view EXTENSION = ".json";
}  // namespace

ContentTable::ContentTable(std::string resource, std::string remoteText)
    : resource(std::move(resource)), remoteText(std::move(remoteText)) {}

std::vector<std::string> ContentTable::ListBuiltIn(std::string_view folder) {
    std::vector<std::string> names;
    for (std::string_view asset : Assets::List(fmt::format("{}/{}", CONTENT_FOLDER, folder))) {
        if (!asset.ends_with(EXTENSION)) continue;
        asset.remove_suffix(EXTENSION.size());
        // Without a '/', `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
        names.emplace_back(asset.substr(asset.rfind('/') + 1));
    }
    return names;
}

std::optional<std::string> ContentTable::Text() const {
    return remoteText.empty() ? BuiltInText() : remoteText;
}

bool ContentTable::Read(const std::function<std::string(std::string_view)>& take) const {
    if (!remoteText.empty()) {
        const std::string problem = take(remoteText);
        if (problem.empty()) return true;
        Log::Warning("The remote table for {} is ignored: {}", resource, problem);
    }

    // Reached without a remote text or after a refused one. `take` can therefore run twice and has
    // to overwrite what its first run left.
    const auto text = BuiltInText();
    if (!text) return false;
    const std::string problem = take(*text);
    if (!problem.empty()) Log::Error("The built-in table {} cannot be used: {}", resource, problem);
    return problem.empty();
}

std::optional<std::string> ContentTable::BuiltInText() const {
    return Assets::Read(fmt::format("{}/{}{}", CONTENT_FOLDER, resource, EXTENSION));
}

}  // namespace sizzlyn
