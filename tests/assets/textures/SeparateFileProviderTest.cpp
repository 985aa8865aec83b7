/*
 * Checks the provider whose master textures live in files of their own beside the bundle. A table
 * stands in for the downloads: each request is noted at once and answered on a later turn, and the
 * content is read from the table only when the provider asks for it. The tests compare the list of
 * requests and the log of callbacks, which shows that images share a download and that a provider
 * reports its end once.
 */
#include <map>

#include <gtest/gtest.h>

#include "assets/textures/SpriteSheetTextureProvider.h"
#include "assets/textures/TextureFixture.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/GlobalEventManager.h"

using assets::textures::MasterTextureManager;
using r51::assetdata::data::ImageData;

namespace {

// Serves master files from a table by asset id on a later turn; a missing entry fails.
class TableProvider : public assets::textures::SpriteSheetTextureProvider {
public:
    TableProvider(std::map<std::string, std::vector<std::uint8_t>>* files, std::vector<std::string>* requests,
                  std::string url, ImageList images, Callback ready, Callback failed)
        : SpriteSheetTextureProvider(std::move(url), true, std::move(images), nullptr, std::move(ready),
                                     std::move(failed)),
          files_(files), requests_(requests) {}

protected:
    // Whether the file exists is decided now, not when the answer is delivered. The weak pointer
    // lets a provider be destroyed while its request is still under way.
    void requestFile(const r51core::assets::AssetDescriptorPtr& d) override {
        requests_->push_back(d->assetID());
        const bool ok = files_->count(d->assetID()) != 0;
        std::weak_ptr<BaseSpriteSheetTextureProvider> weak = weak_from_this();
        platform::MainLoop::instance().post([weak, ok] {
            if (auto self = std::static_pointer_cast<TableProvider>(weak.lock())) {
                ok ? self->onFileLoaded() : self->onFileFailed();
            }
        });
    }
    // A missing file gives empty data, which the registry refuses, instead of an error at this
    // point.
    MasterTextureManager::TextureData contentOf(const r51core::assets::AssetDescriptorPtr& d) override {
        auto it = files_->find(d->assetID());
        return it == files_->end() ? MasterTextureManager::TextureData{}
                                   : MasterTextureManager::TextureData::of(it->second);
    }

private:
    std::map<std::string, std::vector<std::uint8_t>>* files_;
    std::vector<std::string>* requests_;
};

std::shared_ptr<ImageData> record(const std::string& name, const std::string& file) {
    auto d = std::make_shared<ImageData>();
    d->name = name;
    d->fileName = file;
    return d;
}

class SeparateFileProviderTest : public texfix::TextureTest {
protected:
    // The provider is stored in the fixture because the posted answer holds it only weakly.
    // Without an owner it could vanish before its file arrives.
    std::shared_ptr<TableProvider> make(const std::string& url, TableProvider::ImageList images) {
        auto p = std::make_shared<TableProvider>(
            &files, &requests, url, std::move(images), [this, url] { log.push_back("complete " + url); },
            [this, url] { log.push_back("failed " + url); });
        providers.push_back(p);
        return p;
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> requests;
};

} // namespace

TEST_F(SeparateFileProviderTest, OneFilePerMasterAndOneFailureForFailedFiles) {
    files["r1/sheet.atf"] = texfix::container(8, 8, 0xFFFF0000);
    // Both images name "sheet", so one request for "r1/sheet.atf" has to serve them, and the same
    // string is the master's key in the registry. The folder, the file name and the ending ".atf"
    // make up that id.
    auto p = make("r1/", {record("a", "sheet"), record("b", "sheet")});
    p->init();
    // The clock is advanced twice because the upload can start only after the file has arrived.
    time->advance(1);
    time->advance(1);
    frameTick();
    EXPECT_EQ(requests, (std::vector<std::string>{"r1/sheet.atf"}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete r1/"}));
    ASSERT_NE(MasterTextureManager::instance().getReference("r1/sheet.atf"), nullptr);
    EXPECT_TRUE(p->getTextureFromKey("b"));

    // Two different files fail here, yet the provider may report only one failure. The whole log
    // is compared, so a second line would be noticed.
    auto bad = make("gone/", {record("a", "x"), record("b", "y")});
    bad->init();
    time->advance(1);
    frameTick();
    EXPECT_EQ(log, (std::vector<std::string>{"complete r1/", "failed gone/"}));
}

TEST_F(SeparateFileProviderTest, ARestoreOfSeparateFileTexturesStillEnds) {
    int announced = 0;
    platform::ScopedListener h = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::TextureStateEvent::TEXTURE_UPLOADED, [&](platform::Event&) { ++announced; });
    files["r1/sheet.atf"] = texfix::container(8, 8, 0xFFFF0000);
    auto p = make("r1/", {record("a", "sheet")});
    p->init();
    time->advance(1);
    time->advance(1);
    renderer->recreateContext();
    EXPECT_EQ(announced, 1);
    // Both restore counters have to be back at zero. A count left over would carry into the next
    // restore and upset the check for its end.
    EXPECT_EQ(MasterTextureManager::instance().numTexturesToRestore(), 0);
    EXPECT_EQ(MasterTextureManager::instance().numTexturesRestored(), 0);
}
