/*
 * Puts a finished results screen made from generated data on the popup queue, checks it on request
 * and takes it down again. The build loads the texts, swaps the application's size for the page's
 * and fills the material and friend sources before it queues the results popup; a frame handler
 * asks for the congratulation once that popup is up. Static state carries the popups, the saved
 * window size and two friends' names from the build to the check and the tear-down. A tear-down
 * must come between two builds, or the second would take the page's 900 for the window's width.
 */
#include "ResultsPage.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "ResultArt.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "gallerysupport/GeneratedFriends.h"
#include "gallerysupport/GeneratedTexts.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/popups/CongratzPopup.h"

namespace uigallery {

namespace {

using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;
using vess::HOG::ui::sceneComplete::SceneCompletePopup;

// The result view's width, which the page is laid out at before it is scaled into the window.
constexpr double PAGE_WIDTH = 900;

// Holds both popups until the tear-down. The weak pointers below keep nothing alive, so the check
// locks them first and reports a page that is gone instead of touching it.
std::vector<std::shared_ptr<r51core::popups::Popup>> shown;
std::weak_ptr<r51core::ui::Layer> pageLayer;
std::weak_ptr<SceneCompletePopup> resultPage;
std::weak_ptr<vess::ui::popups::CongratzPopup> congratzPopup;
// Tells a congratulation that has been closed, which is no fault, from one that never reached the
// queue, which is.
bool congratzAsked = false;
// The check knows a board row only by the name it shows, so the two friends with unusual photos
// are remembered by name.
std::string brokenPhotoName;
std::string withoutPhotoName;
// Zero while no frame handler is waiting, so the tear-down knows whether there is one to remove.
platform::MainLoop::TaskId congratzWait = 0;
// The application's size from before the build changed it. It is zero until then, which is why the
// tear-down writes it back only when `built` is set.
double windowWidth = 0;
double windowHeight = 0;
// The page was built, so its tear-down has the window's size and the texts to give back.
bool built = false;

// The generated texts of the page's locale, as the game reads them after its start-up.
void loadTexts(const std::filesystem::path& content) {
    r51core::managers::I18nManager::instance().parse(gallerysupport::readGeneratedTexts(content));
}

// The reward box's and the buttons' sounds (generated only with the game's whole asset table).
void writeRewardSounds(const std::filesystem::path& content) {
    using vess::datatypes::VessAssetDescriptorEnum;
    const auto silence = contentgen::silentMp3();
    for (const auto& sound : contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest()).sounds) {
        const bool used =
            sound.find("HOGScore") != std::string::npos || sound.find("UI_Click") != std::string::npos;
        // Sound paths are relative to the content folder. The match is on a part of the path, so
        // any sound with either word in it is taken, and a file that is already there stays as it
        // is.
        if (!used || std::filesystem::exists(content / sound))
            continue;
        std::filesystem::create_directories((content / sound).parent_path());
        std::ofstream(content / sound, std::ios::binary)
            .write(reinterpret_cast<const char*>(silence.data()),
                   static_cast<std::streamsize>(silence.size()));
    }
}

} // namespace

// The result follows the order of the descriptors below. A descriptor without a matching library
// adds nothing and raises no error.
std::vector<contentgen::ClipLibrarySpec> resultsPageLibraries() {
    using vess::datatypes::VessAssetDescriptorEnum;
    std::vector<contentgen::ClipLibrarySpec> out;
    const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
    for (const auto& ad :
         {VessAssetDescriptorEnum::sceneCompleteView(), VessAssetDescriptorEnum::highScoreTile1(),
          VessAssetDescriptorEnum::congratzPopup(), VessAssetDescriptorEnum::smallPopupBG0(),
          VessAssetDescriptorEnum::rewardItemHolder()}) {
        std::string file = contentgen::contentPath(ad->assetID());
        // A library's file may be spelled as the asset's path or as that path with ".clip" after
        // it; either spelling matches.
        for (const auto& lib : files.libraries)
            if (lib.spec.file == file || lib.spec.file == file + ".clip")
                out.push_back(lib.spec);
    }
    return out;
}

