#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "AssetTestSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetDescriptorEnum.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace r51core::assets;
using assettest::AssetFixture;

fs::path binDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

pid_t spawn(const std::vector<std::string>& args, int* stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2] = {-1, -1};
    if (stdoutFd != nullptr) {
        if (pipe(out) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
    }
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (stdoutFd != nullptr) {
        close(out[1]);
        *stdoutFd = out[0];
    }
    return pid;
}

// The local game server's CDN, from content the generator writes; the loads run on the real HTTP
// client, then a restart without any network finds the files in the disk cache.
class AssetsEndToEndTest : public AssetFixture {
protected:
    void TearDown() override {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            int status = 0;
            waitpid(server_, &status, 0);
        }
        if (out_ != nullptr)
            fclose(out_);
    }
    // Runs the loop in real time until `done` or the deadline.
    template <class F> bool runUntil(F done, int ms = 10000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            pump(10, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        pump(50, 10);
        return done();
    }
    pid_t server_ = -1;
    FILE* out_ = nullptr;
};

TEST_F(AssetsEndToEndTest, LoadsFromTheCdnThenFromTheDiskCacheAfterARestart) {
    const fs::path server = binDir() / "vess-gameserver";
    const fs::path generator = binDir() / "vess-contentgen";
    if (!fs::exists(server) || !fs::exists(generator)) {
        GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
    }
    testsupport::TempDir content, data;
    pid_t gen = spawn({generator.string(), "--out", content.str()}, nullptr);
    ASSERT_GT(gen, 0);
    int status = 0;
    waitpid(gen, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int fd = -1;
    server_ = spawn(
        {server.string(), "--port", "0", "--data-dir", data.str(), "--content-dir", content.str()}, &fd);
    ASSERT_GT(server_, 0);
    out_ = fdopen(fd, "r");
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, out_), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line, "listening on http://localhost:%d/", &port), 1) << line;

    std::string manifest = readFile(content.path() / "server" / "manifest.json");
    auto key = manifest.find("\"catalogAssetsXml\"");
    ASSERT_NE(key, std::string::npos);
    auto q1 = manifest.find('"', manifest.find(':', key) + 1);
    std::string catalogPath = manifest.substr(q1 + 1, manifest.find('"', q1 + 1) - q1 - 1);
    const std::string cdn = "http://localhost:" + std::to_string(port) + "/cdn0";

    auto vars = platform::amf::Value::object();
    vars.set("cdnURL", cdn);
    vars.set("cdnCount", 1);
    vars.set("appLocale", "en_us");
    vars.set("catalogAssetsXmlUrl", cdn + "/" + catalogPath);
    r51core::Game::setFlashVars(vars);
    platform::FileStore::instance().setRoot(platform::FileRoot::Application, content.path() / "app");

    std::string picture;
    auto run = [&](bool network) -> std::string {
        if (network) {
            platform::net::HttpClient::instance().setTransport(nullptr);
        } else {
            http->clear();
            platform::net::HttpClient::instance().setTransport(http); // refuses every address
        }
        resetPipeline();
        startPipeline();
        auto& alm = AssetsLoaderManager::instance();
        auto catalogDesc = AssetDescriptorEnum::catalogAssetsDescriptor();
        bool catalogDone = false, failed = false;
        alm.getSingleAsset(
            catalogDesc, [&](platform::Event*) { catalogDone = true; },
            [&](platform::Event*) { failed = true; });
        if (!runUntil([&] { return catalogDone || failed; }))
            return "catalogue did not arrive";
        if (failed)
            return "catalogue failed";
        auto xml = alm.getContentbyType(catalogDesc, "XML").asXml();
        if (!xml)
            return "catalogue is no XML";
        AssetsCatalog::instance().addCatalogAssetsXml(*xml);
        if (picture.empty()) {
            for (const auto* a : xml->elements("a")) {
                std::string k = a->childText("k");
                if (k.rfind("img/", 0) == 0 && k.size() > 4 && k.substr(k.size() - 4) == ".jxr") {
                    picture = "$CATALOG$/" + k;
                    break;
                }
            }
        }
        if (picture.empty())
            return "no picture listed";
        auto pic = AssetDescriptor::makeAssetDescriptor(picture);
        bool groupDone = false;
        std::string groupFailure;
        alm.add(pic);
        alm.start([&](platform::Event*) { groupDone = true; },
                  [&](platform::Event*) { groupFailure = "failed"; });
        if (!runUntil([&] { return groupDone; }))
            return "group did not complete";
        if (!groupFailure.empty())
            return "picture failed";
        auto data = alm.getContentbyType(pic, "BitmapData").asBitmapData();
        if (!data || data->width() <= 0)
            return "no picture data";
        // Writes to the disk cache finish in the background.
        runUntil([&] { return AssetsStorage::isCached(*pic) && AssetsStorage::isCached(*catalogDesc); },
                 5000);
        if (!AssetsStorage::isCached(*pic))
            return "picture not in the disk cache";
        if (!AssetsStorage::isCached(*catalogDesc))
            return "catalogue not in the disk cache";
        return "";
    };
    EXPECT_EQ(run(true), "");
    EXPECT_EQ(run(false), "");
    EXPECT_TRUE(http->requests().empty());
}

} // namespace
