/*
 * Converts between network names and type values through two separate lists. The static lookups
 * scan a constant table and report a miss as 0 or an empty optional, while fromFullname searches a
 * list of objects built on first use and throws on a miss. A network added to one list does not
 * appear in the other: "googleplus" resolves to 128 in the table, yet fromFullname throws for it.
 */
#include "r51core/backend/SocialNetworkEnum.h"

#include <array>

#include "platform/core/Error.h"

namespace r51core::backend {

namespace {
// One network's spellings and type value; the pointers refer to the header's string constants, so
// nothing is owned here.
struct Row {
    const char* full;
    const char* shortName;
    const char* display;
    std::uint32_t type;
};

// The array size is explicit, so a new row also needs the count raised.
constexpr std::array<Row, 7> kRows = {{
    {SocialNetworkEnum::FACEBOOK_FULL, SocialNetworkEnum::FACEBOOK_SHORT,
     SocialNetworkEnum::FACEBOOK_DISPLAY_NAME, SocialNetworkEnum::FACEBOOK_TYPE},
    {SocialNetworkEnum::GAME_CENTER_FULL, SocialNetworkEnum::GAME_CENTER_SHORT,
     SocialNetworkEnum::GAME_CENTER_DISPLAY_NAME, SocialNetworkEnum::GAME_CENTER_TYPE},
    {SocialNetworkEnum::MOCK_FULL, SocialNetworkEnum::MOCK_SHORT, SocialNetworkEnum::MOCK_DISPLAY_NAME,
     SocialNetworkEnum::MOCK_TYPE},
    {SocialNetworkEnum::IOS_FULL, SocialNetworkEnum::IOS_SHORT, SocialNetworkEnum::IOS_DISPLAY_NAME,
     SocialNetworkEnum::IOS_TYPE},
    {SocialNetworkEnum::ANDROID_FULL, SocialNetworkEnum::ANDROID_SHORT,
     SocialNetworkEnum::ANDROID_DISPLAY_NAME, SocialNetworkEnum::ANDROID_TYPE},
    {SocialNetworkEnum::TOVRIN_FULL, SocialNetworkEnum::TOVRIN_SHORT, SocialNetworkEnum::TOVRIN_DISPLAY_NAME,
     SocialNetworkEnum::TOVRIN_TYPE},
    {SocialNetworkEnum::GOOGLE_PLUS_FULL, SocialNetworkEnum::GOOGLE_PLUS_SHORT,
     SocialNetworkEnum::GOOGLE_PLUS_DISPLAY_NAME, SocialNetworkEnum::GOOGLE_PLUS_TYPE},
}};

// Matches the whole value, not single bits: a combination such as 3 (Facebook 1 plus Game Center
// 2) finds no row. The null result is what the three name getters below turn into an empty
// optional.
const Row* rowOf(std::uint32_t type) {
    for (const Row& r : kRows) {
        if (r.type == type) {
            return &r;
        }
    }
    return nullptr;
}
} // namespace

std::uint32_t SocialNetworkEnum::getSNTypeBySNShortName(const std::optional<std::string>& name) {
    if (!name) {
        return 0;
    }
    for (const Row& r : kRows) {
        // Either spelling is accepted, so "iOS" and "ios" both give 16, while "IOS" matches
        // neither and falls through to 0.
        if (*name == r.shortName || *name == r.full) {
            return r.type;
        }
    }
    return 0;
}

std::optional<std::string> SocialNetworkEnum::getSNShortNameBySNType(std::uint32_t type) {
    const Row* r = rowOf(type);
    return r ? std::optional<std::string>(r->shortName) : std::nullopt;
}

std::optional<std::string> SocialNetworkEnum::getSNSNameBySNType(std::uint32_t type) {
    const Row* r = rowOf(type);
    return r ? std::optional<std::string>(r->full) : std::nullopt;
}

std::optional<std::string> SocialNetworkEnum::getSNSDisplayNameBySNType(std::uint32_t type) {
    const Row* r = rowOf(type);
    return r ? std::optional<std::string>(r->display) : std::nullopt;
}

// The list is created on the first call and never changed afterwards, so references to its
// elements, such as the one fromFullname returns, stay valid until static destruction.
const std::vector<SocialNetworkEnum>& SocialNetworkEnum::entries() {
    // The order in which fromFullname searches.
    static const std::vector<SocialNetworkEnum> list = {
        {FACEBOOK_FULL, FACEBOOK_SHORT, FACEBOOK_INITIAL},
        {MOCK_FULL, MOCK_SHORT, MOCK_INITIAL},
        {IOS_FULL, IOS_SHORT, IOS_INITIAL},
        {ANDROID_FULL, ANDROID_SHORT, ANDROID_INITIAL},
        {GAME_CENTER_FULL, GAME_CENTER_SHORT, GAME_CENTER_INITIAL},
        {TOVRIN_FULL, TOVRIN_SHORT, TOVRIN_INITIAL},
    };
    return list;
}

// Compares full names only: "facebook" is found, but the short name "fb" throws.
const SocialNetworkEnum& SocialNetworkEnum::fromFullname(const std::string& fullname) {
    for (const SocialNetworkEnum& e : entries()) {
        if (e.fullname_ == fullname) {
            return e;
        }
    }
    throw platform::Error("Unknown social network fullname: " + fullname);
}

std::string SocialNetworkEnum::toString() const {
    return "SocialNetworkEnum{_fullname=" + fullname_ + ",_shortname=" + shortname_ +
           ",_firstInitial=" + firstInitial_ + "}";
}

} // namespace r51core::backend
