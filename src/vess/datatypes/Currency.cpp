/*
 * Keeps amounts of money by type in one map and does all arithmetic on it. Amounts are stored as
 * doubles, but comparisons, differences and divisions start from the whole number that getMoneyVal
 * returns. Methods that walk knownTypes see silver only, while negate and
 * changeToMarketPriceOnCount change whatever the map holds. The two static methods bring in a
 * server record, one by overwriting a balance and one by measuring the difference.
 */
#include "vess/datatypes/Currency.h"

#include <cmath>

#include "backend/VO/UserStatsVO.h"
#include "platform/amf/Value.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/CurrencyTypeEnum.h"
#include "vess/events/UserStateEvent.h"

namespace vess::datatypes {

const std::vector<std::string>& Currency::knownTypes() {
    static const std::vector<std::string> types{CurrencyTypeEnum::SILVER_COINS};
    return types;
}

std::int32_t Currency::getMoneyVal(const std::string& type) const {
    auto it = values_.find(type);
    return it == values_.end() ? 0 : platform::amf::Value(it->second).asInt();
}

// Rounds down once, after the whole power: 101 at 50 percent and count 2 gives 101 x 2.25 =
// 227.25, so 227. Flooring after each step would give 151, then 226. A negative amount moves away
// from zero, -227.25 to -228.
void Currency::changeToMarketPriceOnCount(double incrementFactor, double count) {
    for (auto& [type, amount] : values_) {
        amount = std::floor(amount * std::pow(1.0 + incrementFactor / 100.0, count));
    }
}

void Currency::negate() {
    for (auto& [type, amount] : values_) {
        amount = -amount;
    }
}

std::int32_t Currency::getDifference(const std::string& type, const Currency& other) const {
    return getMoneyVal(type) - other.getMoneyVal(type);
}

Currency Currency::getCurrencyGain(const Currency& other) const {
    Currency gain;
    for (const auto& type : knownTypes()) {
        const std::int32_t diff = getDifference(type, other);
        // A loss is kept as a negative gain; equal amounts leave no entry.
        if (diff != 0) {
            gain.setMoneyVal(type, diff);
        }
    }
    return gain;
}

std::int32_t Currency::divideBy(const std::string& key, double value) const {
    return platform::amf::Value(getMoneyVal(key) / value).asInt();
}

bool Currency::isZero() const {
    for (const auto& type : knownTypes()) {
        if (getMoneyVal(type) != 0) {
            return false;
        }
    }
    return true;
}

std::string Currency::getOnlyValueType() const {
    // With several types this is the first in string order, even if its amount is 0.
    return values_.empty() ? std::string(CurrencyTypeEnum::SILVER_COINS) : values_.begin()->first;
}

void Currency::updateUserStatsCurrency(Currency& currency, const backend::VO::UserStatsVO& userStatsVo) {
    if (userStatsVo.ingame_cash == -1) {
        return;
    }
    // Stored before the event goes out, so that a listener reading this object finds the new
    // amount.
    currency.setMoneyVal(CurrencyTypeEnum::SILVER_COINS, userStatsVo.ingame_cash);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        events::UserStateEvent(events::UserStateEvent::SILVER_UPDATE));
}

Currency Currency::getCurrencyGainFromVO(const backend::VO::UserStatsVO& userStatsVO,
                                         const Currency& current) {
    Currency fromStats;
    if (userStatsVO.ingame_cash != -1) {
        fromStats.setMoneyVal(CurrencyTypeEnum::SILVER_COINS, userStatsVO.ingame_cash);
    }
    return fromStats.getCurrencyGain(current);
}

} // namespace vess::datatypes
