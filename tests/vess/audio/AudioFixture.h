#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetTestSupport.h"
#include "support/media/FakeAudioOutput.h"
#include "vess/audio/AudioManager.h"
#include "vess/audio/AudioObject.h"

namespace audiotest {

// Sound bytes the fake output decodes, and bytes it refuses.
inline const char* const SOUND_BYTES = "ID3 tone";
inline const char* const NOT_A_SOUND = "<html>not found</html>";

inline const char* const CLICK = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";
inline const char* const CLOSE = "$CATALOG$/sounds/UI/BV_UI_Close.mp3";
inline const char* const TIMER_LOOP = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3";
inline const char* const MUSIC_A = "$CATALOG$/sounds/Music/BV_MUS_MainMenu_Ethereal.mp3";
inline const char* const MUSIC_B = "$CATALOG$/sounds/Music/BV_MUS_Forest.mp3";
inline const char* const AMBIENCE_A = "$CATALOG$/sounds/Ambience/BV_AMB_Stratosphere.mp3";
inline const char* const AMBIENCE_B = "$CATALOG$/sounds/Ambience/BV_AMB_Forest.mp3";
inline const char* const VOICE_A = "$CATALOG$/sounds/SFX/BV_SFX_InklingChatter_01.mp3";
inline const char* const BROKEN = "$CATALOG$/sounds/UI/BV_UI_Broken.mp3";
inline const char* const MISSING = "$CATALOG$/sounds/UI/BV_UI_Missing.mp3";

// The audio manager on the real asset pipeline (catalogue rows for the sounds above, served by the
// scripted transport) and the fake output, on the virtual clock.
class AudioFixture : public assettest::AssetFixture {
protected:
    std::shared_ptr<testsupport::FakeAudioOutput> out = testsupport::FakeAudioOutput::install();
    vess::audio::AudioManager& audio = vess::audio::AudioManager::instance();

    void SetUp() override {
        std::string rows;
        for (const char* name :
             {CLICK, CLOSE, TIMER_LOOP, MUSIC_A, MUSIC_B, AMBIENCE_A, AMBIENCE_B, VOICE_A, BROKEN, MISSING}) {
            rows += "<a><k>" + std::string(name).substr(std::string("$CATALOG$/").size()) +
                    "</k><r>1</r><s>1</s></a>";
        }
        startPipeline(rows);
        for (const char* name :
             {CLICK, CLOSE, TIMER_LOOP, MUSIC_A, MUSIC_B, AMBIENCE_A, AMBIENCE_B, VOICE_A}) {
            serve(name, SOUND_BYTES);
        }
        serve(BROKEN, NOT_A_SOUND);
        http->serve(url(MISSING), platform::net::FakeHttpResponse::withStatus(404));
    }

    static std::string url(const std::string& name) {
        return r51core::assets::AssetsCatalog::instance().getAssetURL(
            *r51core::assets::AssetDescriptor::makeAssetDescriptor(name));
    }
    void serve(const std::string& name, const std::string& body, double delay = 20) {
        auto r = platform::net::FakeHttpResponse::ok(body);
        r.delayMs = delay;
        http->serve(url(name), r);
    }

    // The object of a name, whatever its type.
    [[nodiscard]] std::shared_ptr<vess::audio::AudioObject> object(const std::string& name) const {
        for (const char* type : {"sound", "soundloop", "music", "ambience", "voice"}) {
            if (auto o = audio.getAudioObject(name, type)) {
                return o;
            }
        }
        return nullptr;
    }
    // The fake channel of a name's current play, or null when it is not playing.
    [[nodiscard]] testsupport::FakeAudioOutput::Channel* channel(const std::string& name) const {
        auto o = object(name);
        if (!o || !o->IsPlaying() || !o->channel()) {
            return nullptr;
        }
        auto it = out->channels.find(o->channel()->channel);
        return it == out->channels.end() || !it->second.playing ? nullptr : &it->second;
    }
    [[nodiscard]] bool playing(const std::string& name) const { return channel(name) != nullptr; }
    // The volume heard from a name's channel (-1 when it is not playing).
    [[nodiscard]] double heard(const std::string& name) const {
        auto* ch = channel(name);
        return ch ? ch->volume : -1;
    }
    // Loads a name's content and waits for it (made without playing).
    void preload(const std::string& name, const std::string& type = "sound") {
        audio.CreateAudio(name, type);
        pump(200);
    }
    // The fake output reports a name's channel at its end.
    void finish(const std::string& name) {
        auto o = object(name);
        ASSERT_TRUE(o && o->channel());
        out->finish(o->channel()->channel);
        time.advance(0);
    }
};

} // namespace audiotest
