/*
 * Checks the text forms, comparisons and name registries shared by the SDK's enum-like types.
 * Plain types such as VXKStatus name one value, while mask types such as VXKSocialNetwork join the
 * names of their set bits. The registries are also read backwards, from a native name to its
 * value.
 */
#include "vxk/VXKEnum.h"

#include <gtest/gtest.h>

#include "vxk/VXKActivityKey.h"
#include "vxk/VXKFriendFilter.h"
#include "vxk/VXKIDMappingConflictResolution.h"
#include "vxk/VXKReplyType.h"
#include "vxk/VXKRequestType.h"
#include "vxk/VXKSessionState.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKStatus.h"
#include "vxk/VXKUserField.h"

using namespace vxk;

TEST(VXKEnum, TextFormsOfPlainValuesAndMasks) {
    // Both sides are optional so that a value without a name stays distinct from the empty text of
    // a mask with no bits set.
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> expected;
    } cases[] = {
        {VXKStatus(30).toString(), std::nullopt}, // past MAX: no name
        {VXKStatus(26).toString(), "MAX"},
        {VXKStatus(10).toString(), "USER_CANCELED"},
        {VXKStatus(-1).toString(), std::nullopt},
        {VXKSocialNetwork(0).toString(), ""},
        {VXKSocialNetwork(17).toString(), "SN_FACEBOOK | SN_GOOGLEPLUS"},
        {VXKSocialNetwork(VXKSocialNetwork::ALL).toString(),
         "SN_FACEBOOK | SN_ADDRESSBOOK | SN_GAMECENTER | SN_COMMUNITY | SN_GOOGLEPLUS"},
        {VXKSessionState(18).toString(), "NOT_LOGGED_IN | APP_NOT_AUTHORIZED"},
        {VXKFriendFilter(0).toString(), ""},
        {VXKFriendFilter(3).toString(), "BY_PLATFORM | BY_HAS_PLAYED_EVER"},
        {VXKIDMappingConflictResolution(1).toString(), "OVERWRITE"},
        {VXKRequestType(1).toString(), "REQUEST_TYPE_GIFT"},
        {VXKReplyType(1).toString(), "DECLINE"},
        {VXKUserField(VXKUserField::USER_NAME).toString(), "name"},
        {VXKActivityKey(VXKActivityKey::SUBJECT).toString(), "ACTIVITY_KEY_SUBJECT"},
    };
    // Rows are reported by index because the text itself may be absent or empty.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].text, cases[i].expected) << "case " << i;
    }
    // Where toString gives nothing, text falls back to the word null, so it can be used directly
    // in messages.
    EXPECT_EQ(VXKStatus(30).text(), "null");
}

TEST(VXKEnum, MasksContainByBitsAndStatusesCompareByValue) {
    // 17 is 16 + 1, so the Google Plus bit is found and the Game Center bit is not.
    VXKSocialNetwork both(17);
    EXPECT_TRUE(both.contains(VXKSocialNetwork(VXKSocialNetwork::GOOGLEPLUS)));
    EXPECT_FALSE(both.contains(VXKSocialNetwork(VXKSocialNetwork::GAMECENTER)));
    VXKSessionState state(18);
    EXPECT_TRUE(state.contains(VXKSessionState(VXKSessionState::NOT_LOGGED_IN)));
    EXPECT_FALSE(state.contains(VXKSessionState(VXKSessionState::APP_AUTHORIZED)));
    EXPECT_TRUE(VXKStatus(7) == VXKStatus(VXKStatus::NOT_AUTHORIZED));
    EXPECT_EQ(VXKStatus().value(), VXKStatus::SUCCESS);
}

TEST(VXKEnum, RegistriesListValuesAndNamesInOrder) {
    // The last value, 32, belongs to the MAX marker and is not part of ALL, which is 1 + 2 + 4 + 8
    // + 16 = 31.
    EXPECT_EQ(VXKSocialNetwork::allValues(), (std::vector<std::int32_t>{1, 2, 4, 8, 16, 32}));
    EXPECT_EQ(VXKSocialNetwork::nativeNames().back(), "SN_MAX");
    (void)VXKStatus();
    // Names run from value 0 up to MAX at 26, which makes 27.
    EXPECT_EQ(VXKEnum::getNativeStrings("VXKStatus")->size(), 27u);
    EXPECT_EQ(VXKEnum::getValues("NoSuchType"), std::nullopt);

    struct Case {
        const char* text;
        std::int32_t value;
    } names[] = {{"SN_GOOGLEPLUS", 16}, {"GOOGLEPLUS", 16}, {"COMMUNITY", 8}, {"SN_MAX", 32},     {"MAX", 32},
                 {"SN_ALL", 31},        {"ALL", 31},        {"", -1},         {"sn_facebook", -1}};
    // The SN_ prefix may be left out, but case matters. Empty and unknown names give -1, which is
    // no valid mask.
    for (const auto& c : names) {
        EXPECT_EQ(VXKSocialNetwork::mapNativeStringtoValue(c.text), c.value) << c.text;
    }
}
