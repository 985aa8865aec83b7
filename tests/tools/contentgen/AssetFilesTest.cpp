/*
 * Writes one world from the game's own asset manifest and checks that each generated asset is on
 * disk, has its row in the right catalogue and reads back through the client's own readers. The
 * fixture generates the world once for the suite, and its tests only read that folder and the
 * AssetFiles list it was written from, so they can run in any order. Most of them pass each path
 * through expectListed and then open the file to look at its content. The last test stands apart
 * from the fixture: it needs a working audio device and skips itself where there is none.
 */
#include "AssetFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "ContentGenerator.h"
#include "platform/media/ClipLibraryReader.h"
#include "platform/media/Sound.h"
#include "r51core/assets/AssetsCatalog.h"
#include "support/TempDir.h"
#include "vess/datatypes/ConversationCharacters.h"
#include "vess/datatypes/Dialog.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace {

namespace fs = std::filesystem;
using vess::datatypes::VessAssetDescriptorEnum;

// Reads in binary mode, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no failure, which is why callers check that the file exists before they compare
// contents.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Collects the text of the k child of each a row. A document that does not load records a failure
// and gives an empty set, since the root is then a null node without children. A key listed twice
// collapses into one, so this set cannot show duplicates.
std::set<std::string> catalogueKeys(const fs::path& file) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::set<std::string> keys;
    for (auto a : doc.document_element().children("a"))
        keys.insert(a.child("k").text().get());
    return keys;
}

// The world written from the game's own asset table, once for all tests.
class AssetFilesTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test. The asset list has to exist
    // before the generator takes it, and the generator has to have it before write, or the world
    // would not hold these files.
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        files_ =
            new contentgen::AssetFiles(contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest()));
        contentgen::ContentGenerator gen(7);
        gen.setAssetFiles(*files_);
        gen.write(dir_->path());
    }
    // Runs after the suite's last test. The tests hold references into both objects through root()
    // and files(), so neither may be freed earlier.
    static void TearDownTestSuite() {
        delete files_;
        delete dir_;
    }
    static const fs::path& root() { return dir_->path(); }
    static const contentgen::AssetFiles& files() { return *files_; }

    // The file is there and the catalogue of its top folder lists it, as the client looks it up.
    static void expectListed(const std::string& rel) {
        // The helper is called from loops, so the trace adds the path to each failure it reports.
        SCOPED_TRACE(rel);
        EXPECT_TRUE(fs::is_regular_file(root() / rel));
        // Both key sets are function statics: the catalogues are parsed at the first call and
        // reused for the hundreds of later ones. This holds because the world is complete before
        // the first test and no test changes it afterwards.
        static const auto flashRows = catalogueKeys(root() / "app/flashAssets.xml");
        // The second catalogue's path is taken from the manifest, because its folder is named
        // after the content's version and so changes with the content. The flash catalogue has a
        // fixed place under app/.
        static const auto catalogRows = catalogueKeys(
            root() / nlohmann::json::parse(readFile(root() / "server/manifest.json"))["catalogAssetsXml"]
                         .get<std::string>());
        // rfind with position 0 is a prefix test. Catalogue keys are relative to their top folder,
        // so "flash/swf/hud/1x/HUD.clip" is looked up as "swf/hud/1x/HUD.clip".
        if (rel.rfind("flash/", 0) == 0) {
            EXPECT_EQ(flashRows.count(rel.substr(6)), 1u);
        } else if (rel.rfind("catalog/", 0) == 0) {
            EXPECT_EQ(catalogRows.count(rel.substr(8)), 1u);
        } else {
            // No catalogue covers a path outside the two folders, so it is reported instead of
            // passing without a check.
            ADD_FAILURE() << "neither below flash/ nor below catalog/";
        }
    }

private:
    // Pointers, so that nothing is built during static initialisation; both stay null until
    // SetUpTestSuite runs.
    static inline testsupport::TempDir* dir_ = nullptr;
    static inline contentgen::AssetFiles* files_ = nullptr;
};

