/*
 * Splits a cost text into key and amount pairs, keeping text order and repeated keys; unlockIsland
 * relies on that order when it takes the first entry as the unlock material.
 */
#include "ItemNotation.h"

#include <exception>
#include <sstream>

namespace gameserver {

std::vector<std::pair<std::string, double>> notationItems(const std::string& notation) {
    std::vector<std::pair<std::string, double>> out;
    std::stringstream ss(notation);
    std::string entry;
    while (std::getline(ss, entry, ',')) {
        if (entry.empty())
            continue;
        const auto star = entry.find('*');
        double amount = 1;
        if (star != std::string::npos) {
            const std::string count = entry.substr(star + 1);
            const auto colon = count.find(':');
            try {
                // "a*2:5" yields 5 and "a*3" yields 3; text that std::stod rejects drops just this
                // entry.
                amount = std::stod(colon == std::string::npos ? count : count.substr(colon + 1));
            } catch (const std::exception&) {
                continue;
            }
        }
        out.emplace_back(entry.substr(0, star), amount);
    }
    return out;
}

} // namespace gameserver
