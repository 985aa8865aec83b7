#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class UserStatsVO;
}

namespace vess::datatypes {

// Money by currency type; gold is never held here. A missing type reads as 0.
class Currency {
public:
    using Map = std::map<std::string, double>;

    [[nodiscard]] static const std::vector<std::string>& knownTypes();

    void setMoneyVal(const std::string& type, double value) { values_[type] = value; }
    [[nodiscard]] std::int32_t getMoneyVal(const std::string& type) const;
    [[nodiscard]] Map& getAllTypes() { return values_; }
    // Every amount becomes floor(amount x (1 + incrementFactor / 100) ^ count).
    void changeToMarketPriceOnCount(double incrementFactor, double count);
    void negate();
    [[nodiscard]] std::int32_t getDifference(const std::string& type, const Currency& other) const;
    // For each known type, this minus `other` where that is not 0.
    [[nodiscard]] Currency getCurrencyGain(const Currency& other) const;
    [[nodiscard]] std::int32_t divideBy(const std::string& key, double value) const;
    void setZero() { values_.clear(); }
    [[nodiscard]] bool isZero() const;
    [[nodiscard]] std::string getOnlyValueType() const;

    // Silver from a stats record unless it is -1 ("unchanged"); announces the silver change.
    static void updateUserStatsCurrency(Currency& currency, const backend::VO::UserStatsVO& userStatsVo);
    // What a stats record adds to `current` (the player's currency, which the player state holds).
    [[nodiscard]] static Currency getCurrencyGainFromVO(const backend::VO::UserStatsVO& userStatsVO,
                                                        const Currency& current);
    [[nodiscard]] static double getCurCityCashAfterConversion(double cityType, double silverValue) {
        (void)cityType;
        return silverValue;
    }

private:
    Map values_;
};

} // namespace vess::datatypes
