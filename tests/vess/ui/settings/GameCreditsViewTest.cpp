// The credits page from a served credits file: its list of titles and lines, each visit loading
// again, and a file that cannot be loaded.
#include "vess/ui/settings/GameCreditsView.h"

#include <memory>
#include <string>
#include <vector>

#include "SettingsArtFixture.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/components/CategoryTitle.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/settings/CreditsParser.h"
#include "vess/viz/VIZManager.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::settings::CreditsParser;
using vess::ui::settings::GameCreditsView;

// Serves a credits file, opens the page on it and flattens the page's list into strings, so that a
// test compares titles, texts and their order in one step.
class GameCreditsViewTest : public settingstest::SettingsArtFixture {
protected:
    void SetUp() override {
        SettingsArtFixture::SetUp();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::categoryTitleBar()));
        // The titles come from the Credits group under upper-case names, so the file keys "Art"
        // and "about" find ART and ABOUT. The generic texts make up the fixed lines of the About
        // block.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><CREDITS>Credits</CREDITS><SPLASH_GAME_SUBTITLE>Sub</SPLASH_GAME_SUBTITLE>"
            "<VERSION>Version</VERSION><PUBLISHED_BY>Pub</PUBLISHED_BY><COPY_RIGHT>Copy</COPY_RIGHT>"
            "<VISIT_US>Visit</VISIT_US><CUSTOMER_SUPPORT>Care</CUSTOMER_SUPPORT><VISIT_HELP_URL>Help</"
            "VISIT_HELP_URL>"
            "<CHARGES_MAY_APPLY>Charges</CHARGES_MAY_APPLY></generic>"
            "<Credits><ABOUT>About us</ABOUT><ART>Art team</ART><QA>Testers</QA></Credits></texts>");
        // This version shows up in the About block as "Version: 1.2.3".
        platform::Capabilities::setApplicationVersion("1.2.3", "1.2.3");
    }
    void TearDown() override {
        r51core::managers::I18nManager::instance().reset();
        SettingsArtFixture::TearDown();
    }
    void serveCredits(const std::string& xml) {
        // The address is resolved from the parser's own path through the catalog, so the reply
        // waits where the page will ask. Call this before open().
        auto ad = vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(
            CreditsParser::CREDITS_PATH);
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                    platform::net::FakeHttpResponse::ok(xml));
    }
    std::shared_ptr<GameCreditsView> open() {
        auto page = WaitingForAssetsSprite::create<GameCreditsView>();
        page->setViewBounds(platform::Rectangle(0, 0, 800, 600));
        pump();
        frame();
        frame();
        return page;
    }
    // The list as lines: "title:<label>" or a text.
    static std::vector<std::string> lines(const GameCreditsView& page) {
        std::vector<std::string> out;
        const auto& list = page.scrollList();
        if (!list || list->parent() == nullptr) {
            return out;
        }
        for (int i = 0; i < list->numChildren(); ++i) {
            auto child = list->getChildAt(i);
            if (auto title = std::dynamic_pointer_cast<vess::ui::CategoryTitle>(child)) {
                out.push_back("title:" + title->label());
            } else if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
                out.push_back(field->text());
            } else {
                // Any other child is listed by its name, so an unexpected one breaks the
                // comparison and is not passed over.
                out.push_back(child->name());
            }
        }
        return out;
    }
};

TEST_F(GameCreditsViewTest, ListsTheAboutBlockThenEachCategoryInFileOrder) {
    serveCredits(R"(<credits><c key="About"><g><e>First\nSecond</e></g></c>)"
                 R"(<c key="Art"><g><e>Ada</e><e>One\nLine</e></g><g><e>Cleo</e></g></c>)"
                 R"(<c key="about"><g><e>plain</e></g></c><c key="QA"/></credits>)");
    auto page = open();
    // The entry's written "\n" becomes a real line break here, so "First\nSecond" adds two lines
    // after the fixed ones. That holds for the key "About" alone: the Art entry keeps its
    // backslash, and the lower-case "about" gets the same title but its entry as an ordinary line.
    const std::string about = "Sub\nVersion: 1.2.3\nPub\nCopy\nVisit\nCare\nHelp\n\nCharges\nFirst\nSecond\n";
    EXPECT_EQ(lines(*page),
              (std::vector<std::string>{"title:About us", about, "title:Art team", "Ada", "One\\nLine",
                                        "Cleo", "title:About us", "plain", "title:Testers"}));
    // The page hands out the text key, not the translated "Credits".
    EXPECT_EQ(page->getTitle(), "CREDITS");
}

TEST_F(GameCreditsViewTest, AnAboutCategoryWithoutEntriesKeepsItsFixedLines) {
    serveCredits(R"(<credits><c key="About"/></credits>)");
    auto page = open();
    // With no entries the block is exactly the fixed text, with nothing added after it.
    EXPECT_EQ(lines(*page), (std::vector<std::string>{"title:About us", GameCreditsView::aboutLines()}));
}

TEST_F(GameCreditsViewTest, EachVisitBuildsEverythingAgain) {
    serveCredits(R"(<credits><c key="QA"><g><e>Una</e></g></c></credits>)");
    auto first = open();
    // Taken before the page is disposed of, to be compared with the second page's parser.
    const auto firstParser = first->parser();
    EXPECT_EQ(lines(*first), (std::vector<std::string>{"title:Testers", "Una"}));
    first->dispose();
    // Disposing drops the list, so nothing of the first visit can be shown again.
    EXPECT_EQ(first->scrollList(), nullptr);
    // The loader may answer the second request from its cache; the page still builds anew.
    auto second = open();
    ASSERT_TRUE(second->parser());
    EXPECT_NE(second->parser(), firstParser);
    EXPECT_EQ(lines(*second), (std::vector<std::string>{"title:Testers", "Una"}));
}

TEST_F(GameCreditsViewTest, AFileThatCannotBeLoadedLeavesTheTitleOnlyAndReachesTheConsole) {
    http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                    *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(
                        CreditsParser::CREDITS_PATH)),
                platform::net::FakeHttpResponse::withStatus(404));
    auto page = open();
    // Pumps far longer than open() does, so that the loader has time to give up on the file before
    // the checks.
    pump(5000);
    // Not even a category title appears, because the list is built from the file alone; the page's
    // own title does not depend on it.
    EXPECT_TRUE(lines(*page).empty());
    EXPECT_EQ(page->getTitle(), "CREDITS");
    EXPECT_TRUE(traced(CreditsParser::LOAD_FAILURE_MESSAGE));
}

} // namespace
