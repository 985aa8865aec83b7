/*
 * Shared ground for the trigger tests: a HUD and an audio manager that log calls instead of
 * acting, and a fixture that counts completions. A trigger is built on these fakes and fed named
 * sprites; its effects land in the logs, while a completion travels as an event through the
 * process-wide event manager to the fixture's counter.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"
#include "vess/audio/IAudioManager.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/triggers/ISpecialObjectHud.h"

namespace vess::testing {

// A top HUD that writes down what the triggers ask of it, in order.
class FakeTopHud : public managers::hog::triggers::ISpecialObjectHud {
public:
    // Handed out by topHogHud, so listeners that triggers add there are the ones expire() reaches.
    platform::EventDispatcher bus;
    std::vector<std::string> calls;
    std::function<void()> comboDone;
    std::int32_t best = 0;

    platform::EventDispatcher* topHogHud() override { return &bus; }
    void makeAObjectSpecial(bool timed, std::int32_t interval, const std::string& name) override {
        // For example, a timed lamp with interval 45 is logged as "timed lamp 45".
        calls.push_back(std::string(timed ? "timed " : "untimed ") + name + " " + std::to_string(interval));
    }
    void markSpecialObjectAsFound(const std::string& name, const std::string& state) override {
        calls.push_back("found " + name + " " + state);
    }
    void showLsdCrossSprite() override { calls.push_back("cross"); }
    // The callback is kept until replaced, so a test can still call it after its trigger is gone.
    void setComboDoneCB(std::function<void()> cb) override { comboDone = std::move(cb); }

    void expire() {
        platform::Event e(SPECIAL_OBJECT_TIME_EXPIRED);
        bus.dispatchEvent(e);
    }
};

// Only which sounds were made and played matters here.
class RecordingAudio : public audio::IAudioManager {
public:
    std::vector<std::string> created, played;
    void Play(const std::string& name) override { played.push_back(name); }
    void Stop(const std::string&) override {}
    // Logged like a plain Play, so the played list does not tell the two apart.
    void CreateAndPlay(const std::string& name, const std::string&) override { played.push_back(name); }
    // The ready report is dropped and never called.
    void CreateAudio(const std::string& name, const std::string&, ReadyReport) override {
        created.push_back(name);
    }
    [[nodiscard]] bool IsAudioCreated(const std::string&) const override { return true; }
    [[nodiscard]] std::shared_ptr<audio::AudioObject> getAudioObject(const std::string&,
                                                                     const std::string&) const override {
        return nullptr;
    }
    void StopAll(const std::string&, bool) override {}
    [[nodiscard]] bool IsMuted(const std::string&) const override { return false; }
    void Mute(const std::string&) override {}
    void UnMute(const std::string&) override {}
    [[nodiscard]] double GetVolume(const std::string&) const override { return 1; }
    void SetVolume(double, const std::string&) override {}
};

class TriggerFixture : public ::testing::Test {
protected:
    // Tests pass this as a raw pointer, and as a fixture member it outlives the triggers local to
    // a test body.
    std::shared_ptr<FakeTopHud> hud = std::make_shared<FakeTopHud>();
    RecordingAudio audio;
    int completions = 0;
    platform::ScopedListener completeListener;

    void SetUp() override {
        // One manager instance serves all tests, so it is reset before this test subscribes.
        managers::hog::HOGEventManager::instance().reset();
        completeListener = managers::hog::HOGEventManager::instance().addEventListener(
            events::hog::HogEvent::TRIGGER_COMPLETE, [this](platform::Event&) { ++completions; });
    }
    // The listener captures this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { completeListener.reset(); }
    // Each call makes a new sprite, so two finds of one object share only the name.
    static std::shared_ptr<platform::gpu::Sprite> object(const std::string& name) {
        auto s = std::make_shared<platform::gpu::Sprite>();
        s->setName(name);
        return s;
    }
};

} // namespace vess::testing
