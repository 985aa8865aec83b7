#pragma once
// The map renderers of buildings and islands on the generated world served by the local CDN, with
// the texts of one locale and the screenshots they are compared with.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/render/PixelImage.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/worldengine/WorldArtCdnFixture.h"

namespace maprenderertest {

// A level of a building of the generated world (see tools/contentgen StructureIslandArt.h).
inline std::shared_ptr<backend::VO::StructureTypeVO>
structureType(const std::string& base, std::uint32_t level, std::string key = {}) {
    auto t = std::make_shared<backend::VO::StructureTypeVO>();
    t->base_structure = base;
    t->key = key.empty() ? base + "_" + std::to_string(level) : key;
    t->level = level;
    return t;
}

inline std::shared_ptr<backend::VO::IslandTypeVO> islandType(const std::string& key,
                                                             std::string assetKey = {}) {
    auto t = std::make_shared<backend::VO::IslandTypeVO>();
    t->key = key;
    t->asset_key = assetKey.empty() ? key : assetKey;
    return t;
}

class MapRendererCdnFixture : public worldart::WorldArtCdnFixture {
protected:
    void TearDown() override {
        r51core::managers::I18nManager::instance().reset();
        r51core::managers::DeviceConfigManager::instance().reset();
        WorldArtCdnFixture::TearDown();
    }

    // The launch locale and its generated texts.
    void useLocale(const std::string& locale) {
        auto vars = r51core::Game::getFlashVars();
        vars.set("appLocale", locale);
        r51core::Game::setFlashVars(vars);
        std::string lower = locale;
        for (auto& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml" / lower / "text_manager_server.xml"));
    }

    // As runUntil, with the stage's clips played on: 50 ms of animation a turn.
    template <class F> bool playUntil(F done, int ms = 15000) {
        return runUntil(
            [&] {
                stage_->advanceTime(0.05);
                return done();
            },
            ms);
    }

    platform::render::PixelImage frame() {
        stage_->advanceTime(0);
        renderer_->beginFrame(0x000000);
        renderer_->endFrame();
        return renderer_->readFrame();
    }

    // The frame against the golden picture of that name beside this file: per channel within 6,
    // and at most 1 pixel in 100 off. VESS_UPDATE_GOLDEN writes the golden picture instead.
    void expectLikeGolden(const platform::render::PixelImage& image, const std::string& name) {
        const auto path =
            std::filesystem::path(VESS_TESTS_DIR) / "vess/entities/entityTypes/golden" / (name + ".png");
        EXPECT_TRUE(testsupport::matchesPicture(image, path, 6, image.width * image.height / 100));
    }
};

} // namespace maprenderertest
