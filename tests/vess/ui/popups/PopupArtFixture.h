#pragma once
// The popup chrome on the art the content generator writes for the game's asset table, served
// through the catalogue and the loader manager on the scripted transport; a recording double of
// the popups (the refresh popup of a failed asset).

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "backend/GatewayFixture.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/VessPopup.h"

namespace popuptest {

// A game popup showing the view it is given; the back key may close it when told so.
class HostPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "popuptest::HostPopup";
    HostPopup(ConstructionKey key, std::shared_ptr<platform::Sprite> view, bool closableByBackKey = false)
        : VessPopup(key, std::nullopt, std::move(view)) {
        closeButtonAndr_ = closableByBackKey;
    }
};

class PopupArtFixture : public assettest::AssetFixture {
protected:
    using Edit = std::function<void(contentgen::ClipLibrarySpec&)>;

    void SetUp() override {
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::IPopupFront>(popups);
        vess::ui::UILayoutManager::instance().reset();
        setLaunch(1);
        startPipeline();
        r51core::assets::AssetsContentManager::instance().activate(true);
    }
    void TearDown() override {
        if (queueStarted_) {
            r51core::device::StageReference::setStage(nullptr);
        }
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
    }

    // The popup queue on a layer of its own, with the plain transition, as the game runs it.
    void startQueue() {
        platform::ClassRegistry::instance().registerClass<HostPopup>(HostPopup::QUALIFIED_NAME, {});
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->addChild(container);
        layerManager.addLayer(layer);
        queue().initialize(layer, std::make_shared<r51core::popups::Transition>());
        queueStarted_ = true;
    }
    static r51core::popups::PopupManager& queue() { return r51core::popups::PopupManager::instance(); }
    std::shared_ptr<HostPopup> host(std::shared_ptr<platform::Sprite> view, bool closableByBackKey = false) {
        return r51core::ui::UIComponent::create<HostPopup>(std::move(view), closableByBackKey);
    }

    // The library the generator writes that holds `ad`'s export; none when it writes none.
    static std::optional<contentgen::AssetFiles::Library>
    generatedLibraryOf(const r51core::assets::AssetDescriptorPtr& ad) {
        static const auto files =
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
        std::string file = contentgen::contentPath(ad->assetID());
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
            file += ".clip";
        }
        for (const auto& lib : files.libraries) {
            if (lib.spec.file == file) {
                return lib;
            }
        }
        return std::nullopt;
    }
    // That library, changed by `edit` first, served from the CDN at the catalogue's URL of `ad`
    // after `delayMs`; false when the generator writes none.
    [[nodiscard]] bool serveGeneratedLibrary(const r51core::assets::AssetDescriptorPtr& ad,
                                             double delayMs = 0, const Edit& edit = {}) {
        auto lib = generatedLibraryOf(ad);
        if (!lib) {
            return false;
        }
        if (edit) {
            edit(lib->spec);
        }
        auto bytes = contentgen::writeClipLibrary(lib->spec);
        auto response = platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
        response.delayMs = delayMs;
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad), response);
        return true;
    }

    // The generated library of `ad`, changed by `edit` first, from where the game reads it: the CDN,
    // or the application folder for a library the package carries.
    void serveAny(const r51core::assets::AssetDescriptorPtr& ad, const Edit& edit = {}) {
        auto lib = generatedLibraryOf(ad);
        ASSERT_TRUE(lib) << "the generator writes no library of " << ad->assetID();
        if (!lib->packaged) {
            ASSERT_TRUE(serveGeneratedLibrary(ad, 0, edit));
            return;
        }
        if (edit) {
            edit(lib->spec);
        }
        auto bytes = contentgen::writeClipLibrary(lib->spec);
        auto path = dir.path() / "app" / lib->spec.file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The three popup libraries as the generator writes them, each changed by `edit` first.
    void serveArt(const Edit& edit = {}) {
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad :
             {VessAssetDescriptorEnum::popupCloseButton(), VessAssetDescriptorEnum::paperMc(),
              VessAssetDescriptorEnum::popupBackground()}) {
            serveAny(ad, edit);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
    // An edit that takes the named symbols out of their library.
    static Edit without(std::vector<std::string> names) {
        return [names](contentgen::ClipLibrarySpec& spec) {
            std::erase_if(spec.symbols, [&](const contentgen::ClipSymbolSpec& s) {
                return std::find(names.begin(), names.end(), s.name) != names.end();
            });
        };
    }
    // An edit that leaves out the named parts and children of every symbol.
    static Edit withoutParts() {
        return [](contentgen::ClipLibrarySpec& spec) { spec = contentgen::withoutNamedChildren(spec); };
    }

    // One validation pass of the widgets, as a frame of the game loop runs it.
    static void validate() { vess::ui::UILayoutManager::instance().validateStack(); }

    [[nodiscard]] int refreshCode() const {
        return popups->refreshes.empty() ? 0 : backend::VessClientErrorReportManager::lastBlockingPopupCode();
    }

    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");

private:
    bool queueStarted_ = false;
};

} // namespace popuptest
