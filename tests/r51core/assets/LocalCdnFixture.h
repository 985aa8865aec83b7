#pragma once

#include <chrono>
#include <memory>
#include <thread>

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
    // Turns the loop's virtual time 10 ms at a time while the local CDN answers in real time, until
    // `done` holds or `ms` of real time have passed; returns `done()`.
    template <class F> bool pumpUntil(F done, int ms = 15000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            pump(10, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::unique_ptr<LocalCdn> cdn_;
};

} // namespace assettest
