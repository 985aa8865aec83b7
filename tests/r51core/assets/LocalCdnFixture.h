#pragma once

#include <memory>

#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/LocalCdn.h"

namespace assettest {

// The asset pipeline on the real HTTP client, pointed at the local game server's CDN (one shard,
// English) with the application folder of its world; skipped where the programs are not built.
class LocalCdnFixture : public AssetFixture {
protected:
    void SetUp() override {
        if (!LocalCdn::programsBuilt()) {
            GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
        }
        cdn_ = std::make_unique<LocalCdn>();
        ASSERT_EQ(cdn_->error(), "");
        auto vars = platform::amf::Value::object();
        vars.set("cdnURL", cdn_->base());
        vars.set("cdnCount", 1);
        vars.set("appLocale", "en_us");
        vars.set("catalogAssetsXmlUrl", cdn_->base() + "/" + cdn_->catalogPath());
        r51core::Game::setFlashVars(vars);
        platform::FileStore::instance().setRoot(platform::FileRoot::Application, cdn_->content() / "app");
        platform::net::HttpClient::instance().setTransport(nullptr); // the real network
        resetPipeline();
        startPipeline();
    }

    std::unique_ptr<LocalCdn> cdn_;
};

} // namespace assettest
