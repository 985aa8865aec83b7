/*
 * Runs the bundle loaders on bundles built in memory, without a network or the loader manager. A
 * test fills a table of files and starts loaders, which get their bytes or a failure from a main
 * loop turn; a few frame ticks then let parsing and uploads finish. Both callbacks write to one
 * shared log, and most checks compare that log in full, so a missing, repeated or misplaced
 * callback shows up. Entries have to be in the table before a load starts, because the lookup
 * happens at once and only the delivery is deferred.
 */
#include "assets/loader/ObjectAssetLoader.h"

#include <map>

#include <gtest/gtest.h>

#include "assets/loader/ContextLossAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureFixture.h"
#include "r51/assetdata/BundleWriter.h"

using assets::loader::ObjectAssetLoader;
using assets::loader::SymbolAssetLoader;
using platform::gpu::Texture;
using namespace bundlefix;

namespace {

// Serves bundle files from a table on a later turn instead of through the loader manager; a
// missing entry is a failed download.
template <class Base> class TableLoader : public Base {
public:
    template <class... A>
    explicit TableLoader(std::map<std::string, std::vector<std::uint8_t>>* files, A&&... args)
        : Base(std::forward<A>(args)...), files_(files) {}

protected:
    // The bytes are copied into the posted task, so later changes to the table do not reach a load
    // already started. The task holds the loader weakly: if the loader is gone by that turn,
    // nothing is delivered.
    void loadMetaData(const std::string& fileUrl) override {
        std::weak_ptr<assets::loader::BaseAssetLoader> weak = this->weak_from_this();
        auto it = files_->find(fileUrl);
        std::shared_ptr<platform::ByteArray> bytes;
        if (it != files_->end()) {
            bytes = std::make_shared<platform::ByteArray>(it->second);
        }
        platform::MainLoop::instance().post([weak, bytes] {
            auto self = std::static_pointer_cast<TableLoader>(weak.lock());
            if (!self) {
                return;
            }
            if (bytes) {
                self->onSceneDescriberBytes(bytes);
            } else {
                self->onLoadError();
            }
        });
    }

private:
    // Not owned; it points at the fixture's table, which has to outlive the loader.
    std::map<std::string, std::vector<std::uint8_t>>* files_;
};

// Adds a name-to-bytes map and one image record per texture. The name "m" gives an image "img_m"
// whose file name is "m" and whose target is 4 x 4, and "img_m" is the key a test then asks the
// provider for.
Value withTextures(Value m, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& textures) {
    Value map = Value::object();
    Value images = Value::vectorObject("com.tovrin.assets.data.ImageData");
    for (const auto& [name, bytes] : textures) {
        map.set(name, Value::byteArray(bytes));
        images.push(typed("com.tovrin.assets.data.ImageData",
                          {{"name", "img_" + name}, {"fileName", name}, {"targetBounds", rect(0, 0, 4, 4)}}));
    }
    m.set("mapTxrs", map);
    m.set("imgDataList", images);
    return m;
}

class BundleLoaderTest : public texfix::TextureTest {
protected:
    // Loaders are disposed while the GL context still exists, so the textures they hold can be
    // released before the base lets go of it.
    void releaseGl() override {
        for (auto& l : loaders) {
            l->dispose();
        }
        loaders.clear();
        TextureTest::releaseGl();
    }
    // L picks the loader class, and the remaining arguments go to its constructor behind the file
    // table. The loader is also kept in `loaders`, since the posted delivery alone would not keep
    // it alive.
    template <class L = ObjectAssetLoader, class... A>
    std::shared_ptr<TableLoader<L>> load(const std::string& url, A&&... args) {
        auto l = std::make_shared<TableLoader<L>>(&files, std::forward<A>(args)...);
        loaders.push_back(l);
        auto* o = static_cast<ObjectAssetLoader*>(l.get());
        o->initialize(
            url,
            [this, url](const auto& root) {
                log.push_back("ready " + url + " " + (root ? root->_name : "?"));
            },
            [this, url] { log.push_back("failed " + url); });
        return l;
    }
    // One tick is not relied on: the file arrives on a later turn and texture uploads come after
    // that.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            frameTick();
        }
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::shared_ptr<ObjectAssetLoader>> loaders;
};

} // namespace

