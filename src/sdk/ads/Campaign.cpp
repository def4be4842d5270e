/*
 * Accepts a creative's name only when it is a single path component: "a.png" passes, "../a.png"
 * does not.
 */
#include "sdk/ads/Campaign.h"

#include <algorithm>

namespace sizzlyn {

bool AdsItem::HasPlainName() const {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\' && c != ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, isPlain);
}

}  // namespace sizzlyn
