#pragma once
// The workshop header's crafting widgets on the crafting art the content generator writes, over
// the real slot and recipe services of the crafting tiles' fixture and the real workshop view
// manager with its page holder and header: the slots popup a plain game popup whose maker may give
// it a close callback of its own (as a caller of the slots popup does), the hub's refresh never
// due, the recipes' pictures and the supplies sound served by the scripted transport, and the fake
// audio output.
#include <functional>
#include <memory>
#include <string>

#include "PngWriter.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "support/media/FakeAudioOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftWorkshop.h"
#include "vess/crafts/ui/components/CraftSlotsSign.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace crafttilestest {

class WorkshopHeaderFixture : public popuptest::PopupQueueArtFixture {
protected:
    using SlotsSign = vess::crafts::ui::components::CraftSlotsSign;

    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        seedCrafting();
        putOutputMaterials();
        serveArt();
        // The sign and the supplies button share the crafting file.
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::craftSlotSign()));
        servePicture(MEDIUM);
        servePicture(LONG);
        const auto sound = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *r51core::assets::AssetDescriptor::makeAssetDescriptor(SUPPLIES_SOUND));
        http->serve(sound, platform::net::FakeHttpResponse::ok("ID3 tone"));
        platform::ClassRegistry::instance().registerClass<popuptest::HostPopup>(
            popuptest::HostPopup::QUALIFIED_NAME, {});
        views.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()> end) { end(); }});
        views.setSlotsPopupMaker([this] {
            ++slotsPopupsMade;
            auto view = std::make_shared<platform::Sprite>();
            view->graphics()->beginFill(0x808080);
            view->graphics()->drawRect(0, 0, 200, 100);
            view->graphics()->endFill();
            auto popup = r51core::ui::UIComponent::create<popuptest::HostPopup>(view);
            popup->onCloseCallback = [this] { ++formerCallbacks; };
            lastSlotsPopup = popup;
            return popup;
        });
    }
    void TearDown() override {
        views.setSlotsPopupMaker(nullptr);
        views.setHubSyncGate({});
        views.reset();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }

    // The materials the two recipes make, each with its picture, in the item notation.
    static void putOutputMaterials() {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto materials = std::make_shared<Rows>();
        auto items = std::make_shared<Rows>();
        for (const std::string recipeKey : {LONG, MEDIUM}) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = recipeKey + "_item";
            m->item_type = "material";
            m->image_path = recipeKey + "_item";
            materials->push_back(m);
            auto i = std::make_shared<backend::VO::TransactionItemTypeVO>();
            i->key = recipeKey + "_item";
            i->item_type = "material";
            items->push_back(i);
            recipe(recipeKey)->crafting_output = recipeKey + "_item*1";
        }
        (*registry.staticData())["MaterialTypeVO"] = materials;
        (*registry.staticData())["TransactionItemTypeVO"] = items;
        registry.callListeners("MaterialTypeVO");
        registry.callListeners("TransactionItemTypeVO");
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
    }

    static constexpr const char* SUPPLIES_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenSupplies.mp3";

    // The picture of a recipe's output as the recipe names it, 40 x 40, after `delayMs`; a status
    // other than 200 fails it.
    void servePicture(const std::string& recipeKey, double delayMs = 0, int status = 200) {
        const auto path = vess::crafts::managers::CraftRecordQueries::imageURL(*recipe(recipeKey));
        ASSERT_TRUE(path) << recipeKey;
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(*path, true));
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("picture", 40, 40));
        auto response = status == 200
                            ? platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end()))
                            : platform::net::FakeHttpResponse::withStatus(status);
        response.delayMs = delayMs;
        http->serve(url, response);
    }

    // A sign on the stage, its art in.
    std::shared_ptr<SlotsSign> showSign() {
        auto sign = r51core::assets::WaitingForAssetsSprite::create<SlotsSign>();
        container->addChild(sign);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return sign->isAllReady();
        })) << "the sign's art never came";
        return sign;
    }
    // Closes a popup and lets it leave its layer.
    void close(const std::shared_ptr<vess::ui::popups::VessPopup>& popup) {
        popup->closePopup();
        EXPECT_TRUE(pumpUntil([&] { return !queue.isStaged(popup); }));
    }
    // How often the output was asked to play a sound.
    [[nodiscard]] long plays(const std::string& name) const {
        auto object = vess::audio::AudioManager::instance().getAudioObject(name, "sound");
        if (!object || !object->sound()) {
            return 0;
        }
        return std::count(out->history.begin(), out->history.end(), object->sound().get());
    }

    std::shared_ptr<testsupport::FakeAudioOutput> out = testsupport::FakeAudioOutput::install();
    vess::crafts::ui::CraftViewManager& views = vess::crafts::ui::CraftViewManager::instance();
    int slotsPopupsMade = 0;
    int formerCallbacks = 0;
    std::weak_ptr<vess::ui::popups::VessPopup> lastSlotsPopup;
};

} // namespace crafttilestest
