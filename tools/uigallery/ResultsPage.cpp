#include "ResultsPage.h"

#include <string>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "ResultArt.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/IFriendProfiles.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteStandInPopup.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/popups/CongratzPopup.h"

namespace uigallery {

namespace {

using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;

std::vector<std::shared_ptr<r51core::popups::Popup>> shown;

class GalleryFriends : public backend::seams::IFriendProfiles {
public:
    explicit GalleryFriends(std::vector<contentgen::GeneratedFriend> f) : friends_(std::move(f)) {}
    [[nodiscard]] std::optional<std::vector<std::int32_t>> getAllFriends() const override {
        return std::nullopt;
    }
    [[nodiscard]] std::optional<FriendDetail> getFriendDetailUsingServerId(std::int32_t id) const override {
        for (const auto& f : friends_)
            if (f.serverId == id)
                return FriendDetail{f.network, f.socialId};
        return std::nullopt;
    }
    [[nodiscard]] bool isSocialInterfaceAuthenticated(std::uint32_t) const override { return false; }
    [[nodiscard]] std::optional<SocialUserVO> getMe(std::uint32_t) const override { return std::nullopt; }
    [[nodiscard]] std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t, const std::string& id) const override {
        for (const auto& f : friends_)
            if (f.socialId == id)
                return SocialUserVO{f.name, f.picture.empty() ? "" : "file:///" + f.picture};
        return std::nullopt;
    }

private:
    std::vector<contentgen::GeneratedFriend> friends_;
};

} // namespace

std::vector<contentgen::ClipLibrarySpec> resultsPageLibraries() {
    using vess::datatypes::VessAssetDescriptorEnum;
    std::vector<contentgen::ClipLibrarySpec> out;
    const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
    for (const auto& ad :
         {VessAssetDescriptorEnum::sceneCompleteView(), VessAssetDescriptorEnum::highScoreTile1(),
          VessAssetDescriptorEnum::congratzPopup()}) {
        std::string file = contentgen::contentPath(ad->assetID());
        for (const auto& lib : files.libraries)
            if (lib.spec.file == file || lib.spec.file == file + ".clip")
                out.push_back(lib.spec);
    }
    return out;
}

void buildResultsPage(const std::shared_ptr<r51core::ui::Layer>& layer) {
    auto& queue = r51core::popups::PopupManager::instance();
    queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
    for (const auto& key : contentgen::inkMaterials()) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = key;
        m->image_path = key;
        m->inventory_category = "ink";
        materials.push_back(m);
    }
    vess::managers::MaterialManager::instance().onMaterialData(materials);
    auto friends = contentgen::generatedFriends({"gallery_scene"});
    friends.resize(99);
    backend::seams::SeamRegistry::instance().set<backend::seams::IFriendProfiles>(
        std::make_shared<GalleryFriends>(friends));

    SceneCompleteLeaderBoard::Sources board;
    std::vector<SceneCompleteLeaderBoard::ScoreEntry> entries;
    for (const auto& f : friends)
        entries.push_back({f.serverId, f.bestScores.at("gallery_scene")});
    board.friendScores = entries;
    auto result = std::make_shared<backend::VO::SceneResultVO>();
    result->sceneName = "gallery_scene";
    result->baseScore = 1000;
    result->timeBonus = 200;
    result->hintBonus = 100;
    result->chainBonus = 150;
    result->score = 1450;
    board.results = {result};
    board.activeServerId = 1;

    backend::seams::IScenePopups::SceneComplete data;
    data.onContinueCB = [] {};
    data.playAgainCB = [] {};
    data.resultVOList = {result};
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->rewards = "xp*20,silver*100";
    data.sceneVOList = {scene};
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> rewards;
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_shared<backend::VO::SceneRewardVO>();
        r->rewardTypeKey = contentgen::inkMaterials()[static_cast<std::size_t>(i % 2)];
        r->amount = 1;
        rewards.push_back(r);
    }
    data.rewards = {rewards};
    auto page = r51core::ui::UIComponent::create<vess::HOG::ui::sceneComplete::SceneCompleteStandInPopup>(
        data, board);
    queue.displayPopup(page);
    shown.push_back(page);
    auto congratz = r51core::ui::UIComponent::create<vess::ui::popups::CongratzPopup>(
        [] {}, [] {},
        std::string("Well done! You found every object of the scene, and your friends will hear of it."));
    queue.displayPopup(congratz, true, true);
    shown.push_back(congratz);
}

void disposeResultsPage() {
    for (const auto& p : shown)
        if (p && !p->isDisposed())
            p->dispose();
    shown.clear();
    vess::managers::MaterialManager::instance().reset();
}

} // namespace uigallery
