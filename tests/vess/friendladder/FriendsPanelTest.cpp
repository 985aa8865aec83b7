// The friends ladder's list without a screen: the order (the default friend first, then by level,
// equal levels as they came), the cap, and where the invite tiles go.
#include "vess/friendladder/FriendsPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/friendladder/FriendTile.h"

namespace friendspaneltest {
namespace {

using vess::friendladder::FriendsPanel;
using vess::friendladder::FriendTile;

std::vector<FriendsPanel::Entry> friends(int n) {
    std::vector<FriendsPanel::Entry> list;
    for (int i = 0; i < n; ++i) {
        auto person = std::make_shared<r51core::social::SocialUserVO>();
        person->socialId = "f" + std::to_string(i);
        person->installed = true;
        list.push_back({person, 10.0});
    }
    return list;
}

// "F" a friend, "I" an invite tile.
std::string shape(const std::vector<FriendsPanel::Entry>& list) {
    std::string out;
    for (const auto& person : FriendsPanel::withInviteTiles(list)) {
        out += person ? 'F' : 'I';
    }
    return out;
}

TEST(FriendsPanelList, InviteTilesGoAfterEveryThreeFriendsAndPadTheListToThree) {
    const struct {
        int friends;
        std::string shape;
    } cases[] = {
        {0, "III"}, {1, "FII"}, {2, "FFI"}, {3, "FFF"}, {4, "FFFIF"}, {6, "FFFIFFFI"}, {7, "FFFIFFFIF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape(friends(c.friends)), c.shape) << c.friends << " friends";
    }
}

TEST(FriendsPanelList, TheDefaultFriendLeadsThenHigherLevelsAndTheCapKeepsTheFirst500) {
    auto list = friends(501);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].level = static_cast<double>(i % 50) + 2;
    }
    // The default friend below everyone's level, last in the networks' order.
    list.back().person->socialId = FriendTile::DEFAULT_FRIEND_ID;
    list.back().level = 1;
    FriendsPanel::orderAndCap(list);
    ASSERT_EQ(list.size(), FriendsPanel::MAX_NO_OF_FRIENDS);
    EXPECT_EQ(list.front().person->socialId, FriendTile::DEFAULT_FRIEND_ID);
    for (std::size_t i = 2; i < list.size(); ++i) {
        EXPECT_GE(*list[i - 1].level, *list[i].level) << i;
    }
    EXPECT_EQ(*list[1].level, 51) << "the highest level right after the default friend";
    // 500 entries: an invite after each complete three, none after the last two.
    EXPECT_EQ(FriendsPanel::withInviteTiles(list).size(), 500U + 166U);
}

TEST(FriendsPanelList, EqualLevelsAndUnknownLevelsKeepTheirOrder) {
    auto list = friends(4);
    list[1].level.reset();
    FriendsPanel::orderAndCap(list);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].person->socialId, "f" + std::to_string(i));
    }
}

TEST(FriendsPanelList, ATilesNameIsThePartBeforeTheFirstSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ada", "Ada"}, {"Ada Lovelace", "Ada"}, {"Ada  King Byron", "Ada"}, {"", ""}, {" Ada", ""}};
    for (const auto& [name, first] : cases) {
        EXPECT_EQ(FriendTile::firstName(name), first) << '"' << name << '"';
    }
}

} // namespace
} // namespace friendspaneltest
