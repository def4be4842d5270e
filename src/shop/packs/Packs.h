#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shop/packs/PackContents.h"

namespace sizzlyn {

class Fields;

/// One thing that the game sells.
struct Pack {
    std::string id;
    float price = 0;
    /// How long it is on sale, in seconds.
    float lifeTime = 0;
    PackContents contents;

    void ListFields(Fields& field);
};

/// The pack catalogue. An id that it lacks answers null or 0.
struct Packs {
    std::vector<Pack> packs;

    /// The remote catalogue, or else the built-in one.
    static Packs Configured();
    static Packs BuiltIn();

    const Pack* GetPackById(std::string_view id) const;
    float GetPackPrice(std::string_view id) const;
    float GetPackLifeTime(std::string_view id) const;

    void ListFields(Fields& field);
};

/// Single lookups. Each reads its catalogue anew.
namespace IAPPackHelper {

float GetPackLifeTime(std::string_view packId);
float GetPackPrice(std::string_view packId);
float GetTrackingPackPrice(std::string_view packId);
/// The tracking catalogue's record as JSON, or "".
std::string GetContentPack(std::string_view packId);

}  // namespace IAPPackHelper

namespace IAPSilentProcesser {

/// Grants a pack of the built-in catalogue, with no effect and no report. The caller saves.
void ProcessPurchase(std::string_view packId);

}  // namespace IAPSilentProcesser

}  // namespace sizzlyn
