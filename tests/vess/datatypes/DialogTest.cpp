#include "vess/datatypes/Dialog.h"

#include <gtest/gtest.h>

#include "vess/datatypes/VessConversationTagEnum.h"

namespace {

using vess::datatypes::Dialog;
using vess::datatypes::VessConversationTagEnum;

struct LineCase {
    const char* piece;
    std::optional<std::string> character;
    std::string text;
    std::optional<std::string> sfx;
    std::optional<std::string> action;
};

// One piece of a dialogue text, read as the player and the preloader read it.
TEST(DialogTest, ALineByItsColonsTagsAndBlanks) {
    const LineCase cases[] = {
        {"hermit:hello", "hermit", "hello", std::nullopt, std::nullopt},
        // The text keeps its blanks; the key loses its first blank only.
        {"hermit: hello there ", "hermit", " hello there ", std::nullopt, std::nullopt},
        {"Old Hermit:hi", "OldHermit", "hi", std::nullopt, std::nullopt},
        {" hermit:hi", "hermit", "hi", std::nullopt, std::nullopt},
        {"a  b:hi", "a b", "hi", std::nullopt, std::nullopt},
        // No colon: the hub's own speaker says the whole piece.
        {"Welcome home", "davave", "Welcome home", std::nullopt, std::nullopt},
        {"", "davave", "", std::nullopt, std::nullopt},
        {"_hermit:hi:hermit_laugh", "_hermit", "hi", "hermit_laugh", std::nullopt},
        // A colon inside a text cuts it: what follows becomes the sound key, the rest is dropped.
        {"hermit:It is 5:30 now:snd", "hermit", "It is 5", "30 now", std::nullopt},
        {"hermit:", "hermit", "", std::nullopt, std::nullopt},
        // An action line has no text and no sound, whatever else the piece holds.
        {"hermit: look @@zoom_building@mill@@ there:snd", "meta_davave_01", "", std::nullopt,
         "zoom_building@mill"},
        {"@@zoom_building@mill@@@@kingdom_unlock_effect@x@@", "meta_davave_01", "", std::nullopt,
         "zoom_building@mill"},
        {"@@kingdom_revisit_effect@qel@@", std::nullopt, "", std::nullopt, "kingdom_revisit_effect@qel"},
        {"@@kingdom_revisit_day_effect@qel@@", "meta_davave_01", "", std::nullopt,
         "kingdom_revisit_day_effect@qel"},
        // Not a tag: a blank in the key, a missing value, single at signs.
        {"@@zoom building@mill@@", "davave", "@@zoom building@mill@@", std::nullopt, std::nullopt},
        {"@@zoom_building@@", "davave", "@@zoom_building@@", std::nullopt, std::nullopt},
        {"x:@zoom_building@mill@", "x", "@zoom_building@mill@", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        const Dialog line = Dialog::parseLine(c.piece);
        EXPECT_EQ(line.character, c.character);
        EXPECT_EQ(line.dialogText, c.text);
        EXPECT_EQ(line.sfx, c.sfx);
        EXPECT_EQ(line.customAction, c.action);
        EXPECT_FALSE(line.sfxLoaded);
    }
}

TEST(DialogTest, ATextIsCutAtEverySeparatorWithoutTrimming) {
    const auto lines = Dialog::parseDialogs("hermit:one ### _fox:two###");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].dialogText, "one ");
    // The blank after the separator is the key's first blank.
    EXPECT_EQ(lines[1].character, "_fox");
    EXPECT_EQ(lines[1].dialogText, "two");
    // A trailing separator ends with an empty line of the hub's speaker, as an empty text is one.
    EXPECT_EQ(lines[2], Dialog::parseLine(""));
    EXPECT_EQ(Dialog::parseDialogs(""), std::vector<Dialog>{Dialog::parseLine("")});
    EXPECT_EQ(Dialog::parseDialogs("######").size(), 3U);
}

TEST(DialogTest, TheTagHelpers) {
    EXPECT_EQ(VessConversationTagEnum::getCustomAction("say @@a_1@B2@@ and @@c@d@@"), "a_1@B2");
    EXPECT_EQ(VessConversationTagEnum::getCustomAction("@@a@@"), std::nullopt);
    EXPECT_EQ(VessConversationTagEnum::parseTag("zoom_building@mill"),
              (std::pair<std::string, std::string>{"zoom_building", "mill"}));
    EXPECT_EQ(VessConversationTagEnum::parseTag("alone"), (std::pair<std::string, std::string>{"alone", ""}));
}

} // namespace