// Returns before the congratulation is up, so a caller has to let frames run first. The texts must
// be loaded before the popups are made, because the congratulation's message is looked up at its
// creation.
void buildResultsPage(platform::Sprite& root, const std::shared_ptr<r51core::ui::Layer>& layer,
                      const std::filesystem::path& content) {
    loadTexts(content);
    writeRewardSounds(content);
    built = true;
    // The popups centre in the application's size: the page's, the window's shape kept.
    windowWidth = r51core::Game::appWidth();
    windowHeight = r51core::Game::appHeight();
    // A window of 450 by 800 gives a scale of 0.5 and an application size of 900 by 1600, which
    // the root's scale brings back to 450 by 800.
    const double scale = windowWidth / PAGE_WIDTH;
    r51core::Game::setAppWidth(PAGE_WIDTH);
    r51core::Game::setAppHeight(windowHeight / scale);
    root.setScaleX(scale);
    root.setScaleY(scale);

    auto& queue = r51core::popups::PopupManager::instance();
    queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
    // The key doubles as the picture's path. The rewards further down name these same keys, so the
    // manager gets the materials before the results popup is made.
    for (const auto& key : contentgen::inkMaterials()) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = key;
        m->image_path = key;
        m->inventory_category = "ink";
        materials.push_back(m);
    }
    vess::managers::MaterialManager::instance().onMaterialData(materials);
    auto friends = contentgen::generatedFriends({"gallery_scene"});
    // These 99 and the player make the 100 rows the check expects. Both picture constants must
    // therefore stay below 99, and the scene key above must be the one `bestScores` is read by,
    // since `at` throws for a friend without it.
    friends.resize(99);
    brokenPhotoName = friends[contentgen::FRIEND_WITH_BROKEN_PICTURE].name;
    withoutPhotoName = friends[contentgen::FRIEND_WITHOUT_PICTURE].name;
    // The photos are the catalogue's own pictures ("catalog/img/friends/..." -> "$CATALOG$/img/..."),
    // loaded through it from the generated folder: the board takes friends' photos only from the
    // catalogue.
    gallerysupport::GeneratedFriends(friends, [](const std::string& path) {
        return "$CATALOG$" + path.substr(std::string("catalog").size());
    }).install();

    SceneCompleteLeaderBoard::Sources board;
    std::vector<SceneCompleteLeaderBoard::ScoreEntry> entries;
    for (const auto& f : friends)
        entries.push_back({f.serverId, f.bestScores.at("gallery_scene")});
    board.friendScores = entries;
    auto result = std::make_shared<backend::VO::SceneResultVO>();
    result->sceneName = "gallery_scene";
    // Ranked 13th, so that the swiped board shows the player's row.
    result->baseScore = 1500;
    result->timeBonus = 300;
    result->hintBonus = 150;
    result->chainBonus = 175;
    // The sum of the parts: 1500 + 300 + 150 + 175 = 2125. Changing it, or the friends' scores,
    // can move the player off the 13th place that the check demands.
    result->score = 2125;
    board.results = {result};
    board.activeServerId = 1;

    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->rewards = "xp*20,silver*100";
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> rewards;
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_shared<backend::VO::SceneRewardVO>();
        // Alternates between the first two materials, so the five rewards are three of the first
        // and two of the second. The list of materials needs at least two entries.
        r->rewardTypeKey = contentgen::inkMaterials()[static_cast<std::size_t>(i % 2)];
        r->amount = 1;
        rewards.push_back(r);
    }
    vess::HOG::ui::sceneComplete::SceneCompletePopupView::Parts parts;
    parts.board = board;
    auto page = r51core::ui::UIComponent::create<SceneCompletePopup>(
        [] {}, [] {}, SceneCompletePopup::Scenes{scene}, SceneCompletePopup::Results{result},
        SceneCompletePopup::Rewards{rewards}, SceneCompletePopup::Progress{}, 2.0, 2.0, true,
        platform::amf::Value(), parts);
    queue.displayPopup(page);
    shown.push_back(page);
    // Only created here; the frame handler below holds it and queues it later.
    auto congratz = r51core::ui::UIComponent::create<vess::ui::popups::CongratzPopup>(
        [] {}, [] {},
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("SCENE_COMPLETE_CONGRATZ", "scenes"));
    shown.push_back(congratz);
    pageLayer = layer;
    resultPage = page;
    congratzPopup = congratz;
    // A layer stacks a popup when its art is in, and the congratulation's file is the smaller: it
    // is asked for once the page shows, so that it lies over the page.
    congratzWait = platform::MainLoop::instance().addFrameHandler(
        platform::FramePhase::Events, [page = std::weak_ptr<SceneCompletePopup>(page), congratz] {
            // Tried again on each frame until the popup has a view, the view's art is in and it
            // has a page to show. If the popup goes away earlier, the handler keeps returning here
            // until the tear-down removes it.
            auto p = page.lock();
            if (!p || !p->view() || !p->view()->isAllReady() || p->view()->page().empty())
                return;
            // The page shows the tally's end: a tap skips its count to the stars and on.
            p->view()->onSkipClicked();
            // The handler ends itself so that the congratulation is asked for once, and the zeroed
            // id keeps the tear-down from removing it again.
            platform::MainLoop::instance().removeFrameHandler(congratzWait);
            congratzWait = 0;
            r51core::popups::PopupManager::instance().displayPopup(congratz, true, true);
            congratzAsked = true;
        });
}

