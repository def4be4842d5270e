/*
 * Decides whether the published Android version is ahead of a given one, comparing the dotted
 * parts from the left until two differ. iosVersion is listed as a field but takes no part.
 */
#include "foundation/data/content/VersionApp.h"

#include "engine/json/Fields.h"
#include "foundation/data/content/TableText.h"
#include "platform/base/Log.h"

namespace sizzlyn {

bool VersionApp::IsNewerThan(std::string_view appVersion) const {
    if (androidVersion.empty()) return false;
    const auto own = TableText::Split(appVersion, '.');
    const auto published = TableText::Split(androidVersion, '.');
    if (own.size() != published.size()) return own.size() < published.size();

    // The part counts are equal here, so one index serves both.
    for (std::size_t i = 0; i < own.size(); ++i) {
        const auto ownPart = TableText::ParseInt(own[i]);
        const auto publishedPart = TableText::ParseInt(published[i]);
        if (!ownPart || !publishedPart) {
            Log::Info("Can't Parse!!!");
            return false;
        }
        // Parts compare as numbers, so 1.10 is newer than 1.9.
        if (*ownPart != *publishedPart) return *ownPart < *publishedPart;
    }
    return false;
}

void VersionApp::ListFields(Fields& field) {
    field("androidVersion", androidVersion);
    field("iosVersion", iosVersion);
}

}  // namespace sizzlyn
