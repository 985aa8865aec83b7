#include "QuestsPage.h"

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "ContentGenerator.h"
#include "PageSeed.h"
#include "QuestIconArt.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "gallerysupport/TutorialProgress.h"
#include "platform/amf/Value.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/FrameManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/icons/QuestBookHUDIcon.h"
#include "vess/ui/base/BaseIcon.h"

namespace uigallery {

namespace {

using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;

// The completed quest whose banner plays, the completed one that stays, the active one to tap.
constexpr const char* BANNER_QUEST = "gallery_story";
constexpr const char* DONE_QUEST = "gallery_done";
constexpr const char* ACTIVE_QUEST = "gallery_side";
constexpr double BANNER_AFTER_MS = 1000;

std::shared_ptr<vess::quests::ui::components::HUDQuestIconColumn> column;
std::shared_ptr<vess::quests::ui::icons::QuestBookHUDIcon> bookButton;
platform::MainLoop::TaskId bannerTask = 0;
ReadyWatch readyWatch;
PageTexts texts;

// The quest double's texts, beside the generated ones.
const std::string QUEST_TEXTS =
    "<macro_quest_type><gallery_story_title>The Bell Tower</gallery_story_title>"
    "<gallery_done_title>Lanterns Lit</gallery_done_title>"
    "<gallery_side_title>Lost Letters</gallery_side_title>"
    "<gallery_side_hint>Find the letters.</gallery_side_hint>"
    // No intro: a tap on its icon opens its description, not a conversation first.
    "<gallery_side_intro>_blank_</gallery_side_intro>"
    "<gallery_side_outro>_blank_</gallery_side_outro>"
    // The others say nothing either: a missing line reads as the text service's error, whose
    // speaker the preloader would ask for as a picture.
    "<gallery_story_intro>_blank_</gallery_story_intro><gallery_story_outro>_blank_</gallery_story_outro>"
    "<gallery_done_intro>_blank_</gallery_done_intro><gallery_done_outro>_blank_</gallery_done_outro>"
    "<gallery_vale_intro>_blank_</gallery_vale_intro><gallery_vale_outro>_blank_</gallery_vale_outro>"
    "<gallery_peak_intro>_blank_</gallery_peak_intro><gallery_peak_outro>_blank_</gallery_peak_outro>"
    "<gallery_vale_title>Valley Bells</gallery_vale_title>"
    "<gallery_peak_title>Peak Lights</gallery_peak_title></macro_quest_type>"
    "<quest_type><gallery_side_t1_title>Play the square</gallery_side_t1_title>"
    "<gallery_side_t1_hint>_blank_</gallery_side_t1_hint>"
    "<gallery_side_t2_title>Collect 5 letters</gallery_side_t2_title>"
    "<gallery_side_t2_hint>Letters hide in the square.</gallery_side_t2_hint></quest_type>";

std::shared_ptr<backend::VO::QuestTypeVO> task(const std::string& key, const std::string& category,
                                               const std::string& data, int threshold) {
    auto t = questtest::task(key, category, data, threshold);
    t->show_link = 1;
    t->real_cash_cost = "3";
    return t;
}

std::shared_ptr<backend::VO::VessMacroQuestTypeVO> macro(const std::string& key, const std::string& tasks,
                                                         const std::string& picture, int sort,
                                                         const std::string& kingdom = "davave") {
    auto q = questtest::macro(key, kingdom, tasks, "", "normal", sort);
    q->image_url = picture;
    q->reward_key = "xp*50,silver*100";
    return q;
}

std::shared_ptr<backend::VO::RuleVO> rule(const std::string& key, const std::string& value) {
    auto r = std::make_shared<backend::VO::RuleVO>();
    r->group = "quest";
    r->key = key;
    r->value = value;
    return r;
}

// The quest double: three world quests of the hub, two of them complete; the active one's picture
// is missing on the content server, so it shows the default picture.
void seedQuests() {
    // The page's own progress, whatever the gallery's start left there.
    gallerysupport::setReturningPlayersTutorialProgress();
    questtest::prepareStaticData();
    questtest::putTable("RuleVO",
                        std::vector<std::shared_ptr<backend::VO::RuleVO>>{
                            rule("default_icon", contentgen::DEFAULT_QUEST_ICON),
                            rule("alert_duration", "8000"), rule("fe_quest_action_trigger", "tapped")});
    vess::managers::RuleManager::instance().initialize();
    // The generated world's first two kingdoms, for their book pictures: the first unlocked, the
    // second locked.
    const auto kingdoms = contentgen::ContentGenerator(1).kingdoms();
    const std::string open = kingdoms.at(1);
    const std::string closed = kingdoms.at(2);
    seedHubAndKingdoms(open, closed);
    questtest::putTable("QuestTypeVO",
                        std::vector<std::shared_ptr<backend::VO::QuestTypeVO>>{
                            task("gallery_vale_t1", "play_scene", open + "_scene", 1),
                            task("gallery_peak_t1", "play_scene", closed + "_scene", 1),
                            task("gallery_story_t1", "earn_stars", "", 1),
                            task("gallery_done_t1", "earn_stars", "", 1),
                            task("gallery_side_t1", "play_scene", "davave_house_location_scene1", 1),
                            task("gallery_side_t2", "collect_item", "amber", 5)});
    // Pictures of the generated world's quests: the first world quest's and the default's.
    questtest::putTable("VessMacroQuestTypeVO",
                        std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>{
                            macro(BANNER_QUEST, "gallery_story_t1", "world_quest_1", 1),
                            macro(DONE_QUEST, "gallery_done_t1", "davave_passive", 2),
                            macro(ACTIVE_QUEST, "gallery_side_t1,gallery_side_t2", "gallery_missing", 3),
                            macro("gallery_vale", "gallery_vale_t1", "world_quest_1", 4, open),
                            macro("gallery_peak", "gallery_peak_t1", "world_quest_1", 5, closed)});
    auto& quests = vess::quests::managers::QuestManager::instance();
    quests.initialize();
    // The completed quests wait in the completed-quests store, as a redeem elsewhere parks them.
    Value parked = Value::array();
    for (const char* key : {BANNER_QUEST, DONE_QUEST}) {
        Value record = Value::object();
        record.set("key", Value(key));
        parked.push(record);
    }
    Value store = Value::object();
    store.set("davave", parked);
    quests.saveCompletedQuestsStore(store);
    Value info = Value::object();
    info.set("userQuestVOList",
             Value::array({questtest::userQuest("gallery_story_t1", BANNER_QUEST, 1, 2),
                           questtest::userQuest("gallery_done_t1", DONE_QUEST, 1, 2),
                           questtest::userQuest("gallery_side_t1", ACTIVE_QUEST, 1, 1),
                           questtest::userQuest("gallery_side_t2", ACTIVE_QUEST, 3, 1),
                           questtest::userQuest("gallery_vale_t1", "gallery_vale", 0, 1),
                           questtest::userQuest("gallery_peak_t1", "gallery_peak", 0, 1)}));
    quests.applyUserQuestInfo(info);
}

bool iconsIn() {
    if (!column || column->iconHolders().size() != 3)
        return false;
    for (const auto& icon : column->iconHolders())
        if (!icon->isAllReady())
            return false;
    return true;
}

// Once the icons' art is in the column puts them on display again, as the HUD does when the
// player comes back to the map: their status shows. Their pictures get half a second, and the
// banner plays a second after that.
void watchReady() {
    readyWatch.start(
        iconsIn,
        [] {
            for (const auto& icon : column->iconHolders())
                icon->refresh();
        },
        [] {
            bannerTask = platform::MainLoop::instance().callAfter(BANNER_AFTER_MS, [] {
                bannerTask = 0;
                if (column)
                    column->showRewardAnimation(BANNER_QUEST);
            });
        });
}

} // namespace

std::vector<contentgen::ClipLibrarySpec> questsPageLibraries() {
    // The column, the description with its rows and the book draw from libraries all over the
    // asset table: all of them, as the game has them.
    std::vector<contentgen::ClipLibrarySpec> out;
    for (auto& lib : contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest()).libraries)
        out.push_back(std::move(lib.spec));
    return out;
}

