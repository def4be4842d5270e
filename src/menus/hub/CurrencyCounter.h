#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "play/effects/Flight.h"

namespace sizzlyn {

/// Splits an amount into `count` equal shares, of which the last also takes the remainder.
std::vector<int> SplitIntoShares(int amount, int count);

/// The gold or the ruby counter. It rolls to a new balance, or climbs to it as the props of a fly-in arrive.
class CurrencyCounter final : public Component {
public:
    enum class Currency { Gold, Ruby };

    explicit CurrencyCounter(Currency currency) : currency(currency) {}

    Ref<Label> text;
    Ref<Object> icon;
    Template<> prop;

    /// Only for show: the caller adds the amount to the balance.
    void FlyIn(Vec3 from, int amount);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDataChange();
    int Balance() const;
    void RollTo(int value);
    Routine Launch(Vec3 from, std::vector<int> shares);
    Routine Deliver(Vec3 from, int share);

    Currency currency;
    int rollStart = 0;
    int rollTarget = 0;
    double rollTimeStamp = -std::numeric_limits<double>::infinity();
    bool isRolling = false;
    /// While props are being launched, the balance is ahead of the counter on purpose.
    bool isLockUpdateData = false;
};

}  // namespace sizzlyn