// The generator's paths are the catalogue's: the same macros, filled in the same way.
TEST_F(AssetFilesTest, PathsAreTheCataloguesExpansionOfEveryAssetID) {
    auto manifest = VessAssetDescriptorEnum::contentManifest();
    // The catalogue is a shared instance, so the locale set here would still be in force for later
    // tests; the last line of this test clears it.
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    catalog.appLocale = "en_us";
    // Starts as a copy of the sound IDs and then takes in the libraries, the particles' two files
    // each and the packaged files, so that one loop compares every kind.
    std::vector<std::string> ids = manifest.sounds;
    for (const auto& lib : manifest.clipLibraries)
        ids.push_back(lib.assetID);
    for (const auto& p : manifest.preloaderParticles) {
        ids.push_back(p.pex);
        ids.push_back(p.texture);
    }
    ids.insert(ids.end(), manifest.packagedFiles.begin(), manifest.packagedFiles.end());
    for (const auto& id : ids) {
        // The client's expansion is the reference value. An "app:/" prefix is cut off, five
        // characters, because contentPath gives paths relative to the content root: "app:/flash/a"
        // becomes "flash/a".
        std::string expected = catalog.replaceMacros(id);
        if (expected.rfind("app:/", 0) == 0)
            expected = expected.substr(5);
        EXPECT_EQ(contentgen::contentPath(id), expected) << id;
        // A macro that both sides left unexpanded would still compare equal above; a remaining
        // dollar sign gives it away.
        EXPECT_EQ(expected.find('$'), std::string::npos) << id;
    }
    // Reached even after mismatches, because the loop uses EXPECT. An ASSERT in the loop would
    // return early and leave the locale set for other tests.
    catalog.appLocale.reset();
}

TEST_F(AssetFilesTest, EveryLibrarySoundParticleAndPackagedFileIsWrittenWithItsCatalogueRow) {
    auto manifest = VessAssetDescriptorEnum::contentManifest();
    // The tooltip file and the download bar's come at both UI scales.
    ASSERT_EQ(files().libraries.size(), manifest.clipLibraries.size() + 2);
    // Exactly two libraries may match: the file name, the number of symbols and the first symbol's
    // name must all fit, so a tooltip file with other content is not counted.
    EXPECT_EQ(std::count_if(files().libraries.begin(), files().libraries.end(),
                            [](const auto& lib) {
                                return lib.spec.file.find("/ToolTips.clip") != std::string::npos &&
                                       lib.spec.symbols.size() == 2 &&
                                       lib.spec.symbols[0].name == "ToolTip_Body";
                            }),
              2);
    // A fixed number, so a sound that joins or leaves the generated list fails here until the
    // count is updated.
    ASSERT_EQ(files().sounds.size(), 95u);
    ASSERT_FALSE(files().particles.empty());
    for (const auto& lib : files().libraries) {
        EXPECT_EQ(fs::path(lib.spec.file).extension(), ".clip") << lib.spec.file;
        expectListed(lib.spec.file);
        if (lib.packaged) {
            // The client reads a packaged library from the application folder.
            EXPECT_EQ(readFile(root() / "app" / lib.spec.file), readFile(root() / lib.spec.file));
        }
    }
    for (const auto& sound : files().sounds) {
        expectListed(sound);
        // The lambda gives the file's string a name, because the vector needs begin and end of one
        // and the same string; two readFile calls would give iterators of two different objects.
        EXPECT_TRUE(platform::media::Sound::looksLikeSound([&] {
            auto s = readFile(root() / sound);
            return std::vector<std::uint8_t>(s.begin(), s.end());
        }()))
            << sound;
    }
    // Looked up by file name alone, whatever folder the particle is written to.
    auto sparkle = std::find_if(files().particles.begin(), files().particles.end(), [](const auto& p) {
        return fs::path(p.pex).filename() == "HintFX_sparklering.pex";
    });
    EXPECT_NE(sparkle, files().particles.end());
    for (const auto& p : files().particles) {
        expectListed(p.pex);
        expectListed(p.texture);
        pugi::xml_document doc;
        // An ASSERT, because the checks below would otherwise read an empty document and report
        // misleading differences.
        ASSERT_TRUE(doc.load_file((root() / p.pex).c_str())) << p.pex;
        EXPECT_STREQ(doc.document_element().name(), "particleEmitterConfig");
        // The emitter's texture attribute holds a bare file name, so it is compared with the last
        // part of the texture's path.
        EXPECT_EQ(std::string(doc.document_element().child("texture").attribute("name").value()),
                  fs::path(p.texture).filename().string());
        // A PNG starts with the byte 0x89 followed by the letters "PNG", hence the offset of 1. An
        // empty file makes substr throw, which fails the test as well.
        EXPECT_EQ(readFile(root() / p.texture).substr(1, 3), "PNG") << p.texture;
    }
    // Guards the loop below: with an empty list it would pass without checking a single file.
    ASSERT_FALSE(files().packagedFiles.empty());
    for (const auto& file : files().packagedFiles) {
        expectListed(file);
        EXPECT_TRUE(fs::is_regular_file(root() / "app" / file)) << file;
    }
}

