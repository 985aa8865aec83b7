// The trade types' vocabulary: pack picture names, titles (trade types compared exactly, never
// upper-cased) and the typed error of a type the trading post lacks.
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/managers/I18nManager.h"

namespace {

using vess::tradingPost::datatypes::TradeTypeEnum;
using vess::tradingPost::datatypes::UnknownTradeType;

// Checks three kinds of lookup: an energy amount to its picture, a trade type to its title, and a
// trade type to its page classes. Both type lookups go by exact spelling but differ on a miss: the
// title falls back to a text, while the class lookups throw. The title test reads the text store,
// so it parses its texts before it asks.
TEST(TradeTypeEnumTest, PackPicturesHaveTwoDigitsBelowTen) {
    struct Case {
        long long amount;
        const char* name;
    };
    for (const Case& c :
         {Case{0, "energy_pack_00"}, Case{3, "energy_pack_03"}, Case{9, "energy_pack_09"},
          Case{10, "energy_pack_10"}, Case{25, "energy_pack_25"}, Case{100, "energy_pack_100"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(TradeTypeEnum::getEnergyImageType(c.amount), c.name);
    }
    EXPECT_EQ(TradeTypeEnum::getEnergyImagePath(3), "$CATALOG$/img/materials/$UISCALE$/energy_pack_03.jxr");
}

TEST(TradeTypeEnumTest, TitlesFollowTheTypeAsWrittenAndAnyOtherIsUndefined) {
    r51core::managers::I18nManager::instance().parse(R"(<texts><generic>
        <HINTS>Hints</HINTS><ENERGY_CAPS>ENERGY</ENERGY_CAPS><UNDEFINED_TRADE_TYPE>Undefined</UNDEFINED_TRADE_TYPE>
        </generic></texts>)");
    struct Case {
        const char* type;
        const char* title;
    };
    // "ENERGY" is the title shown for the type "Energy" and yet no type itself, so asking for it
    // gives the fallback, as the empty type does.
    for (const Case& c :
         {Case{"Hint", "Hints"}, Case{"Energy", "ENERGY"}, Case{"HINT", "Undefined"},
          Case{"ENERGY", "Undefined"}, Case{"Real_cash", "Undefined"}, Case{"", "Undefined"}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(TradeTypeEnum::getTitleByTradeType(c.type), c.title);
    }
    EXPECT_EQ(TradeTypeEnum::TRADE_TYPE_LIST(), (std::vector<std::string>{"Hint", "Energy"})) << "Hint first";
}

TEST(TradeTypeEnumTest, ATypeTheTradingPostLacksIsATypedErrorNamingIt) {
    for (const char* type : {"Real_cash", "HINT", "energy", ""}) {
        SCOPED_TRACE(type);
        try {
            (void)TradeTypeEnum::getListViewClassFor(type);
            // Reached only when nothing was thrown; it records the failure and lets the loop go on
            // to the remaining types.
            ADD_FAILURE() << "no list page for " << type;
        } catch (const UnknownTradeType& e) {
            // The type is appended as given, so for the empty type the message ends with the blank
            // after "type".
            EXPECT_EQ(std::string(e.what()), std::string("Unknown craft type ") + type);
        }
        EXPECT_THROW((void)TradeTypeEnum::getMainPageTileFor(type), UnknownTradeType);
    }
    EXPECT_TRUE(TradeTypeEnum::getListViewClassFor("Hint"));
    EXPECT_TRUE(TradeTypeEnum::getMainPageTileFor("Energy"));
}

} // namespace
