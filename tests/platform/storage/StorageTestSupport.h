#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

namespace storagetest {

// A virtual clock, a file layer with every root in a fresh folder, and a way to run the loop until
// the worker's completions have been delivered.
class FileStoreFixture : public ::testing::Test {
protected:
    FileStoreFixture() {
        for (auto [root, name] : {std::pair{platform::FileRoot::Application, "app"},
                                  std::pair{platform::FileRoot::Storage, "storage"},
                                  std::pair{platform::FileRoot::Documents, "docs"},
                                  std::pair{platform::FileRoot::Cache, "cache"}}) {
            std::filesystem::create_directories(dir.path() / name);
            store().setRoot(root, dir.path() / name);
        }
    }
    // The worker must be done with the folders before they are deleted.
    ~FileStoreFixture() override { platform::FileStore::instance().reset(); }

    static platform::FileStore& store() { return platform::FileStore::instance(); }

    // Delivers what the worker finished, repeatedly, until nothing is outstanding.
    void settle() {
        for (int i = 0; i < 1000 && store().hasPendingWork(); ++i) {
            store().waitForWorker();
            time.advance(0);
        }
        ASSERT_FALSE(store().hasPendingWork());
    }

    static void writeFile(const std::filesystem::path& p, const std::string& content) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testsupport::VirtualTime time;
    testsupport::TempDir dir;
};

} // namespace storagetest
