// The checks of a new play id, in their order, with the server's prefix given or from the rule, and
// the banned words of static data (the rows served to the registry, any case).
#include "vess/messagecenter/ui/views/friends/PlayIdValidation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/managers/BannedWordsManager.h"
#include "vess/managers/StaticDataFixture.h"

namespace vess::testing {
namespace {

using messagecenter::friends::PlayIdValidation;

bool noBannedWords(std::string_view) {
    return true;
}

TEST(PlayIdValidationTest, TheFirstFailedCheckNamesTheRefusal) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* refusal; // "" passes every check
    } cases[] = {
        {"", "PlayId", PlayIdValidation::NOT_VALID},
        {"abcd", "PlayId", PlayIdValidation::NOT_VALID},
        {"ab-cd", "PlayId", PlayIdValidation::ALPHA_NUMERIC},
        {"ab-c", "PlayId", PlayIdValidation::NOT_VALID}, // the length is checked first
        {"ab cd", "PlayId", PlayIdValidation::ALPHA_NUMERIC},
        {"PlayId", "PlayId", PlayIdValidation::TAKEN},
        {"PlayId1", "PlayId", PlayIdValidation::TAKEN},
        {"PlayId987", "PlayId", PlayIdValidation::TAKEN},
        {"PlayId105", "PlayId", ""}, // a 0 is no digit the server gives out
        {"playid123", "PlayId", ""}, // letter case counts
        {"PlayId_1", "PlayId", ""},
        {"Guest42", "Guest", PlayIdValidation::TAKEN},
        {"PlayId42", "Guest", ""},
        {"a_very_long_play_id_with_no_upper_bound_at_all_1234567890", "PlayId", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto refusal = PlayIdValidation::refusalOf(c.text, c.prefix, &noBannedWords);
        EXPECT_EQ(refusal.value_or(""), c.refusal);
    }
}

class PlayIdBannedWordsTest : public StaticDataFixture {
protected:
    void TearDown() override {
        managers::BannedWordsManager::instance().forgetProcessState();
        resetAll();
        StaticDataFixture::TearDown();
    }
};

TEST_F(PlayIdBannedWordsTest, ABannedWordInAnyCaseIsRefusedAfterTheOtherChecks) {
    serveMeta("words.binary");
    serve("words.binary",
          dataFile({{"BannedWordsTypeVO",
                     {row("BannedWordsTypeVO", {{"id", Value(1.0)}, {"banned_word", Value("Rude")}})}}}));
    start();
    settle();
    ASSERT_EQ(readyCount, 1);
    struct Case {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"MyRUDEname", PlayIdValidation::BANNED_WORD},
        {"rude1", PlayIdValidation::BANNED_WORD},
        {"rude", PlayIdValidation::NOT_VALID},
        {"ru-de1", PlayIdValidation::ALPHA_NUMERIC},
        {"PoliteName", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayIdValidation::refusalOf(c.text).value_or(""), c.refusal)
            << "no prefix rule: the server's ids start with PlayId";
    }
    EXPECT_EQ(PlayIdValidation::refusalOf("PlayId7").value_or(""), PlayIdValidation::TAKEN);
}

} // namespace
} // namespace vess::testing
