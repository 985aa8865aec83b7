/*
 * Leads through a chain of popup views, from the newspaper to the house, then the theatre and the
 * meter, with file-level pointers holding whichever view is up. buildHubPage loads the texts,
 * seeds the game's managers from generated tables and then creates the newspaper, while a
 * ReadyWatch waits for its tiles. Clicks and the popup queue do not switch views directly: they
 * post a main-loop task, so a view is not disposed inside its own event. disposeHubPage clears the
 * pointers and resets several of the managers, so that the page can be built again.
 */
#include "HubPage.h"

#include <memory>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "ContentGenerator.h"
#include "PageSeed.h"
#include "backend/VO/DavaveBuildingVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/NewspaperVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/T3SceneVO.h"
#include "gallerysupport/QuestSeed.h"
#include "gallerysupport/TutorialProgress.h"
#include "platform/amf/Value.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/FrameManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/popups/views/DavaveHouseView.h"
#include "vess/ui/popups/views/NewspaperView.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/T3PopupView.h"
#include "vess/ui/tiles/NewspaperRewardBannerTile.h"

namespace uigallery {

namespace {

using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;

constexpr double WIDTH = 640;
constexpr double HEIGHT = 480;

// Not owned. Null means that no page is up; showHouse and showLater test it, so a switch posted
// before disposal and run after it creates nothing.
platform::Sprite* pageRoot = nullptr;
std::shared_ptr<vess::ui::popups::NewspaperView> newspaper;
std::shared_ptr<vess::ui::popups::DavaveHouseView> house;
// The later pages, one at a time: the theatre, then the social ink meter.
std::shared_ptr<vess::ui::popups::PopupSubview> later;
// How many later views have been shown since the page was built; the theatre is chosen at 0 alone.
int laterShown = 0;
std::shared_ptr<platform::Sprite> nextButton;
// The two listeners are cleared by assigning an empty one, and that is done before the object they
// listen on is let go.
platform::ScopedListener nextTap;
platform::ScopedListener newspaperClose;
// Stays null if the generated table has no such row, and the theatre is then left out.
std::shared_ptr<backend::VO::T3SceneVO> theaterRow;
ReadyWatch readyWatch;
PageTexts texts;

// Leaving the newspaper closes every popup, by its close button or a banner's link: here the house
// page comes up in its place.
class NextPageQueue : public vess::managers::IPopupQueue {
public:
    // Requests for other popups are dropped, so the page's sequence is not interrupted.
    void showSmallPopup(const std::string&, const std::string&) override {}
    void showBuyMoreGoldPopup(std::function<void()>) override {}
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>&) override {}
    void killActivePopups() override {
        // Posted rather than called, because the request can come from inside the newspaper that
        // showHouse disposes.
        platform::MainLoop::instance().callAfter(0, [] { showHouse(); });
    }

    // The gallery's own "next" button: the house page has no close button of its own (its shell
    // has), so the theatre and the meter pages follow it from here.
    static void showLater() {
        if (!pageRoot) {
            return;
        }
        // Whichever view is up is disposed before its successor is created, so views do not pile
        // up under the button.
        if (house) {
            house->dispose();
            house.reset();
        }
        if (later) {
            later->dispose();
            later.reset();
        }
        // The first tap shows the theatre and every later one a new meter view. Without a theatre
        // row the first tap goes straight to the meter.
        if (laterShown == 0 && theaterRow) {
            auto page = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::T3PopupView>();
            page->setData(vess::ui::popups::T3PopupView::pageDataFor(theaterRow));
            later = page;
        } else {
            later = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::SocialMeterView>();
        }
        ++laterShown;
        later->setViewBounds({0, 0, WIDTH, HEIGHT});
        // Index 0 puts the view beneath the next button, which has to stay on top to take the
        // following click.
        pageRoot->addChildAt(later, 0);
    }

    static void showHouse() {
        // The listener goes before the newspaper it is attached to.
        newspaperClose = {};
        if (newspaper) {
            newspaper->dispose();
            newspaper.reset();
        }
        // The close button and the popup queue can both post this call; the second one finds the
        // house up and stops here.
        if (house || !pageRoot) {
            return;
        }
        house = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::DavaveHouseView>();
        house->setViewBounds({0, 0, WIDTH, HEIGHT});
        // Made once, with the first house view, and kept through the later views.
        if (!nextButton) {
            nextButton = std::make_shared<platform::Sprite>();
            nextButton->setName("gallery_next");
            nextButton->graphics()->beginFill(0x3F6F9F);
            nextButton->graphics()->drawRect(0, 0, 48, 24);
            nextButton->graphics()->endFill();
            // Leaves a margin of 4 at the right and the bottom: x is 588 and 588 + 48 = 636 of
            // 640, y is 452 and 452 + 24 = 476 of 480.
            nextButton->setX(WIDTH - 52);
            nextButton->setY(HEIGHT - 28);
            nextTap = nextButton->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
                // Deferred so that the click has finished being dispatched before the views
                // change.
                platform::MainLoop::instance().callAfter(0, [] { showLater(); });
            });
            pageRoot->addChild(nextButton);
        }
        pageRoot->addChildAt(house, 0);
    }
};

