/*
 * Runs the text store on a small XML catalogue that is served through an injected loader. The
 * locale comes from the flash vars and ends up in the requested path; the loader answers through a
 * callback, at once in the first test and by hand in the second. Look-ups take a key and a group,
 * and their fallbacks are checked before and after loading.
 */
#include "r51core/managers/I18nManager.h"

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "r51core/Game.h"

using platform::amf::Value;
using r51core::managers::I18nManager;

namespace {

// A raw string, so the \n and \t in lines are a backslash and a letter that the store has to turn
// into control characters. The underscore of _3_stars is there because an XML name cannot begin
// with a digit; the key is still asked for as 3_stars.
const char* kTexts = R"(<?xml version="1.0" encoding="utf-8"?>
<texts>
  <generic>
    <ok_button>OK</ok_button>
    <_3_stars><![CDATA[Three stars!]]></_3_stars>
    <lines>one\ntwo\tthree [*] four</lines>
    <empty></empty>
  </generic>
  <crafting>
    <CRAFT_RECIPE_DESC>Make %title% from %title% and %other%</CRAFT_RECIPE_DESC>
    <rope_title>Rope</rope_title>
    <rope_text2>Second rope text</rope_text2>
  </crafting>
</texts>)";

class I18nManagerTest : public ::testing::Test {
protected:
    platform::DebugOutput::Sink old;
    void SetUp() override {
        old = platform::DebugOutput::setSink([](std::string_view) {});
        setLocale("en_us");
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    static void setLocale(const std::string& locale) {
        Value fv = Value::object();
        fv.set("appLocale", Value(locale));
        r51core::Game::setFlashVars(fv);
    }
};

} // namespace

TEST_F(I18nManagerTest, LookUpsAndTheirFallbacks) {
    auto& i18n = I18nManager::instance();
    EXPECT_EQ(i18n.getGenericText("ok_button"), "Text not found: ok_button"); // before initialize
    std::string requested;
    i18n.setTextLoader([&](const std::string& path, std::function<void(std::optional<std::string>)> done) {
        requested = path;
        done(std::string(kTexts));
    });
    i18n.initialize();
    EXPECT_EQ(requested, "$CATALOG$/xml/en_us/text_manager_server.xml");
    ASSERT_TRUE(i18n.isInited());

    struct Case {
        std::string key, group, expected;
    };
    // Key and group ignore case. An entry without content is answered like a missing one, and rope
    // fails because the catalogue holds it just as rope_title and rope_text2.
    const Case cases[] = {
        {"Ok_Button", "Generic", "OK"},
        {"3_stars", "generic", "Three stars!"},
        {"lines", "generic", "one\ntwo\tthree \xE2\x80\xA2 four"},
        {"empty", "generic", "Text Error: empty"},
        {"missing", "generic", "Text Error: missing"},
        {"rope", "crafting", "Text Error: rope"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(i18n.getTextByKeyAndGroup(c.key, c.group), c.expected) << c.key;
    }
    Value vars = Value::object();
    vars.set("title", Value("Rope"));
    // Each %title% is replaced, and a placeholder without a variable stays as written.
    EXPECT_EQ(i18n.getTextByKeyAndGroup("CRAFT_RECIPE_DESC", "crafting", vars),
              "Make Rope from Rope and %other%");
    EXPECT_EQ(i18n.getTitleFromKeyAndGroup("rope", "crafting"), "Rope");
    EXPECT_EQ(i18n.getTextFromKeyGroupAndId("rope", "crafting", 2), "Second rope text");
    EXPECT_EQ(i18n.getSellWarningFromKeyAndGroup("rope", "crafting"), std::nullopt);
    EXPECT_FALSE(i18n.checkIfKeyExists("empty", "generic"));

    setLocale("de_de");
    EXPECT_EQ(i18n.getGenericText("missing"), "");
}

TEST_F(I18nManagerTest, UnparsableFileLeavesTheStoreLoadingAndALateReplyOfAnEarlierStartIsDropped) {
    auto& i18n = I18nManager::instance();
    std::function<void(std::optional<std::string>)> pending;
    i18n.setTextLoader([&](const std::string&, std::function<void(std::optional<std::string>)> done) {
        pending = std::move(done);
    });
    i18n.initialize();
    EXPECT_TRUE(i18n.hasData());
    // The markup breaks off, so the store does not become inited, although hasData was true as
    // soon as the load had started.
    pending(std::string("<texts><generic>"));
    EXPECT_FALSE(i18n.isInited());
    i18n.initialize();
    // Copied, since the loader overwrites pending whenever it is asked again.
    auto stale = pending;
    i18n.reset();
    i18n.initialize();
    stale(std::string(kTexts)); // the reply of the start before the reset
    EXPECT_FALSE(i18n.isInited());
}