// The same content is loaded from two folders, with and without the leading version word. Two
// registry entries show that the folder is part of the key, so equal texture names in different
// bundles do not collide.
TEST_F(BundleLoaderTest, ABundleLoadsIntoItsRootAndProviderOnceWithOrWithoutTheVersionWord) {
    const auto red = texfix::container(4, 4, 0xFFFF0000);
    Value bundle = withTextures(meta(node("root", {node("a")})), {{"m", red}});
    files["v/scene_definition.ba"] = file(bundle, true);
    files["p/scene_definition.ba"] = file(bundle, false);
    auto v = load("v/", true);
    auto p = load("p/", true);
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"ready v/ root", "ready p/ root"}));
    EXPECT_EQ(v->metaDataVersionId(), 1u);
    ASSERT_TRUE(v->textureProvider());
    auto t = v->textureProvider()->getTextureFromKey("img_m");
    ASSERT_TRUE(t);
    // Not a root, so the image is a region of the master and not a texture of its own.
    EXPECT_FALSE(t->isRoot());
    EXPECT_EQ(assets::textures::MasterTextureManager::instance().size(), 2u) << "one key per bundle folder";
    // Released before the loaders are disposed, so that this pointer does not keep a texture alive
    // when the live counts are read.
    t.reset();
    v->dispose();
    p->dispose();
    EXPECT_EQ(assets::textures::MasterTextureManager::instance().size(), 0u);
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(BundleLoaderTest, EveryContentProblemReachesTheFailureCallbackExactlyOnce) {
    Value loop = node("loop");
    // The node becomes its own child, so a walk without a cycle check would never end.
    loop.get("_children").push(loop);
    Value noRoot = Value::typedObject(META);
    noRoot.set("revision", 3);
    std::vector<std::uint8_t> good = file(meta(node("r")));
    struct Case {
        const char* url;
        std::optional<std::vector<std::uint8_t>> bytes; // none: the download fails
    };
    const std::vector<Case> cases = {
        {"download/", std::nullopt},
        {"empty/", std::vector<std::uint8_t>{}},
        {"truncated/", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"garbage/", std::vector<std::uint8_t>{0, 0, 0, 1, 0x7E, 1, 2}},
        {"noobject/", std::vector<std::uint8_t>{0, 0, 0, 1, 0x01}},
        {"noroot/", file(noRoot)},
        {"cycle/", file(meta(loop))},
        {"badtextures/",
         file(withTextures(meta(node("r")), {{"a", {'A', 'T', 'F', 7}}, {"b", {'A', 'T', 'F', 7}}}))},
    };
    for (const auto& c : cases) {
        if (c.bytes) {
            files[std::string(c.url) + "scene_definition.ba"] = *c.bytes;
        }
        load(c.url, true);
    }
    // A symbol the bundle lacks.
    files["sym/scene_definition.ba"] = good;
    load<SymbolAssetLoader>("sym/", std::string("absent"), true);
    settle();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        expected.push_back(std::string("failed ") + c.url);
    }
    expected.push_back("failed sym/");
    // The cases may fail on different turns, so both lists are sorted. Sorting keeps duplicates,
    // so a callback that fired twice would still break the comparison.
    std::sort(expected.begin(), expected.end());
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, expected);
}

// Asking for a symbol must give "tower" and not the bundle's own root "whole". The second loader
// is disposed but still held in `loaders`, so its file does arrive; it must be ignored without a
// ready or a failed line.
TEST_F(BundleLoaderTest, SymbolsAndADisposeBeforeTheFileArrives) {
    Value m = meta(node("whole"));
    Value dict = Value::dictionary();
    dict.dictSet(Value("tower"), node("tower"));
    m.set("assetDataDict", dict);
    files["s/scene_definition.ba"] = file(m);
    auto s = load<SymbolAssetLoader>("s/", std::string("tower"), true);
    auto gone = load("s/", true);
    gone->dispose();
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"ready s/ tower"}));
}

TEST_F(BundleLoaderTest, TheContextLossLoaderHandsItsTextureMapBeforeItMakesItsProvider) {
    const auto red = texfix::container(4, 4, 0xFFFF0000);
    files["c/scene_definition.ba"] = file(withTextures(meta(node("root")), {{"m", red}}));
    std::vector<std::string> seen;
    // The log is still empty if the hook runs before the ready callback, which is how the order is
    // recorded. Exactly two entries in `seen` also mean that the hook ran once.
    assets::loader::ContextLossAssetLoader::TextureDataHook hook =
        [&](const Value& map, const std::string& url, const std::string& key) {
            seen.push_back(url + " " + key + " " + std::to_string(map.get("m").bytes().size()));
            seen.push_back(log.empty() ? "before ready" : "after ready");
        };
    load<assets::loader::ContextLossAssetLoader>("c/", std::string("m"), hook, true);
    settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"c/ m " + std::to_string(red.size()), "before ready"}));
    EXPECT_EQ(log, (std::vector<std::string>{"ready c/ root"}));
}
