/*
 * Pairs the network bits with their native names and turns a name back into its bit by matching
 * positions in the two lists.
 */
#include "vxk/VXKSocialNetwork.h"

namespace vxk {

VXKSocialNetwork::VXKSocialNetwork(std::int32_t value)
    : VXKEnum("VXKSocialNetwork", true, value,
              {{1, "SN_FACEBOOK"},
               {2, "SN_ADDRESSBOOK"},
               {4, "SN_GAMECENTER"},
               {8, "SN_COMMUNITY"},
               {16, "SN_GOOGLEPLUS"},
               {32, "SN_MAX"}}) {}

std::vector<std::int32_t> VXKSocialNetwork::allValues() {
    return VXKSocialNetwork().values();
}

// An instance is built before the names are looked up by type name; when no list is found the
// answer is empty.
std::vector<std::string> VXKSocialNetwork::nativeNames() {
    (void)VXKSocialNetwork();
    return getNativeStrings("VXKSocialNetwork").value_or(std::vector<std::string>{});
}

std::int32_t VXKSocialNetwork::mapNativeStringtoValue(const std::string& text) {
    if (text == "SN_ALL" || text == "ALL") {
        return ALL;
    }
    auto values = allValues();
    auto names = nativeNames();
    // names[i] belongs to values[i], so both lists must keep one order: "GOOGLEPLUS" becomes
    // "SN_GOOGLEPLUS", the fifth name, and gives the fifth value, 16.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == names[i] || "SN_" + text == names[i]) {
            return values[i];
        }
    }
    return -1;
}

} // namespace vxk
