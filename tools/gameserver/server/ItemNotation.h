#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gameserver {

// The entries of an item-notation text ("key*amount,key*low:high") as key and amount, a range at
// its upper bound and a bare key as one; an entry whose amount is no number is skipped.
[[nodiscard]] std::vector<std::pair<std::string, double>> notationItems(const std::string& notation);

} // namespace gameserver
