#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/interfaces/IBundleReloader.h"
#include "assets/interfaces/ITextureRequester.h"
#include "assets/textures/BaseSpriteSheetTextureProvider.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Texture.h"

namespace texfix {

// Our compressed container of one colour (raw payload), `w` × `h`.
inline std::vector<std::uint8_t> container(int w, int h, std::uint32_t argb) {
    // Sizes are written high byte first, two bytes for each side and four for the payload length.
    // For 16 × 8 the sides are 0 16 and 0 8, and the length 512 is 0 0 2 0.
    std::vector<std::uint8_t> out = {
        'A', 'T', 'F', 1, 0, 0, std::uint8_t(w >> 8), std::uint8_t(w), std::uint8_t(h >> 8), std::uint8_t(h)};
    const std::uint32_t n = std::uint32_t(w * h * 4);
    for (int s : {24, 16, 8, 0}) {
        out.push_back(std::uint8_t(n >> s));
    }
    for (int i = 0; i < w * h; ++i) {
        // The alpha byte moves from the front to the end: 0xFFFF0000 is written as FF 00 00 FF.
        out.insert(out.end(), {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                               std::uint8_t(argb >> 24)});
    }
    return out;
}

// A requester that records what the registry tells it.
struct Requester : assets::interfaces::ITextureRequester {
    std::string name;
    // Borrowed, so the vector must outlive the requester.
    std::vector<std::string>* log;
    std::shared_ptr<platform::gpu::Texture> got;
    int failures = 0;
    Requester(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void addTexture(const std::shared_ptr<platform::gpu::Texture>& t, const std::string& key) override {
        got = t;
        log->push_back(name + " got " + key);
    }
    void textureFailed(const std::string& key, const std::string&) override {
        ++failures;
        log->push_back(name + " failed " + key);
    }
};

// Serves a bundle's texture map again on a later turn, then reports it ready (or failed).
struct FakeReloader : assets::interfaces::IBundleReloader {
    std::function<platform::amf::Value(const std::string& url)> mapFor;
    std::vector<std::string> reloads;
    std::vector<std::string> failing;
    std::vector<std::weak_ptr<int>> handles;
    // Whether the url fails is settled at the call, while the map is fetched when the posted task
    // runs. The task holds a plain `this`, so the fake must still exist on that turn.
    std::shared_ptr<void> reload(const std::string& url, TextureData data, Done ready, Done failed) override {
        reloads.push_back(url);
        auto handle = std::make_shared<int>(0);
        // Kept weakly, so the caller alone decides how long the handle lives, and `liveHandles`
        // can tell when it was dropped.
        handles.push_back(handle);
        const bool fails = std::find(failing.begin(), failing.end(), url) != failing.end();
        platform::MainLoop::instance().post([this, url, data, ready, failed, fails] {
            if (fails) {
                failed();
                return;
            }
            data(mapFor(url));
            ready();
        });
        return handle;
    }
    [[nodiscard]] int liveHandles() const {
        int n = 0;
        for (const auto& h : handles) {
            n += h.expired() ? 0 : 1;
        }
        return n;
    }
};

// The GL fixture with the frame-time window on its stage; the registry is reset after each test
// by the shared process reset.
class TextureTest : public gputest::GpuGl {
protected:
    void SetUp() override {
        GpuGl::SetUp();
        stage->start();
        assets::utils::TimeWindowUtils::setStage(stage);
        // Taken after the base set-up, so textures already alive by then are not held against the
        // test.
        count0 = platform::gpu::Texture::liveCount();
        bytes0 = platform::gpu::Texture::liveBytes();
    }
    // Providers give their masters back before the registry is reset. Clearing the list makes a
    // second call harmless, which matters to tests that call this themselves.
    void releaseGl() override {
        for (auto& p : providers) {
            if (!p->isDisposed()) {
                p->dispose();
            }
        }
        providers.clear();
        assets::textures::MasterTextureManager::instance().reset();
    }
    void frameTick() {
        // The clock moves first: uploads that end on this step may queue window calls, which the
        // stage advance can then run in the same tick.
        time->advance(1);
        stage->advanceTime(0.016);
    }
    std::vector<std::shared_ptr<assets::textures::BaseSpriteSheetTextureProvider>> providers;
    std::size_t count0 = 0;
    std::size_t bytes0 = 0;
    std::vector<std::string> log;
};

} // namespace texfix