// Each library reads through the client's own checks, and each label the table asks for is a
// labelled frame of its main timeline and an export.
TEST_F(AssetFilesTest, GeneratedLibrariesReadBackWithEveryListedLabel) {
    for (const auto& lib : files().libraries) {
        SCOPED_TRACE(lib.spec.file);
        auto bytes = readFile(root() / lib.spec.file);
        platform::media::ClipLibraryDocument doc;
        // The document is declared outside the macro because ASSERT_NO_THROW runs its statement in
        // a block of its own, and the checks below still need the result.
        ASSERT_NO_THROW(doc = platform::media::ClipLibraryReader::read(
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        const auto& rootLabels = doc.symbols.at(doc.rootSymbol).labels;
        for (const auto& symbol : lib.spec.symbols) {
            EXPECT_TRUE(std::any_of(rootLabels.begin(), rootLabels.end(), [&](const auto& l) {
                return l.name == symbol.name;
            })) << symbol.name;
            EXPECT_TRUE(std::any_of(doc.exports.begin(), doc.exports.end(), [&](const auto& e) {
                return e.name == symbol.name;
            })) << symbol.name;
        }
    }
}

// The art whose named children widgets look up carries them, a text field where the widget makes
// a text of it.
TEST_F(AssetFilesTest, ArtWithNamedChildrenCarriesThemAtEveryScale) {
    using Kind = platform::media::ClipLibraryDocument::Placement::Kind;
    // One expectation: a library's path from the content root, the export to open in it, and the
    // children that must be placed in it, each with its kind.
    struct Case {
        std::string file;
        std::string symbol;
        std::vector<std::pair<std::string, Kind>> children;
    } cases[] = {
        {"flash/embed/common/loader/1x/KingdomLoadingProgressBar.clip",
         "LoadingBar",
         {{"backgroundBar", Kind::Shape}, {"progress", Kind::Shape}, {"percentText", Kind::TextField}}},
        {"flash/embed/common/loader/2x/KingdomLoadingProgressBar.clip",
         "LoadingBar",
         {{"backgroundBar", Kind::Shape}, {"progress", Kind::Shape}, {"percentText", Kind::TextField}}},
        // Packaged only: the splash's bar and the small spinners.
        {"app/flash/embed/splash/SplashProgressBar.clip",
         "SplashProgressBar",
         {{"gauge", Kind::Shape}, {"percentText", Kind::TextField}, {"gameNameText", Kind::TextField}}},
        {"app/flash/embed/loader/1x/MiniLoader.clip",
         "mini_loader_simple",
         {{"dot1", Kind::Shape}, {"dot8_lit", Kind::Shape}}},
        {"app/flash/embed/loader/2x/MiniLoader.clip",
         "mini_loader_simple",
         {{"dot1", Kind::Shape}, {"dot8_lit", Kind::Shape}}},
        // The large spinner holds a clip that holds another.
        {"flash/swf/shared/1x/Loader_rainbowring_zeppelin_large.clip",
         "mini_loader",
         {{"spinner_ring", Kind::Clip}}},
        {"flash/swf/shared/1x/Loader_rainbowring_zeppelin_large.clip",
         "spinner_ring",
         {{"spinner_light", Kind::Clip}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto bytes = readFile(root() / c.file);
        platform::media::ClipLibraryDocument doc;
        ASSERT_NO_THROW(doc = platform::media::ClipLibraryReader::read(
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        auto e = std::find_if(doc.exports.begin(), doc.exports.end(),
                              [&](const auto& x) { return x.name == c.symbol; });
        ASSERT_NE(e, doc.exports.end());
        // Two steps: the export's name leads to a symbol, and the symbol holds the placements.
        // Placements that the case does not name are ignored.
        const auto& placements = doc.symbols.at(e->symbol).placements;
        for (const auto& [name, kind] : c.children) {
            auto p = std::find_if(placements.begin(), placements.end(),
                                  [&](const auto& x) { return x.name == name; });
            // Must stop the test here, since the next line reads through the iterator.
            ASSERT_NE(p, placements.end()) << name;
            EXPECT_EQ(p->kind, kind) << name;
        }
    }
}

// Art that stands alone on screen is drawn: a placeholder's picture and caption would show the
// symbol's name (the large spinner, alone in the middle of the screen while a scene or a kingdom
// loads, and the HUD menu's buttons).
TEST_F(AssetFilesTest, ArtShownOnItsOwnCarriesNoPlaceholderPictureOrName) {
    using Kind = platform::media::ClipLibraryDocument::Placement::Kind;
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"flash/swf/shared/1x/Loader_rainbowring_zeppelin_large.clip",
         {"mini_loader", "spinner_ring", "spinner_light"}},
        {"flash/swf/hud/1x/HUD.clip", {"playBtn", "socialBtn", "craftingBtn"}},
    };
    for (const auto& [file, symbols] : cases) {
        SCOPED_TRACE(file);
        auto bytes = readFile(root() / file);
        platform::media::ClipLibraryDocument doc;
        ASSERT_NO_THROW(doc = platform::media::ClipLibraryReader::read(
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        for (const auto& symbol : symbols) {
            SCOPED_TRACE(symbol);
            auto e = std::find_if(doc.exports.begin(), doc.exports.end(),
                                  [&](const auto& x) { return x.name == symbol; });
            ASSERT_NE(e, doc.exports.end());
            // Looks at a symbol's direct placements and does not descend into clips, so the clips
            // nested in the spinner are listed above as symbols of their own.
            for (const auto& p : doc.symbols.at(e->symbol).placements) {
                EXPECT_NE(p.kind, Kind::Bitmap) << "a placeholder picture " << p.name;
                if (p.kind == Kind::TextField) {
                    EXPECT_NE(p.text.text, symbol) << "the symbol's name as its caption";
                }
            }
        }
    }
}

// What the first stage of the start-up downloads: the preloader and new-user sets, each file with its
// row, and a world layout that places every kingdom of the generated tables.
TEST_F(AssetFilesTest, TheStartUpSetsAndTheWorldLayoutAreWrittenWithTheirRows) {
    auto preloader = VessAssetDescriptorEnum::fetchResourcesNeedToDownloadDuringPreloader();
    // Counted before the new-user set is appended, so the number stands for the preloader's set
    // alone.
    ASSERT_EQ(preloader.size(), 16u);
    auto newUser = VessAssetDescriptorEnum::fetchResourcesNeedToDownloadForNewUser();
    preloader.insert(preloader.end(), newUser.begin(), newUser.end());
    for (const auto& ad : preloader) {
        expectListed(contentgen::contentPath(ad->assetID()));
    }

    // The hub guide's expression folder, queued by the preloader ahead of its dialogues.
    expectListed(contentgen::contentPath(vess::datatypes::ConversationCharacters::expressionPathURL(
                                             vess::datatypes::Dialog::ACTION_CHARACTER) +
                                         "scene_definition.ba"));

    const std::string layout = "catalog/assets/world/world_layout_v2.fla.xml";
    expectListed(layout);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((root() / layout).c_str()));
    std::set<std::string> names;
    int clouds = 0;
    for (auto e : doc.document_element().children("element")) {
        // Each element whose type begins with "cloud" is counted, and any other is remembered by
        // its name for the checks below.
        if (std::string(e.attribute("type").value()).rfind("cloud", 0) == 0) {
            ++clouds;
            // as_int gives 0 for a missing attribute, so a cloud without an alpha fails just as a
            // fully transparent one does.
            EXPECT_GT(e.attribute("alpha").as_int(), 0);
        } else {
            names.insert(e.attribute("name").value());
        }
    }
    EXPECT_EQ(clouds, 7);
    EXPECT_EQ(names.count("document"), 1u);
    EXPECT_EQ(names.count("comingSoon"), 1u);
    // A second generator with the suite's seed, read in memory without writing: its island keys
    // must be among the element names of the layout on disk.
    contentgen::ContentGenerator gen(7);
    const auto& islands = gen.tables().at("IslandTypeVO");
    ASSERT_FALSE(islands.empty());
    for (const auto& island : islands) {
        EXPECT_EQ(names.count(island.str("key")), 1u) << island.str("key");
    }
}

// The silent frames decode through the game's sound class once an audio device is open.
TEST(SilentMp3Test, OpensThroughTheSoundClass) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Takes back the subsystem opened above before the test leaves through the skip, which
        // returns at once.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio device: " << Mix_GetError();
    }
    auto sound = platform::media::Sound::fromCompressedBytes(contentgen::silentMp3());
    EXPECT_TRUE(sound->decode()) << Mix_GetError();
    // An upper limit on the size of the silent sound's bytes.
    EXPECT_LT(contentgen::silentMp3().size(), 8000u);
    // The mixer does refuse bytes that only start like an MP3 frame.
    std::vector<std::uint8_t> junk(400, 0x5A);
    // Only the first two of the 400 bytes imitate a frame header. The refusal shows that decode()
    // can fail, which gives the success above its meaning.
    junk[0] = 0xFF;
    junk[1] = 0xFB;
    EXPECT_FALSE(platform::media::Sound::fromCompressedBytes(junk)->decode());
    // The test's hold on the decoded sound is dropped while the mixer is still open; SDL_mixer
    // data must be freed before Mix_CloseAudio.
    sound.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
