#pragma once
// What the gallery's game pages set up alike: the generated texts as the game's text store (with
// the page's own beside them), the island records of the hub and two kingdoms as the player's
// start reads them, and the wait until a page's parts are in and their pictures have had their
// time, after which the page's script clock starts.

#include <filesystem>
#include <functional>
#include <string>

#include "backend/VO/TextLookup.h"
#include "platform/core/MainLoop.h"

namespace uigallery {

// The generated en_us texts, and `extra` (text groups as the text file spells them) inserted
// before their end, as the game's text store and the records' text look-up; `restore` puts the
// look-up back as it was.
class PageTexts {
public:
    void load(const std::filesystem::path& content, const std::string& extra = {});
    void restore();

private:
    backend::VO::TextLookup::Provider previous_;
};

// The hub, `open` (unlocked) and `closed` (locked), all tier 1 in that order, as the player's
// city's islands.
void seedHubAndKingdoms(const std::string& open, const std::string& closed);

// Polls `in` every frame; once it holds, runs `whenIn`, and half a second later marks the page
// ready and runs `whenReady`.
class ReadyWatch {
public:
    void start(std::function<bool()> in, std::function<void()> whenIn = nullptr,
               std::function<void()> whenReady = nullptr);
    void cancel();
    [[nodiscard]] bool ready() const { return ready_; }

private:
    void poll();

    std::function<bool()> in_;
    std::function<void()> whenIn_;
    std::function<void()> whenReady_;
    platform::MainLoop::TaskId task_ = 0;
    bool ready_ = false;
};

} // namespace uigallery
