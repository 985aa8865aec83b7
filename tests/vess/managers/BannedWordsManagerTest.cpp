// The banned-word list from static data served to the registry: its normalised entries, the
// check the community tab makes on a new play id, and the masking.
#include "vess/managers/BannedWordsManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/managers/StaticDataFixture.h"

namespace vess::testing {
namespace {

using managers::BannedWordsManager;

Value bannedWord(const std::string& word) {
    return row("BannedWordsTypeVO", {{"id", Value(1.0)}, {"banned_word", Value(word)}});
}

class BannedWordsManagerTest : public StaticDataFixture {
protected:
    void TearDown() override {
        words().forgetProcessState();
        resetAll();
        StaticDataFixture::TearDown();
    }
    void serveWords(const std::vector<std::string>& list) {
        std::vector<Value> rows;
        for (const auto& w : list) {
            rows.push_back(bannedWord(w));
        }
        serveMeta("words.binary");
        serve("words.binary", dataFile({{"BannedWordsTypeVO", std::move(rows)}}));
    }
    void loadWords(const std::vector<std::string>& list) {
        serveWords(list);
        start();
        settle();
        ASSERT_EQ(readyCount, 1);
        words().initialize();
    }
    static BannedWordsManager& words() { return BannedWordsManager::instance(); }
};

TEST_F(BannedWordsManagerTest, RowsAskedForBeforeTheyArriveComeOnceWithoutWhiteSpaceAndInLowerCase) {
    serveWords({"BadWord", "Bad Word", " ugly\tTHING\n"});
    start();
    words().initialize();
    words().initialize(); // a second request while the rows are awaited
    EXPECT_TRUE(words().bannedWords().empty());
    settle();
    EXPECT_EQ(words().bannedWords(), (std::vector<std::string>{"badword", "badword", "uglything"}))
        << "both answers together hold the list once";
    words().reset(); // a soft restart keeps the list
    words().initialize();
    EXPECT_EQ(words().bannedWords().size(), 3u);
}

TEST_F(BannedWordsManagerTest, ATextIsRefusedWhenItHoldsAnEntryAnywhereInAnyCase) {
    loadWords({"Bad Word"});
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c :
         {Case{"", true}, Case{"badword", false}, Case{"xxBADWORDxx", false}, Case{"MyBadWordIsHere", false},
          Case{"bad word", true}, Case{"bad_word", true}, Case{"PlayId1", true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(words().isStringValid(c.text), c.valid);
    }
}

TEST_F(BannedWordsManagerTest, WithNoListEveryTextIsValidAndMaskingOnlyTrims) {
    words().initialize();
    EXPECT_TRUE(words().isStringValid("badword"));
    EXPECT_EQ(words().replaceBannedWord("  <b>badword</b> "), "bbadword/b");
}

TEST_F(BannedWordsManagerTest, MaskingDropsBracketsTrimsAndReplacesEachEntryAsAPatternIgnoringCase) {
    loadWords({"badword", "ugl(y|ie)"});
    struct Case {
        const char* text;
        const char* with;
        const char* masked;
    };
    for (const Case& c : {Case{"  <b>BadWord</b>  ", "***", "b***/b"},
                          Case{"ugly and UGLIE badwordbadword", "***", "*** and *** ******"},
                          Case{" <> \t<", "***", ""}, Case{"", "***", ""}, Case{"so badword", "#", "so #"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(words().replaceBannedWord(c.text, c.with), c.masked);
    }
}

// An entry empty after normalisation refuses every text (as the list is meant to be read), but
// neither it nor an entry that is no pattern may wreck the masking: both are skipped, logged once.
TEST_F(BannedWordsManagerTest, AnEmptyEntryRefusesEveryTextAndUnusablePatternsAreSkippedByTheMasking) {
    loadWords({" ", "bad(", "ugly"});
    EXPECT_FALSE(words().isStringValid("anything"));
    EXPECT_TRUE(words().isStringValid(""));
    EXPECT_EQ(words().replaceBannedWord("ugly bad("), "*** bad(");
    EXPECT_EQ(words().replaceBannedWord("ugly again"), "*** again");
    int logged = 0;
    for (const auto& t : traces) {
        logged += t.find("banned words:") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 2) << "each unusable entry once";
}

} // namespace
} // namespace vess::testing
