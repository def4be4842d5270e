/*
 * Reads pack catalogues and looks packs up in them by id. Prices and lifetimes come from the
 * configured catalogue, silent grants from the built-in one, and the tracking price and JSON
 * record from a third table. Each helper call parses its table again, so code with several lookups
 * does better to keep one Packs.
 */
#include "shop/packs/Packs.h"

#include <algorithm>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/content/ContentTable.h"

namespace sizzlyn {
namespace {

Packs TrackingPacks() {
    return ContentTable("iap_packs_tracking").ParseOrDefault<Packs>();
}

}  // namespace

void Pack::ListFields(Fields& field) {
    field("id", id);
    field("price", price);
    field("lifeTime", lifeTime);
    // The contents lie flat among the pack's own fields in the JSON, not in a nested object.
    field("rubyAmount", contents.rubyAmount);
    field("unlimitedEnergyTime", contents.unlimitedEnergyTime);
    field("itemIds", contents.itemIds);
    field("itemAmounts", contents.itemAmounts);
}

Packs Packs::Configured() {
    return FirebaseServiceController::GetIAPPacksData().ParseOrDefault<Packs>();
}

Packs Packs::BuiltIn() {
    return ContentTable("iap_packs").ParseOrDefault<Packs>();
}

const Pack* Packs::GetPackById(std::string_view id) const {
    // The first match wins if an id occurs twice. The pointer leads into this object's vector, so
    // it must not outlive the Packs or a change to its list.
    const auto found = std::ranges::find(packs, id, &Pack::id);
    return found == packs.end() ? nullptr : &*found;
}

float Packs::GetPackPrice(std::string_view id) const {
    const Pack* pack = GetPackById(id);
    // A result of 0 can mean an unknown id as well as a pack priced at 0.
    return pack ? pack->price : 0;
}

float Packs::GetPackLifeTime(std::string_view id) const {
    const Pack* pack = GetPackById(id);
    return pack ? pack->lifeTime : 0;
}

void Packs::ListFields(Fields& field) {
    field("packs", packs);
}

float IAPPackHelper::GetPackLifeTime(std::string_view packId) {
    return Packs::Configured().GetPackLifeTime(packId);
}

float IAPPackHelper::GetPackPrice(std::string_view packId) {
    return Packs::Configured().GetPackPrice(packId);
}

float IAPPackHelper::GetTrackingPackPrice(std::string_view packId) {
    return TrackingPacks().GetPackPrice(packId);
}

std::string IAPPackHelper::GetContentPack(std::string_view packId) {
    // Kept in a local because the pointer from GetPackById refers into it; calling that on the
    // temporary would leave the pointer dangling.
    const Packs tracking = TrackingPacks();
    const Pack* pack = tracking.GetPackById(packId);
    return pack ? ToJson(*pack) : "";
}

void IAPSilentProcesser::ProcessPurchase(std::string_view packId) {
    const Packs builtIn = Packs::BuiltIn();
    // An unknown id grants nothing and logs nothing here, while mismatched lists are logged by
    // CheckLists.
    if (const Pack* pack = builtIn.GetPackById(packId); pack && pack->contents.CheckLists()) pack->contents.Add();
}

}  // namespace sizzlyn
