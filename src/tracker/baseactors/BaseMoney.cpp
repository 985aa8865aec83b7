/*
 * Refills one process-wide record on each call, so a reference kept from an earlier call shows the
 * latest values.
 */
#include "tracker/baseactors/BaseMoney.h"

namespace tracker::baseactors {

BaseMoney& BaseMoney::getInstance(const std::string& currency, double amount,
                                  const std::optional<std::string>& item) {
    static BaseMoney shared;
    shared.currency = currency;
    shared.amount = amount;
    shared.item = item;
    return shared;
}

} // namespace tracker::baseactors