// Rows start in the group "game"; seed overwrites that for the social rules.
std::shared_ptr<backend::VO::RuleVO> rule(const std::string& key, const std::string& value) {
    auto r = std::make_shared<backend::VO::RuleVO>();
    r->group = "game";
    r->key = key;
    r->value = value;
    return r;
}

// The generated world's newspaper rows and materials, a hub of scored buildings and two kingdoms
// (the first unlocked, the second locked).
void seed() {
    // Static, because the queue keeps being reached through this pointer after seed returns, until
    // disposal installs null.
    static NextPageQueue nextPage;
    gallerysupport::setReturningPlayersTutorialProgress();
    vess::managers::PopupQueue::install(&nextPage);
    questtest::prepareStaticData();
    // The generated world's own rows: its banners, the newspaper's rules and the materials.
    contentgen::ContentGenerator generator(1);
    const auto& kingdoms = generator.kingdoms();
    const auto& tables = generator.tables();
    // A column the row does not have reads as an empty string instead of stopping the page.
    auto field = [](const toolamf::Value& row, const char* name) {
        const auto* v = row.get(name);
        return v ? v->asString() : std::string();
    };
    std::vector<std::shared_ptr<backend::VO::NewspaperVO>> banners;
    for (const auto& row : tables.at("NewspaperVO")) {
        auto b = std::make_shared<backend::VO::NewspaperVO>();
        b->category = field(row, "category");
        b->text_title = field(row, "text_title");
        b->action_type = field(row, "action_type");
        b->action_data = field(row, "action_data");
        b->image_url = field(row, "image_url");
        banners.push_back(b);
    }
    std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
    // Takes over three rules by key and the whole "social" group, and leaves out the rest. The
    // three named ones are filed under "game" whatever group their row gives.
    for (const auto& row : tables.at("RuleVO")) {
        const std::string key = field(row, "key");
        const std::string group = field(row, "group");
        if (key == "daily_bonus_reward_list" || key == "newspaper_swipe_timer" ||
            key == "min_level_to_show_newspaper") {
            rules.push_back(rule(key, field(row, "value")));
        } else if (group == "social") {
            auto r = rule(key, field(row, "value"));
            r->group = group;
            rules.push_back(r);
        }
    }
    questtest::putTable("NewspaperVO", banners);
    questtest::putTable("RuleVO", rules);
    std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> rows;
    for (const auto& row : tables.at("MaterialTypeVO")) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = field(row, "key");
        m->image_path = field(row, "image_path");
        rows.push_back(m);
    }
    questtest::putTable("MaterialTypeVO", rows);
    // The theatre's running scene, its clock a day and a half into its week.
    for (const auto& row : tables.at("T3SceneVO")) {
        // One scene is picked by key; the other rows are passed over.
        if (field(row, "key") != "theater_scene1")
            continue;
        theaterRow = std::make_shared<backend::VO::T3SceneVO>();
        theaterRow->key = field(row, "key");
        theaterRow->start_date = field(row, "start_date");
        theaterRow->scene_duration = row.num("scene_duration");
        theaterRow->morebtn_image = field(row, "morebtn_image");
        theaterRow->morebtn_click_url = field(row, "morebtn_click_url");
        theaterRow->morebtn_rewards = field(row, "morebtn_rewards");
        theaterRow->sharebtn_rewards = field(row, "sharebtn_rewards");
        theaterRow->scene_title_key = field(row, "scene_title_key");
        theaterRow->mastery_reward = field(row, "mastery_reward");
    }
    if (theaterRow) {
        auto& t3 = vess::managers::T3SceneManager::instance();
        // A start date that cannot be parsed counts as 0, and the clock below is then set relative
        // to that.
        const double start =
            vess::managers::T3SceneManager::parseStartDate(backend::VO::textOf(theaterRow->start_date))
                .value_or(0);
        // The clock stands still: it returns the same moment on every call, so the scene's
        // remaining time does not depend on when the page is run. It is set before the row is
        // handed over.
        t3.setServerClock([start] { return start + 1.5 * vess::managers::T3SceneManager::DAY_MS; });
        t3.onRows({theaterRow});
    }
    // Both managers start after their tables have been put in above.
    vess::managers::RuleManager::instance().initialize();
    vess::managers::MaterialManager::instance().initialize();

    // The hub's buildings with their ranges, and the islands.
    std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>> buildings;
    for (const char* base : {"davave_village", "davave_house", "davave_social", "davave_messages",
                             "davave_theater", "davave_trophy"}) {
        auto b = std::make_shared<backend::VO::DavaveBuildingVO>();
        b->structure_base_key = base;
        b->threshold_range = "0-10,10-25,25-50";
        buildings.push_back(b);
    }
    questtest::putTable("DavaveBuildingVO", buildings);
    // The first argument is the kingdom that gets unlocked, the second the one that stays locked.
    // The kingdom at index 0 is not used, so at least three have to be generated.
    seedHubAndKingdoms(kingdoms.at(1), kingdoms.at(2));
    auto& hub = vess::managers::DavaveIslandManager::instance();
    hub.initialize();
    // Scores are given after the buildings' table is in and the manager has started. With the
    // ranges above, davave_house at 12 lies in 10-25, while the other five lie in 0-10.
    for (const auto& [key, score] : std::vector<std::pair<std::string, int>>{{"davave_village", 1},
                                                                             {"davave_house", 12},
                                                                             {"davave_social", 3},
                                                                             {"davave_messages", 3},
                                                                             {"davave_theater", 0},
                                                                             {"davave_trophy", 4}})
        hub.upgradeDavaveIslandStructure(key, score);

    // The third day of the daily bonus, not collected yet; the collect is answered at once.
    vess::managers::DavaveInfoSyncManager::instance().applyHubRecord(Value::object());
    vess::UserState::instance().comebackCount = 3;
    vess::UserState::instance().dailyBonusRedeemed(false);
    vess::ui::NewspaperRewardBannerTile::setRedeemSender(
        [](r51core::backend::VO::ReplyCallback ok, r51core::backend::VO::ReplyCallback) {
            // The reply is posted, not made inside the request, so the sender has returned before
            // its callback runs, as with a real server. The callback is copied into the task
            // because the parameter is gone by then. The failure callback is not used.
            platform::MainLoop::instance().callAfter(
                0, [ok] { ok(std::make_shared<r51core::backend::VO::TransportVO>()); });
        });
    vess::managers::NewspaperManager::instance().initialize();
}

