#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "vess/viz/VIZComponent.h"

namespace vess::viz {

// The log panel. Entries are accepted and discarded: neither the panel nor the file shows them.
// With mobile support it keeps a per-start log file in the documents folder holding only its
// header, opened for appending for the life of the process.
class VIZLogger : public VIZComponent {
public:
    explicit VIZLogger(VIZManager& viz) : VIZComponent(viz, 2) {}

    void init();
    void logEntry(const std::string& msg, int type = 1);
    void registerConsoleCommands();
    void clear();
    [[nodiscard]] std::string text() const;
    // Where the file is, when one could be opened.
    [[nodiscard]] const std::optional<std::filesystem::path>& logFile() const { return logFile_; }

private:
    void openLogFile();

    std::shared_ptr<platform::TextField> textArea_;
    std::optional<std::filesystem::path> logFile_;
    std::ofstream stream_;
};

} // namespace vess::viz
