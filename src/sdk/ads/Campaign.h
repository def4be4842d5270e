#pragma once

#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "platform/storage/Files.h"
#include "sdk/ads/KroAdsType.h"

namespace sizzlyn {

/// One creative, as the back end offers it.
struct AdsItem {
    KroAdsType type{};
    std::string url;
    std::string name;  ///< Of the file in which it is kept.
    std::string installLink;

    /// The name comes from the network: it must pass this test before it becomes part of a path.
    bool HasPlainName() const;
    bool IsAdsAvaiable(const Files::Path& adsFolder) const { return HasPlainName() && Files::Exists(adsFolder / name); }

    void ListFields(Fields& field) {
        field("type", type);
        field("url", url);
        field("name", name);
        field("installLink", installLink);
    }
};

/// The cross-promotion that the back end is running.
struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;

    void ListFields(Fields& field) {
        field("id", id);
        field("ads", ads);
    }
};

}  // namespace sizzlyn