namespace {

// Walks the display tree from `object` down and adds one line for each text field that holds
// either marker of a failed look-up. Visibility is not considered, so a hidden field counts too.
void unresolvedTexts(const platform::DisplayObject& object, std::vector<std::string>& faults) {
    if (const auto* tf = dynamic_cast<const platform::TextField*>(&object)) {
        const auto text = tf->text();
        if (text.find("Text not found") != std::string::npos || text.find("Text Error") != std::string::npos)
            faults.push_back("unresolved text in " + tf->name() + ": " + text);
    }
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto child = c->getChildAt(i))
                unresolvedTexts(*child, faults);
}

// Gives -1 for a component the layer does not hold. That is below every real index, so a
// congratulation missing from the layer compares as lying under a page that is in it.
int layerPosition(const r51core::ui::Layer& layer, const r51core::ui::UIComponent* component) {
    const auto& all = layer.components();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == component)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::vector<std::string> resultsPageFaults() {
    using vess::HOG::ui::sceneComplete::LeaderBoardTile;
    std::vector<std::string> faults;
    auto layer = pageLayer.lock();
    auto page = resultPage.lock();
    // Everything after this goes through the layer, the view and the board's tiles, so one missing
    // piece ends the check with a single fault.
    if (!layer || !page || !page->view() || !page->view()->leaderBoard() ||
        !page->view()->leaderBoard()->tileSheet())
        return {"the results page is not up"};
    for (const auto& component : layer->components())
        if (component->display())
            unresolvedTexts(*component->display(), faults);

    // Of the 100 rows, one is the player's, one friend has no picture and one has a broken one,
    // which leaves 97 photos to count.
    int photos = 0;
    std::vector<std::string> failures;
    const auto& rows = page->view()->leaderBoard()->tileSheet()->renderedTiles();
    if (rows.size() != 100)
        faults.push_back("the board has " + std::to_string(rows.size()) + " rows, not 100");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = std::dynamic_pointer_cast<LeaderBoardTile>(rows[i]);
        if (!row) {
            faults.push_back("row " + std::to_string(i + 1) + " is no board row");
            continue;
        }
        const auto name = row->nameText();
        const bool broken = name == brokenPhotoName;
        // The order of the branches matters: the player and the friend without a picture are
        // picked out first, so that neither is reported for a missing photo further down.
        if (name == r51core::managers::I18nManager::instance().getTextByKeyAndGroup("ME", "generic")) {
            if (row->rank() != 13)
                faults.push_back("the player ranks " + std::to_string(row->rank()) + ", not 13");
        } else if (name == withoutPhotoName) {
            if (row->photo())
                faults.push_back("a photo for " + name + ", who has none");
        } else if (!row->photo()) {
            faults.push_back("no photo in the row of " + name);
        } else if (broken && !row->photoFailed()) {
            faults.push_back("a photo of the broken picture for " + name);
        } else if (!broken && row->photoFailed()) {
            // Gathered into one line instead of one for each friend. With 12 failures that line
            // names the number and the first friend, and the count of photos drops to 85, which
            // adds a second fault.
            failures.push_back(name);
        } else {
            // The friend with the broken picture arrives here when the row shows the failure
            // picture as it should, and adds nothing to the count.
            photos += broken ? 0 : 1;
        }
    }
    if (!failures.empty())
        faults.push_back("the failure picture for " + std::to_string(failures.size()) + " friends, " +
                         failures.front() + " the first");
    if (photos != 97)
        faults.push_back(std::to_string(photos) + " friends' photos shown, not 97");

    // Asked for once the page showed; up until its "Continue" or "Play again".
    auto congratz = congratzPopup.lock();
    auto& queue = r51core::popups::PopupManager::instance();
    if (!congratzAsked)
        faults.push_back("the congratulation was never asked for");
    else if (congratz && queue.isStaged(congratz) && !congratz->isDisposed()) {
        const auto message = congratz->messageField();
        const auto expected = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
            "SCENE_COMPLETE_CONGRATZ", "scenes");
        // The expected text comes from the same look-up as the message, so a failed look-up would
        // be equal on both sides; the search for unresolved texts above covers that case.
        if (!message || message->text() != expected)
            faults.push_back("the congratulation's message is not \"" + expected + "\"");
        if (!congratz->display() || layerPosition(*layer, congratz.get()) < layerPosition(*layer, page.get()))
            faults.push_back("the congratulation is not over the page");
    }
    return faults;
}

void disposeResultsPage() {
    // The handler goes first, because it holds the congratulation and could otherwise still queue
    // it after the popups are disposed of.
    if (congratzWait != 0) {
        platform::MainLoop::instance().removeFrameHandler(congratzWait);
        congratzWait = 0;
    }
    congratzAsked = false;
    for (const auto& p : shown)
        if (p && !p->isDisposed())
            p->dispose();
    shown.clear();
    vess::managers::MaterialManager::instance().reset();
    // Without a build there is no saved size, and zeros would be written as the application's
    // width and height.
    if (built) {
        built = false;
        r51core::managers::I18nManager::instance().reset();
        r51core::Game::setAppWidth(windowWidth);
        r51core::Game::setAppHeight(windowHeight);
    }
}

} // namespace uigallery
