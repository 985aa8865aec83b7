/*
 * Checks how BaseViralsCMS turns a stored template row and a set of values into a finished viral,
 * and when it gives null or throws instead. The fixture parses a small text document into the
 * shared I18nManager and points TextLookup at it, so message and title come from there while
 * image, track code and kind come from the row. HandedRows separates starting a store from giving
 * it rows, which makes the state in between testable.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SocialTestDoubles.h"
#include "backend/VO/TextLookup.h"
#include "platform/core/Error.h"
#include "r51core/managers/I18nManager.h"

namespace socialtest {
namespace {

using platform::amf::Value;

// Rows handed in by the test, or none yet.
class HandedRows : public r51core::social::BaseViralsCMS {
public:
    // start() meets the empty loadViralVOs below, so the store stays uninitialised until the test
    // calls hand().
    HandedRows() { start(); }
    void hand(std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>> rows) {
        onViralVOsLoaded(rows);
    }
    // Shows up as the first part of a viral's data: 3 with track code lvl_12 gives "3,lvl_12".
    std::uint32_t serverType = 3;

protected:
    void loadViralVOs() override {}
    void
    onViralVOsLoaded(const std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>>& rows) override {
        for (const auto& row : rows) {
            templates_[backend::VO::textOf(row->key)] = row;
        }
        initialized_ = true;
    }
    [[nodiscard]] std::uint32_t activeServerType() const override { return serverType; }
};

// A store that forgets to load its rows.
class Unfinished : public r51core::social::BaseViralsCMS {
public:
    // No override exists here, so start() ends in the base class's loadViralVOs, which throws; the
    // constructor never completes.
    Unfinished() { start(); }
};

std::shared_ptr<backend::VO::ViralTemplateVO> row(const std::string& key) {
    auto r = std::make_shared<backend::VO::ViralTemplateVO>();
    r->key = key;
    r->kind = "newsfeed";
    r->track_code = "lvl_%level%";
    // Mixes a placeholder the tests supply with one they never do, to show that an unknown name
    // does not stop the known one from being filled.
    r->image_url = "img/%level%/%missing%.png";
    return r;
}

class ViralTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // The text keys are the row's key plus "_message" or "_title", inside the group
        // viral_type. The message names %playerName% twice to show that repeats are filled too.
        r51core::managers::I18nManager::instance().parse(
            "<texts><viral_type><levelupNewsfeed_message>%playerName% reached %level%, go %playerName%!"
            "</levelupNewsfeed_message><levelupNewsfeed_title>Level %level%</levelupNewsfeed_title>"
            "</viral_type></texts>");
        // The provider is global to the process. setProvider returns the one it replaces, which
        // TearDown puts back so that later tests do not read these texts.
        previous_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
    }
    void TearDown() override { backend::VO::TextLookup::setProvider(previous_); }

    backend::VO::TextLookup::Provider previous_;
};

TEST_F(ViralTemplates, EveryPlaceholderOfEveryFieldIsFilledAndUnknownOnesStay) {
    HandedRows store;
    store.hand({row("levelupNewsfeed")});
    Value values = Value::object();
    values.set("playerName", Value::string("Ivy"));
    values.set("level", Value::integer(12));
    // No field mentions this name; a surplus value must have no effect.
    values.set("unused", Value::string("x"));
    const auto viral = store.getViralVO("levelupNewsfeed", values);
    ASSERT_NE(viral, nullptr);
    EXPECT_EQ(viral->message, "Ivy reached 12, go Ivy!");
    EXPECT_EQ(viral->title, "Level 12");
    EXPECT_EQ(viral->image_url, "img/12/%missing%.png");
    EXPECT_EQ(viral->trackCode, "lvl_12");
    EXPECT_EQ(viral->data, "3,lvl_12");
    EXPECT_EQ(viral->kind, "newsfeed");
    EXPECT_EQ(viral->viralTemplatekey, "levelupNewsfeed");
}

TEST_F(ViralTemplates, NothingBeforeTheRowsOrForAnUnknownKey) {
    HandedRows store;
    EXPECT_EQ(store.getViralVO("levelupNewsfeed", Value::object()), nullptr) << "not initialised";
    store.hand({row("levelupNewsfeed")});
    EXPECT_EQ(store.getViralVO("other", Value::object()), nullptr);
    // Empty values are no reason for null: the viral is still built, just with its placeholders
    // unfilled.
    EXPECT_NE(store.getViralVO("levelupNewsfeed", Value::object()), nullptr);
}

TEST_F(ViralTemplates, AStoreThatDoesNotLoadItsRowsThrowsTheAbstractError) {
    try {
        Unfinished store;
        // Reached only if the constructor returns without throwing.
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Abstract Function needs to be overridden in Child Classes");
    }
}

TEST_F(ViralTemplates, ALaterRowOfAKeyReplacesTheEarlierOne) {
    HandedRows store;
    auto second = row("levelupNewsfeed");
    second->track_code = "second";
    // Both rows have the same key, so order decides: the second assignment overwrites the first in
    // the map.
    store.hand({row("levelupNewsfeed"), second});
    EXPECT_EQ(store.getViralVO("levelupNewsfeed", Value::object())->trackCode, "second");
}

} // namespace
} // namespace socialtest
