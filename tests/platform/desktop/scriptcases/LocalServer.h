#pragma once

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/scriptcases/ProgramRun.h"
#include "support/TempDir.h"

namespace scriptcases {

// The local game server over a generated world, as the run script starts it.
class LocalServer {
public:
    // The server's options after its folders and port (`--faults`, `--new-players KIND`,
    // `--tracking`, ...); a run without `--new-players` has returning players, asked for by name:
    // the program's own default is new.
    explicit LocalServer(const std::vector<std::string>& options = {}) {
        const auto bin = vessProgram().parent_path();
        content_ = generatedContent();
        if (content_.empty()) {
            return;
        }
        std::vector<std::string> args = {(bin / "vess-gameserver").string(),
                                         "--port",
                                         "0",
                                         "--data-dir",
                                         data_.str(),
                                         "--content-dir",
                                         content_.string(),
                                         "--script-clock"};
        args.insert(args.end(), options.begin(), options.end());
        if (std::find(options.begin(), options.end(), "--new-players") == options.end()) {
            args.insert(args.end(), {"--new-players", "returning"});
        }
        args_ = args;
        base_ = spawn(args);
    }
    ~LocalServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (out_ != nullptr) {
            fclose(out_);
        }
    }
    // The server killed as kill -9 does, without a chance to finish anything it was doing.
    void killHard() {
        if (server_ > 0) {
            kill(server_, SIGKILL);
            waitpid(server_, nullptr, 0);
            server_ = -1;
        }
        if (out_ != nullptr) {
            fclose(out_);
            out_ = nullptr;
        }
    }
    // After killHard, the server started again on its data and on its port, where the game's pages
    // address points; false when it did not come up there.
    [[nodiscard]] bool restart() {
        if (server_ > 0 || base_.empty()) {
            return false;
        }
        auto args = args_;
        const auto port = std::find(args.begin(), args.end(), "--port");
        *(port + 1) = base_.substr(base_.rfind(':') + 1, base_.find_last_not_of('/') - base_.rfind(':'));
        return spawn(args) == base_;
    }
    [[nodiscard]] std::filesystem::path dataDir() const { return data_.path(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    [[nodiscard]] const std::string& base() const { return base_; }
    // What the server recorded (its GET /__control/records).
    [[nodiscard]] nlohmann::json records() const {
        const auto colon = base_.rfind(':');
        httplib::Client control("127.0.0.1", std::stoi(base_.substr(colon + 1)));
        auto reply = control.Get("/__control/records");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
    }
    // Puts the newest player at that macro quest of its line (POST /__control/quests, with faults);
    // false when the server refused.
    [[nodiscard]] bool placeAtQuest(const std::string& macroQuest) const {
        const auto colon = base_.rfind(':');
        httplib::Client control("127.0.0.1", std::stoi(base_.substr(colon + 1)));
        auto reply = control.Post("/__control/quests", nlohmann::json{{"macro_quest", macroQuest}}.dump(),
                                  "application/json");
        return reply && reply->status == 200;
    }
    // Gives a network id to one new account alone (POST /__control/accounts, with faults); its user
    // id, or 0 when the server refused.
    [[nodiscard]] long long claimAccount(const std::string& snfType, const std::string& snfId) const {
        const auto colon = base_.rfind(':');
        httplib::Client control("127.0.0.1", std::stoi(base_.substr(colon + 1)));
        auto reply =
            control.Post("/__control/accounts", nlohmann::json{{"snfType", snfType}, {"snfId", snfId}}.dump(),
                         "application/json");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body).value("userId", 0LL) : 0;
    }
    // The packaged files of the world with the pages address, as the run script lays them out.
    void writeAppDir(const std::filesystem::path& app) const {
        std::filesystem::copy(content_ / "app", app, std::filesystem::copy_options::recursive);
        std::ofstream(app / "base_config_url.txt") << base_ << "\n";
    }

private:
    // Starts the server; the address it reports listening on, empty when it reported none.
    std::string spawn(std::vector<std::string> args) {
        server_ = spawnWithOutput(std::move(args), &out_);
        char line[256] = {};
        std::string base;
        if (out_ != nullptr && fgets(line, sizeof line, out_) != nullptr) {
            base = line;
            base = base.substr(base.find("http"));
            base.erase(base.find_last_not_of("\r\n") + 1);
        }
        return base;
    }

    std::filesystem::path content_;
    testsupport::TempDir data_;
    std::vector<std::string> args_;
    pid_t server_ = -1;
    FILE* out_ = nullptr;
    std::string base_;
};

} // namespace scriptcases
