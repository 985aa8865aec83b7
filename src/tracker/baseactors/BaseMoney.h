#pragma once

#include <optional>
#include <string>

namespace tracker::baseactors {

// An amount of one currency, and the item it bought when there is one.
class BaseMoney {
public:
    BaseMoney() = default;
    BaseMoney(std::string currency, double amount, std::optional<std::string> item = std::nullopt)
        : amount(amount), currency(std::move(currency)), item(std::move(item)) {}

    // The shared record, all three fields set anew (no item leaves none).
    static BaseMoney& getInstance(const std::string& currency, double amount,
                                  const std::optional<std::string>& item = std::nullopt);

    double amount = 0;
    std::string currency;
    std::optional<std::string> item;
};

} // namespace tracker::baseactors