void buildQuestsPage(platform::Sprite& root, const std::shared_ptr<r51core::ui::Layer>& layer,
                     const std::filesystem::path& content) {
    texts.load(content, QUEST_TEXTS);
    // The frame clock the game's start runs: the book fills its column on the next frame.
    r51core::managers::FrameManager::instance().init();
    r51core::popups::PopupManager::instance().initialize(layer,
                                                         std::make_shared<r51core::popups::Transition>());
    seedQuests();
    column =
        r51core::assets::WaitingForAssetsSprite::create<vess::quests::ui::components::HUDQuestIconColumn>();
    column->setX(20);
    column->setY(20);
    root.addChild(column);
    // The HUD's book button under the column.
    bookButton = r51core::assets::WaitingForAssetsSprite::create<vess::quests::ui::icons::QuestBookHUDIcon>();
    bookButton->setX(20);
    bookButton->setY(380);
    root.addChild(bookButton);
    watchReady();
}

bool questsPageReady() {
    return readyWatch.ready();
}

void disposeQuestsPage() {
    platform::MainLoop::instance().cancel(bannerTask);
    bannerTask = 0;
    readyWatch.cancel();
    if (column) {
        column->dispose();
        column.reset();
    }
    if (bookButton) {
        bookButton->dispose();
        bookButton.reset();
    }
    r51core::managers::FrameManager::instance().reset();
    texts.restore();
}

} // namespace uigallery