// The condition that ReadyWatch polls. The view and both sheets have to exist before their tiles
// can be asked; a sheet with no rendered tiles counts as finished.
bool newspaperIn() {
    if (!newspaper || !newspaper->isAllReady() || !newspaper->dailyRewardSheet() || !newspaper->bannerSheet())
        return false;
    for (const auto* sheet : {newspaper->dailyRewardSheet().get(), newspaper->bannerSheet().get()})
        for (const auto& tile : sheet->renderedTiles())
            if (!tile->isAllReady())
                return false;
    return true;
}

} // namespace

std::vector<contentgen::ClipLibrarySpec> hubPageLibraries() {
    std::vector<contentgen::ClipLibrarySpec> out;
    // The slash in the searched text ties the match to the start of the file name, so a longer
    // name that merely ends the same way is not taken.
    for (auto& lib : contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest()).libraries)
        if (lib.spec.file.find("/NewspaperPopup.clip") != std::string::npos ||
            lib.spec.file.find("/GameProgressPopup.clip") != std::string::npos)
            out.push_back(std::move(lib.spec));
    return out;
}

void buildHubPage(platform::Sprite& root, const std::filesystem::path& content) {
    texts.load(content);
    r51core::managers::FrameManager::instance().init();
    seed();
    // Set before the newspaper exists, so a page switch posted from here on finds its root.
    pageRoot = &root;
    newspaper = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::NewspaperView>();
    newspaper->setViewBounds({0, 0, WIDTH, HEIGHT});
    // The close button closes the popups through the game's own queue, which holds none here.
    newspaperClose = newspaper->addEventListener(platform::MouseEvent::CLICK, [](platform::Event& e) {
        // The target is the innermost object under the pointer, which may be a part of the button,
        // so the search climbs through the parents until it meets "closeBtn" or reaches the
        // newspaper. A target that is not a display object gives null and ends the loop at once.
        for (const platform::DisplayObject* d = dynamic_cast<platform::DisplayObject*>(e.target());
             d != nullptr && d != newspaper.get(); d = d->parent()) {
            if (d->name() == "closeBtn") {
                platform::MainLoop::instance().callAfter(0, [] { NextPageQueue::showHouse(); });
                return;
            }
        }
    });
    root.addChild(newspaper);
    // Once the tiles are in, their pictures get half a second.
    readyWatch.start(newspaperIn);
}

bool hubPageReady() {
    return readyWatch.ready();
}

void disposeHubPage() {
    // Stops the polling before the views it asks about are taken away.
    readyWatch.cancel();
    newspaperClose = {};
    // Taken out before the views are disposed, so that nothing they do while closing can post
    // another house view.
    vess::managers::PopupQueue::install(nullptr);
    if (newspaper) {
        newspaper->dispose();
        newspaper.reset();
    }
    if (house) {
        house->dispose();
        house.reset();
    }
    if (later) {
        later->dispose();
        later.reset();
    }
    // The next build starts with the theatre again.
    laterShown = 0;
    nextTap = {};
    nextButton.reset();
    theaterRow.reset();
    vess::managers::T3SceneManager::instance().reset();
    pageRoot = nullptr;
    vess::ui::NewspaperRewardBannerTile::setRedeemSender(nullptr);
    vess::managers::NewspaperManager::instance().reset();
    r51core::managers::FrameManager::instance().reset();
    // The texts go back last, after the views that show them are gone.
    texts.restore();
}

} // namespace uigallery
