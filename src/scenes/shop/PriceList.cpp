#include "scenes/shop/PriceList.h"

#include <stdexcept>

#include <fmt/format.h>

namespace sizzlyn {

Pack PriceList::At(std::string_view id) const {
    const Pack* own = builtIn.GetPackById(id);
    if (!own) throw std::logic_error(fmt::format("No pack \"{}\"", id));

    Pack pack = *own;
    if (const Pack* remote = configured.GetPackById(id)) {
        pack.price = remote->price;
        // A pack that is configured wrongly is not sold at all: its grant refuses these lists.
        if (remote->contents.itemIds.size() != remote->contents.itemAmounts.size()) pack.contents = remote->contents;
    }
    return pack;
}

Pack PriceList::Numbered(std::string_view series, int index) const {
    return Named(fmt::format("{}{}", series, index + 1));
}

}  // namespace sizzlyn
