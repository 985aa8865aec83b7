// The quest description of a generated quest, its art, quest tables and texts downloaded from the
// local game server's CDN, compared with a stored picture (VESS_UPDATE_GOLDEN=1 writes it again
// after a deliberate change; look at it before committing it).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/TextLookup.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessValueObjects.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/QuestActionTile.h"
#include "vess/quests/ui/popups/QuestDescriptionView.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using platform::amf::Value;
using vess::quests::managers::QuestManager;
using vess::quests::ui::popups::QuestDescriptionView;

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

class QuestDescriptionScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The generated texts, read the way the game root has the records read them.
        const auto texts = fileBytes(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml");
        ASSERT_FALSE(texts.empty());
        r51core::managers::I18nManager::instance().parse(std::string(texts.begin(), texts.end()));
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // The generated quest tables.
        backend::VO::VessValueObjects::registerGameAliases(aliases_);
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        registry.setAliasRegistry(&aliases_);
        registry.setLoader(loader_);
        loader_->files[vess::testing::META] = fileBytes(cdn_->content() / "catalog/xml/common/meta_data.xml");
        for (const char* file : {"core.binary", "world.binary", "progress.binary"}) {
            loader_->files[vess::testing::DIR + file] =
                fileBytes(cdn_->content() / "catalog/xml/common" / file);
        }
        int ready = 0;
        registry.initialize([&ready] { ++ready; });
        ASSERT_TRUE(runUntil([&] { return ready == 1; }, 5000));
        tutorialtest::setReturningPlayersTutorialProgress();
        QuestManager::instance().initialize();
        // The tables were in before the manager asked: hand them to it as the start-up does.
        registry.callListeners("QuestTypeVO");
        registry.callListeners("VessMacroQuestTypeVO");
        ASSERT_TRUE(runUntil(
            [] {
                const auto* data = QuestManager::instance().questStaticData();
                return data != nullptr && data->tablesBuilt();
            },
            5000));
    }
    void TearDown() override {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        registry.setLoader(nullptr);
        registry.setAliasRegistry(nullptr);
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupScreenshotFixture::TearDown();
    }

    platform::amf::ClassAliasRegistry aliases_;
    std::shared_ptr<vess::testing::FakeLoader> loader_ = std::make_shared<vess::testing::FakeLoader>();
    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(QuestDescriptionScreenshotTest, TheFirstKingdomsSecondQuestWithItsTasksAndRewards) {
    // The first kingdom's second quest: its scene played, one of two items collected.
    const std::string macro = "qel_quest2";
    std::string keys;
    for (const auto& q : QuestManager::instance().questStaticData()->getMacroQuestsInRowOrder()) {
        keys += backend::VO::textOf(q->key) + " ";
    }
    ASSERT_TRUE(QuestManager::instance().questStaticData()->getMacroQuestTypeVOByKey(macro))
        << "the generated world has no " << macro << "; it has " << keys;
    Value info = Value::object();
    info.set("userQuestVOList", Value::array({questtest::userQuest(macro + "_task1", macro, 1, 2),
                                              questtest::userQuest(macro + "_task2", macro, 1)}));
    QuestManager::instance().applyUserQuestInfo(info);
    auto quest = std::make_shared<backend::VO::UserMacroQuestVO>();
    quest->macro_quest_type_key = macro;
    quest->status = 1;

    auto view = r51core::assets::WaitingForAssetsSprite::create<QuestDescriptionView>(quest);
    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(view);
    // The rows bring their own art after the page's, and their pictures after that.
    ASSERT_TRUE(runUntil([&] {
        const auto& rows = view->rows();
        return view->isAllReady() &&
               std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->isAllReady(); });
    })) << "the art never came";
    // The task pictures load on their own; nothing tells when all have come.
    (void)runUntil([] { return false; }, 1000);
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    vess::ui::UILayoutManager::instance().validateStack();
    ASSERT_EQ(view->rows().size(), 2u);
    EXPECT_EQ(view->rows()[1]->progressText(), "1/2");
    view->setX((960 - view->width()) / 2);
    view->setY((640 - view->height()) / 2);

    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0x203040);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/quests/ui/popups/golden/quest_description.png";
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 6, 480 * 320 / 500));
    view->dispose();
}

} // namespace
