/*
 * Sets up the log panel and, with mobile support, a log file named after the session that receives
 * a header and nothing more. init must run first, because it creates the text area that clearing
 * relies on.
 */
#include "vess/viz/VIZLogger.h"

#include "platform/display/Sprite.h"
#include "platform/storage/FileStore.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

void VIZLogger::init() {
    const double scale = viz_.uiScale();
    initComponent(viz_.appWidth(), 160 * scale, "VIZ Logger V2.0");
    textArea_ = addTextArea();
    if (viz_.mobileSupport()) {
        openLogFile();
    }
}

void VIZLogger::openLogFile() {
    auto& files = platform::FileStore::instance();
    const auto folder = files.resolve(platform::FileRoot::Documents, "ZaD_LOGS");
    const std::string name = viz_.vizSessionID() + ".txt";
    // Without a folder or a writable file the start goes on without a log file.
    if (!folder || !files.createDirectories(*folder)) {
        r51core::Game::Trace("VIZ log file not made: no folder ZaD_LOGS in the documents folder");
        return;
    }
    const auto file = *folder / name;
    // Appending keeps what is there if a second start gets the same session id, which is only
    // exact to the second. Binary mode writes the line ends unchanged.
    stream_.open(file, std::ios::app | std::ios::binary);
    if (stream_) {
        stream_ << "ZaD Mobile Log #" << viz_.vizSessionID() << "\n" << std::string(66, '=') << "\n";
        stream_.flush();
    }
    // Catches both a failed open and a failed header write, since the flush above brings write
    // errors to light. The stream is then replaced by a closed one and logFile_ stays empty.
    if (!stream_) {
        stream_ = std::ofstream();
        r51core::Game::Trace("VIZ log file not written: " + file.string());
        return;
    }
    logFile_ = file;
    logEntry("Log file [" + viz_.vizSessionID() + "] saved to [URL: file://" + file.string() +
             "] [native path: " + file.string() + "]");
}

void VIZLogger::logEntry(const std::string& /*msg*/, int /*type*/) {
    // Entries are discarded: neither the panel nor the file shows them.
}

// Has an effect only once the manager's console exists, so the manager calls it after creating the
// console.
void VIZLogger::registerConsoleCommands() {
    viz_.registerConsoleCommand(
        "clearLog",
        [this](const VIZCommandArgs&) -> std::optional<std::string> {
            clear();
            return std::string("VIZ log messages cleared");
        },
        "Clears VIZ log messages, applies only to VIZ in-game log screen");
}

void VIZLogger::clear() {
    textArea_->setText("");
}

// Gives an empty string before init has made the text area.
std::string VIZLogger::text() const {
    return textArea_ ? textArea_->text() : "";
}

} // namespace vess::viz
