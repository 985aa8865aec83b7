// The local server's generated content decodes through the static-data registry.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/VO/BurstlyInfoVO.h"
#include "backend/VO/RuleVO.h"
#include "support/TempDir.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/util/FileStaticDataLoader.h"

namespace vess::testing {
namespace {

using Registry = managers::VessXmlStaticDataManager;

class GeneratedContent : public StaticDataFixture {
protected:
    testsupport::TempDir dir;
};

// The generator writes its files, the loader reads them back from the catalog folder, and the
// decoded tables are compared with the rows the same generator still holds.
TEST_F(GeneratedContent, EveryGeneratedTableDecodesIntoItsRecordType) {
    contentgen::ContentGenerator generator(7);
    generator.write(dir.path());
    // Set before start(), so that the registry loads from the generated folder.
    registry().setLoader(std::make_shared<managers::util::FileStaticDataLoader>(dir.path() / "catalog"));
    start();
    settle();
    ASSERT_EQ(1, readyCount);
    EXPECT_TRUE(popups->refreshes.empty());

    const auto* tables = registry().staticData();
    ASSERT_NE(nullptr, tables);
    for (const auto& [type, rows] : generator.tables()) {
        SCOPED_TRACE(type);
        auto it = tables->find(type);
        ASSERT_NE(tables->end(), it);
        ASSERT_EQ(rows.size(), it->second->size()) << "no row lost to an unknown alias";
        // An alias is a package prefix plus the table's name; BurstlyInfoVO is the one table
        // checked against a different package.
        std::string alias = type == "BurstlyInfoVO" ? "r51core.nativeExtensions.Burstly.BurstlyInfoVO"
                                                    : "com.tovrin.backend.VO." + type;
        for (const auto& record : *it->second) {
            EXPECT_EQ(alias, record->alias());
        }
    }
    // The alias check compares only text; these casts show that the C++ record type behind it is
    // right too.
    EXPECT_TRUE(std::dynamic_pointer_cast<backend::VO::RuleVO>(tables->at("RuleVO")->front()));
    EXPECT_TRUE(std::dynamic_pointer_cast<backend::VO::BurstlyInfoVO>(tables->at("BurstlyInfoVO")->front()));

    managers::RuleManager::instance().initialize();
    EXPECT_TRUE(managers::RuleManager::instance().isReady());
}

TEST_F(GeneratedContent, FileLoaderStaysInsideTheCatalogueAndAnswersLater) {
    std::filesystem::create_directories(dir.path() / "catalog/xml/common");
    std::ofstream(dir.path() / "catalog/xml/common/a.binary") << "abc";
    // This file really exists one level above the catalogue, so the refusal of the "../" address
    // is not just a missing file.
    std::ofstream(dir.path() / "secret.txt") << "no";
    managers::util::FileStaticDataLoader fileLoader(dir.path() / "catalog");
    struct Case {
        const char* url;
        const char* expected; // bytes, or "!" for a failure
    } cases[] = {
        {"$CATALOG$/xml/common/a.binary", "abc"},
        {"$CATALOG$/../secret.txt", "!"},
        {"$CATALOG$/xml/common/missing.binary", "!"},
        {"xml/common/a.binary", "!"},
        {"/etc/passwd", "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The start value tells three outcomes apart: no callback yet, failure ("!") and the
        // bytes.
        std::string got = "<pending>";
        fileLoader.load(
            c.url, 50, [&](std::vector<std::uint8_t> bytes) { got.assign(bytes.begin(), bytes.end()); },
            [&](const std::string&) { got = "!"; });
        EXPECT_EQ("<pending>", got) << "never inside load";
        // Both callbacks write to got by reference, so they have to run before this round ends.
        settle();
        EXPECT_EQ(c.expected, got);
    }
}

} // namespace
} // namespace vess::testing
