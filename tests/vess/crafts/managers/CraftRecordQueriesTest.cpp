/*
 * Checks the queries that work out facts from a single record: a slot's time left, price, progress
 * and picture, and a recipe's slots, type, title, outputs and materials. A slot names its recipe
 * by key and type, so the recipe tables must be in before a slot is asked about, and its times are
 * measured against the server clock that putSlotWorld sets. The material queries also take a
 * building level, whose upgrade cost is written like a recipe's ingredients.
 */
#include "vess/crafts/managers/CraftRecordQueries.h"

#include <gtest/gtest.h>

#include "backend/VessDataManager.h"
#include "vess/crafts/CraftFixture.h"

namespace crafttest {
namespace {

using backend::VO::CraftingRecipeGeneralVO;
using backend::VO::CraftingRecipeIslandVO;
using backend::VO::CraftingRecipeQuestVO;
using vess::crafts::managers::CraftRecordQueries;

class CraftRecords : public CraftFixture {
protected:
    void putSlotWorld() {
        putCraftWorld();
        putRecipes({}, {}, {},
                   {recipe<CraftingRecipeGeneralVO>("r_long", "thread*1", "cloth*1", 1, "qel", "600"),
                    recipe<CraftingRecipeGeneralVO>("r_frac", "thread*1", "charm*1", 2, "qel", "90.2")});
        // The half second makes the rounding visible: a slot begun at 10000 has run for 100.5
        // seconds, so cut and uncut results differ.
        backend::VessDataManager::instance().setServerTime(10100.5);
    }
};

TEST_F(CraftRecords, ASlotsTimeLeftPriceAndProgressByTheServerClock) {
    putSlotWorld();
    // A slot's second argument is its state: 0 idle, 1 crafting, 2 complete. Progress follows from
    // the time left after it is cut, so it is (600 - 499) / 600 = 101 / 600 and not 100.5 / 600.
    // The cut goes toward zero: 700.5 seconds run of 600 leave -100.5, which becomes -100.
    struct Case {
        const char* name;
        std::shared_ptr<backend::VO::CraftingSlotVO> slot;
        std::int32_t timeRemaining;
        std::int32_t speedupCost;
        double progress;
        bool image;
    } cases[] = {
        // 600 s begun 100.5 s ago: 499.5 left, cut to 499, and 499 / 300 taken up to 2.
        {"crafting", slot(1, 1, "r_long", "general", 10000), 499, 2, 101.0 / 600, true},
        {"last minute", slot(1, 1, "r_long", "general", 10100 - 540), 59, 0, 541.0 / 600, true},
        // Overdue while still crafting: negative, progress beyond 1, finishing free.
        {"overdue", slot(1, 1, "r_long", "general", 10100 - 700), -100, 0, 700.0 / 600, true},
        {"a time of 90.2 s is 91", slot(1, 1, "r_frac", "general", 10100), 90, 1, 1.0 / 91, true},
        {"complete", slot(1, 2, "r_long"), 0, 0, 1, true},
        {"idle", slot(1, 0, "r_long"), 0, 0, 0, false},
        {"no such recipe", slot(1, 1, "r_gone", "general", 10000), 0, 0, 0, false},
        {"recipe of another type", slot(1, 1, "r_long", "location_unlock", 10000), 0, 0, 0, false},
    };
    // Key and type must both fit: r_long asked for under location_unlock is as unknown as r_gone,
    // and both give zeros and no picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.timeRemaining, CraftRecordQueries::timeRemaining(*c.slot));
        EXPECT_EQ(c.speedupCost, CraftRecordQueries::speedupCost(*c.slot));
        EXPECT_DOUBLE_EQ(c.progress, CraftRecordQueries::getProgress(*c.slot));
        EXPECT_EQ(c.image, CraftRecordQueries::imageURL(*c.slot).has_value());
    }
    EXPECT_EQ("Cloth", CraftRecordQueries::text_title(*slot(1, 1, "r_long")));
    EXPECT_EQ("", CraftRecordQueries::text_title(*slot(1, 1, "r_gone")));
}

TEST_F(CraftRecords, ARecipeWithoutSlotsOrTableOrOutputs) {
    putSlotWorld();
    // Built here and put in no table, with an empty output list, so that each query has to answer
    // without a slot, a type or an output.
    const auto loose = recipe<CraftingRecipeQuestVO>("r_loose", "thread*2,xp*5,lost*1", "");
    EXPECT_EQ(-1, CraftRecordQueries::shortestSlotId(*loose));
    // -1 keeps "no slot" apart from 0, the state of an idle slot. Such a recipe still counts as
    // inactive.
    EXPECT_EQ(-1, CraftRecordQueries::shortestCraftingState(*loose));
    EXPECT_TRUE(CraftRecordQueries::isCraftingInactive(*loose));
    EXPECT_FALSE(CraftRecordQueries::canBeCollected(*loose));
    EXPECT_EQ(nullptr, CraftRecordQueries::getShortestSlot(*loose));
    EXPECT_EQ("", CraftRecordQueries::craftType(*loose)) << "in no table";
    EXPECT_FALSE(CraftRecordQueries::isOneTimeCraftItem(*loose));
    EXPECT_EQ("", CraftRecordQueries::text_title(*loose));
    EXPECT_EQ(std::nullopt, CraftRecordQueries::imageURL(*loose));
    EXPECT_EQ(nullptr, CraftRecordQueries::getFirstOutputItem(*loose));
    EXPECT_EQ(std::nullopt, CraftRecordQueries::getFirstOutputKey(*loose));

    const auto held = crafts.getCraftRecipeVOByKey("r_long");
    ASSERT_NE(nullptr, held);
    EXPECT_EQ("general", CraftRecordQueries::craftType(*held));
    EXPECT_EQ("cloth", CraftRecordQueries::getFirstOutputKey(*held));
    // Outputs are counted from 0, so index 1 is past the single output and gives null instead of
    // failing.
    EXPECT_EQ(nullptr, CraftRecordQueries::getOutputAt(*held, 1));
    EXPECT_EQ("Cloth", CraftRecordQueries::text_title(*held));
}

TEST_F(CraftRecords, MaterialsOfARecipeAndOfABuildingLevel) {
    putSlotWorld();
    auto names = [](const CraftRecordQueries::MaterialList& list) {
        Keys out;
        for (const auto& m : list) {
            out.push_back(backend::VO::textOf(m->key));
        }
        return out;
    };
    // Energy, an unknown key and a transaction item without a material record are left out.
    const auto r =
        recipe<CraftingRecipeGeneralVO>("r", "form*1,thread*2,energy*3,lost*1,dye*1", "cloth*1,xp*5");
    // The materials keep the order of the ingredient text: form, thread, dye.
    EXPECT_EQ((Keys{"form", "thread", "dye"}), names(CraftRecordQueries::getMaterialsInput(*r)));
    EXPECT_EQ((Keys{"cloth"}), names(CraftRecordQueries::getMaterialsOutput(*r)));
    // Of the three input materials thread drops out here, while the tools form and dye stay.
    EXPECT_EQ((Keys{"form", "dye"}), names(CraftRecordQueries::getSpecialMaterials(*r)));
    EXPECT_EQ(std::optional<std::string>("paper"), CraftRecordQueries::isPaperIncluded(*r));
    // The transaction outputs keep xp, which the material list above leaves out, hence 2 here
    // against 1 there.
    EXPECT_EQ(2u, CraftRecordQueries::getTransactionOutput(*r).size());

    const auto thread = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey("thread");
    const auto cloth = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey("cloth");
    // One query looks at the inputs and the other at the outputs: cloth is rewarded by this recipe
    // but not required. A null material is answered with false.
    EXPECT_TRUE(CraftRecordQueries::requiresMaterial(*r, thread.get()));
    EXPECT_FALSE(CraftRecordQueries::requiresMaterial(*r, cloth.get()));
    EXPECT_TRUE(CraftRecordQueries::rewardsMaterial(*r, cloth.get()));
    EXPECT_FALSE(CraftRecordQueries::requiresMaterial(*r, nullptr));

    // A building level is such a record too: its upgrade cost.
    const auto mill = islandtest::level("mill", 1, 4, "amber*2,silver*100,thread*1");
    // Silver is part of the cost but no material, so two of the three entries remain, in the order
    // of the text.
    EXPECT_EQ((Keys{"amber", "thread"}), names(CraftRecordQueries::getRequiredMaterials(*mill)));
    EXPECT_TRUE(CraftRecordQueries::requiresMaterial(*mill, thread.get()));
}

} // namespace
} // namespace crafttest
