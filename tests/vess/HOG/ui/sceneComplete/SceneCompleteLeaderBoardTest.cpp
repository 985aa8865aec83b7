// The scene-complete board: the player's score, the merge and ranking of the rows, and the rows on
// the generated art with the friends' photos (one missing, one broken) over the scripted transport.
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SceneCompleteFixture.h"
#include "backend/VO/SceneResultVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/HOG/ui/sceneComplete/ResultImages.h"
#include "vess/ui/base/VTileSheet.h"

namespace {

using backend::VO::SceneResultVO;
using scenecompletetest::GeneratedFriends;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::HOG::ui::sceneComplete::LeaderBoardTile;
using vess::HOG::ui::sceneComplete::ResultImages;
using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;
using Sources = SceneCompleteLeaderBoard::Sources;
using Entry = SceneCompleteLeaderBoard::ScoreEntry;

// Lies outside the friends' ids 1 to 9, so a list entry with this id can only be the player.
constexpr std::int32_t ME = 77;

std::shared_ptr<SceneResultVO> result(const std::string& scene, int score) {
    auto r = std::make_shared<SceneResultVO>();
    r->sceneName = scene;
    r->score = score;
    return r;
}

// Friends 1 to 9 on Facebook, named "F<id>"; the ones listed have no details.
contentgen::GeneratedFriend buddy(int id) {
    contentgen::GeneratedFriend f;
    f.serverId = id;
    f.network = "fb";
    f.socialId = "s" + std::to_string(id);
    f.name = "F" + std::to_string(id);
    return f;
}

// No friend list and an empty one are different inputs. A bare {} for the first argument makes an
// empty optional, meaning no list, so a test that wants an empty list has to write
// std::vector<Entry>{}.
Sources sources(std::optional<std::vector<Entry>> friends,
                std::vector<std::shared_ptr<SceneResultVO>> results, std::int32_t best = 0,
                std::string root = "") {
    Sources s;
    s.friendScores = std::move(friends);
    s.results = std::move(results);
    // An empty text says that the scene belongs to no chain. The lambdas copy what they capture
    // because they are called after this function has returned.
    s.rootSceneOf = [root](const std::string&) -> backend::VO::Text {
        return root.empty() ? backend::VO::Text{} : backend::VO::Text{root};
    };
    // With a root set, only the root's name yields the best score and any other scene yields -1. A
    // board that asked for the played scene's best instead of the root's would therefore get the
    // wrong total.
    s.highestScoreOf = [best, root](const std::string& name) {
        return root.empty() || name == root ? best : -1;
    };
    s.activeServerId = ME;
    return s;
}

// The defaulted comparison goes field by field, which lets whole lists of rows be compared at
// once.
struct RowText {
    std::string name;
    std::int32_t score;
    int rank;
    bool operator==(const RowText&) const = default;
};

// Flattens the board's rows to plain values in their order. The rank is taken from the row's count
// field, and a row without a profile shows up as "(none)" instead of crashing the test.
std::vector<RowText> rowsOf(const Sources& s) {
    std::vector<RowText> out;
    for (const auto& r : SceneCompleteLeaderBoard::rowsOf(s)) {
        out.push_back({r.userVO ? r.userVO->name : "(none)", r.score, r.count});
    }
    return out;
}

// Covers the board's static functions, which need neither art nor a stage. The profiles are built
// here but not installed: a test first sets who lacks details or which network is signed in, and
// then calls install() itself.
class LeaderBoardRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The only text needed is the name shown for a player without a network profile. The
        // manager is a singleton, so TearDown resets it for the tests that follow.
        r51core::managers::I18nManager::instance().parse("<texts><generic><ME>Me</ME></generic></texts>");
        std::vector<contentgen::GeneratedFriend> list;
        for (int id = 1; id <= 9; ++id) {
            list.push_back(buddy(id));
        }
        profiles = std::make_shared<GeneratedFriends>(list, "");
    }
    void TearDown() override { r51core::managers::I18nManager::instance().reset(); }
    std::shared_ptr<GeneratedFriends> profiles;
};

TEST_F(LeaderBoardRowsTest, ThePlayersScoreIsThisPlaysSumOrTheBestOfTheChainsRoot) {
    struct Case {
        const char* name;
        Sources sources;
        std::int32_t expected;
    };
    // The score is the larger of this play's sum and the best so far. In the second case 300 + 500
    // = 800 beats 700. In the third the same 800 loses to the root's 900, which is found only by
    // asking for the root's name.
    const std::vector<Case> cases = {
        {"a best of 1200 from earlier over 950 now", sources({}, {result("a", 950)}, 1200), 1200},
        {"this play's sum over a lower best", sources({}, {result("a", 300), result("b", 500)}, 700), 800},
        {"the root's best counts for a chain", sources({}, {result("a", 300), result("b", 500)}, 900, "root"),
         900},
        {"no results", sources({}, {}, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneCompleteLeaderBoard::getScore(c.sources), c.expected);
    }
}

TEST_F(LeaderBoardRowsTest, RowsMergeThePlayerOnceRankByScoreAndCloseUpForMissingProfiles) {
    // Set before install(), so that friend 5 is already without details when the rows are built.
    profiles->withoutDetails = {5};
    profiles->install();
    struct Case {
        const char* name;
        Sources sources;
        std::vector<RowText> rows;
    };
    // The player has one row, holding the larger of the listed and the current score: 600 against
    // 750 gives 750, and 900 against 750 gives 900. Ranks are given after rows without a profile
    // are dropped, so F1 with 900 is first although friend 5 has 2000. Equal scores need a stable
    // sort, and they still get ranks of their own, 1 to 4.
    const std::vector<Case> cases = {
        {"900 and 700 with the player's 800: gold friend, silver player, bronze friend",
         sources(std::vector<Entry>{{1, 900}, {2, 700}}, {result("a", 800)}),
         {{"F1", 900, 1}, {"Me", 800, 2}, {"F2", 700, 3}}},
        {"a list holding the player at 600 while the player has 750 now",
         sources(std::vector<Entry>{{ME, 600}, {1, 100}}, {result("a", 750)}),
         {{"Me", 750, 1}, {"F1", 100, 2}}},
        {"a list holding the player at 900 while the player has 750",
         sources(std::vector<Entry>{{1, 1000}, {ME, 900}}, {result("a", 750)}),
         {{"F1", 1000, 1}, {"Me", 900, 2}}},
        {"a friend without details gets no row; the ranks close up",
         sources(std::vector<Entry>{{5, 2000}, {1, 900}}, {result("a", 10)}),
         {{"F1", 900, 1}, {"Me", 10, 2}}},
        {"an unknown friend likewise",
         sources(std::vector<Entry>{{404, 50}}, {result("a", 10)}),
         {{"Me", 10, 1}}},
        {"equal scores keep the merged list's order, the player appended last",
         sources(std::vector<Entry>{{3, 500}, {1, 500}, {2, 500}}, {result("a", 500)}),
         {{"F3", 500, 1}, {"F1", 500, 2}, {"F2", 500, 3}, {"Me", 500, 4}}},
        {"no list: no rows", sources(std::nullopt, {result("a", 10)}), {}},
        {"an empty list: the player alone",
         sources(std::vector<Entry>{}, {result("a", 10)}),
         {{"Me", 10, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(c.sources), c.rows);
    }
}

TEST_F(LeaderBoardRowsTest, ThePlayersProfileIsFacebooksThenGameCentersElseMeWithoutPhoto) {
    // This profile stays set in all three cases, so in the last one the board must pass over "Ada"
    // because no network is signed in, not because there is no profile.
    profiles->me = GeneratedFriends::Profile{"Ada", "http://x.test/ada.png"};
    struct Case {
        const char* name;
        std::uint32_t authenticated;
        std::string expected, picture;
    };
    const std::vector<Case> cases = {
        {"Facebook", 1, "Ada", "http://x.test/ada.png"},
        {"Game Center", 2, "Ada", "http://x.test/ada.png"},
        {"neither", 0, "Me", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profiles->authenticated = c.authenticated;
        profiles->install();
        // The friend's 900 against the player's 1 puts the player in the second row, which is the
        // one checked below.
        auto rows = SceneCompleteLeaderBoard::rowsOf(sources(std::vector<Entry>{{1, 900}}, {result("a", 1)}));
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_TRUE(rows[1].userVO);
        EXPECT_EQ(rows[1].userVO->name, c.expected);
        EXPECT_EQ(rows[1].userVO->picture, c.picture);
    }
}

// Photos' addresses come from other players' profiles: only the catalogue's host or its paths.
TEST(ResultImagesTest, PhotosComeOnlyFromTheCataloguesHostOrItsPaths) {
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    // The catalogue is a singleton, so its address is kept here and put back at the end.
    const auto before = catalog.cdnUrl;
    catalog.cdnUrl = "https://cdn0.photos.test/game/assets";
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case, and cdn2 is accepted although the catalogue
    // names cdn0. In the address with an @ the text before that sign is user information and the
    // host is evil.test. The next one only begins with the catalogue's host name. A catalogue path
    // may not climb with "..", and a space or a line break refuses the whole address.
    const std::vector<Case> cases = {
        {"https://cdn0.photos.test/p.png", true},
        {"HTTPS://cdn2.photos.test/p.png", true},
        {"$CATALOG$/img/p.png", true},
        {"$CATALOG$/img/../../p.png", false},
        {"https://evil.test/p.png", false},
        {"https://cdn0.photos.test@evil.test/p.png", false},
        {"https://cdn0.photos.test.evil.test/p.png", false},
        {"file:///etc/passwd", false},
        {"ftp://cdn0.photos.test/p.png", false},
        {"//cdn0.photos.test/p.png", false},
        {"http://", false},
        {"https://cdn0.photos.test/a b.png", false},
        {"https://cdn0.photos.test/p.png\n", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ResultImages::isAcceptedPhotoAddress(c.url), c.accepted);
    }
    catalog.cdnUrl.reset();
    EXPECT_FALSE(ResultImages::isAcceptedPhotoAddress("https://cdn0.photos.test/p.png"))
        << "no catalogue host yet: no web photo";
    // The checks above are EXPECTs, which let the test run on after a failure, so this line is
    // still reached and later tests get their host back.
    catalog.cdnUrl = before;
}

class LeaderBoardTileTest : public scenecompletetest::SceneCompleteFixture {
protected:
    // The order matters: photoBase() reads the catalogue's address, the friends get their picture
    // addresses from it, and servePhotos() answers at those same addresses. The friends are
    // installed last, once their photos are ready to be fetched.
    void SetUp() override {
        SceneCompleteFixture::SetUp();
        r51core::managers::I18nManager::instance().parse("<texts><generic><ME>Me</ME></generic></texts>");
        serveLibrariesOf({VessAssetDescriptorEnum::highScoreTile1()});
        generated = std::make_shared<GeneratedFriends>(contentgen::generatedFriends({"scene_a"}),
                                                       scenecompletetest::photoBase());
        servePhotos(generated->friends());
        generated->install();
    }
    void TearDown() override {
        r51core::managers::I18nManager::instance().reset();
        SceneCompleteFixture::TearDown();
    }
    // The generated friends' best scores of "scene_a", all of them.
    [[nodiscard]] Sources everyone(std::int32_t mine) const {
        std::vector<Entry> entries;
        for (const auto& f : generated->friends()) {
            entries.push_back({f.serverId, f.bestScores.at("scene_a")});
        }
        return sources(entries, {result("scene_a", mine)});
    }
    // The holder serves both as the area handed to the board and as its parent on the stage.
    std::shared_ptr<SceneCompleteLeaderBoard> board(Sources s) {
        auto b =
            r51core::assets::WaitingForAssetsSprite::create<SceneCompleteLeaderBoard>(holder, std::move(s));
        holder->addChild(b);
        stage->addChild(holder);
        return b;
    }
    // Empty until the board has built its sheet, and limited to the rows rendered at that moment.
    std::vector<std::shared_ptr<LeaderBoardTile>> rows(const SceneCompleteLeaderBoard& b) const {
        std::vector<std::shared_ptr<LeaderBoardTile>> out;
        if (b.tileSheet()) {
            for (const auto& t : b.tileSheet()->renderedTiles()) {
                out.push_back(std::dynamic_pointer_cast<LeaderBoardTile>(t));
            }
        }
        return out;
    }

    std::shared_ptr<GeneratedFriends> generated;
    std::shared_ptr<platform::Sprite> holder = [] {
        auto h = std::make_shared<platform::Sprite>();
        h->graphics()->beginFill(0x808080);
        h->graphics()->drawRect(0, 0, 400, 440);
        h->graphics()->endFill();
        return h;
    }();
};

TEST_F(LeaderBoardTileTest, RowsShowBadgesNumbersAlternatingBackgroundsAndPlainScores) {
    // The friends are given out of order, and the player's 1200 has to be sorted in between 1500
    // and 900.
    auto b = board(sources(std::vector<Entry>{{contentgen::FIRST_FRIEND_SERVER_ID, 900},
                                              {contentgen::FIRST_FRIEND_SERVER_ID + 1, 700},
                                              {contentgen::FIRST_FRIEND_SERVER_ID + 2, 1500},
                                              {contentgen::FIRST_FRIEND_SERVER_ID + 3, 400}},
                           {result("scene_a", 1200)}));
    pump(1000, 10);
    auto r = rows(*b);
    ASSERT_EQ(r.size(), 5u);
    struct Expect {
        std::string score;
        bool badge, odd;
        std::string rank;
    };
    // The first three rows have a badge and no rank text; from the fourth on the number replaces
    // the badge. Odd ranks take the odd background, starting with the first row.
    const std::vector<Expect> expected = {
        {"1500", true, true, ""},   {"1200", true, false, ""}, {"900", true, true, ""},
        {"700", false, false, "4"}, {"400", false, true, "5"},
    };
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_TRUE(r[i]);
        EXPECT_EQ(r[i]->rank(), static_cast<int>(i) + 1);
        EXPECT_EQ(r[i]->scoreText(), expected[i].score) << "plain digits, no grouping";
        EXPECT_EQ(static_cast<bool>(r[i]->badge()), expected[i].badge);
        EXPECT_EQ(r[i]->oddBackground(), expected[i].odd);
        EXPECT_EQ(r[i]->rankText(), expected[i].rank);
    }
    EXPECT_EQ(r[1]->nameText(), "Me");
    EXPECT_FALSE(r[1]->photo()) << "the player without a network has no photo";
    EXPECT_EQ(r[1]->badge()->x(), 0) << "silver stands at the row's left";
}

TEST_F(LeaderBoardTileTest, PhotosLoadOverHttpAndAMissingOrBrokenPictureShowsTheFailureImage) {
    auto b = board(everyone(0));
    pump(2000, 10);
    auto r = rows(*b);
    // Equal sizes also prove that every row is rendered, which the counts below rely on.
    ASSERT_EQ(r.size(), contentgen::generatedFriends({}).size() + 1) << "every friend and the player";
    int photos = 0, failed = 0, without = 0;
    for (const auto& row : r) {
        // A null photo means there was no address to load, while a failed load still leaves a
        // bitmap, the failure image. The null check has to come first to keep the two apart.
        if (!row->photo()) {
            ++without;
        } else if (row->photoFailed()) {
            ++failed;
            // The failure image is known by its colour at the top left pixel.
            EXPECT_EQ(row->photo()->bitmapData()->getPixel32(0, 0), ResultImages::FAILURE_COLOR);
        } else {
            ++photos;
        }
    }
    EXPECT_EQ(failed, 1) << "the broken picture";
    EXPECT_EQ(without, 2) << "the friend without a picture and the player";
    // What remains after one failed picture and two rows without any.
    EXPECT_EQ(photos, static_cast<int>(r.size()) - 3);
}

TEST_F(LeaderBoardTileTest, AnOversizedPhotoIsCutOffAndARefusedAddressIsNeverFetched) {
    const std::string big = scenecompletetest::photoBase() + "big.png";
    // One byte over the limit, the smallest body that has to be cut off.
    http->serve(big,
                platform::net::FakeHttpResponse::ok(std::string(ResultImages::MAX_PHOTO_BYTES + 1, 'x')));
    struct Case {
        std::string url;
        bool fetched;
    };
    for (const Case& c : {Case{big, true}, Case{"file:///etc/hosts", false},
                          Case{"http://elsewhere.example.test/p.png", false}}) {
        SCOPED_TRACE(c.url);
        std::optional<bool> failed;
        // The token is held while the clock runs. It is declared after the flag that the callback
        // writes to, so it is destroyed first.
        auto token =
            ResultImages::loadPhoto(c.url, 36, 36, [&](std::shared_ptr<platform::Bitmap> bmp, bool f) {
                EXPECT_TRUE(bmp);
                failed = f;
            });
        pump(500, 10);
        // The callback comes in all three cases, with a bitmap and the failed flag set, so a
        // caller need not treat a refused address differently from a failed download.
        ASSERT_TRUE(failed.has_value());
        EXPECT_TRUE(*failed);
        bool asked = false;
        // The request log grows over the cases, but each case has its own address, so an exact
        // match cannot pick up an earlier one.
        for (const auto& req : http->requests()) {
            asked = asked || req.url == c.url;
        }
        EXPECT_EQ(asked, c.fetched);
    }
}

// A catalogue path is no web address: it is asked of the catalogue, which fetches it from its host.
TEST_F(LeaderBoardTileTest, ACataloguePhotoGoesThroughTheCatalogue) {
    std::optional<bool> failed;
    auto token = ResultImages::loadPhoto("$CATALOG$/img/faces/missing_face.png", 36, 36,
                                         [&](std::shared_ptr<platform::Bitmap> bmp, bool f) {
                                             EXPECT_TRUE(bmp);
                                             failed = f;
                                         });
    pump(500, 10);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(*failed) << "nothing is served there";
    std::string host = scenecompletetest::photoBase();
    // Cuts the path off again, leaving just the scheme and host.
    host.resize(host.size() - std::string("/photos/").size());
    bool asked = false;
    for (const auto& req : http->requests()) {
        // The placeholder must have been replaced before anything is requested, so it may not
        // appear in any address.
        EXPECT_EQ(req.url.find("$CATALOG$"), std::string::npos) << req.url;
        // rfind with position 0 matches only at the start, so this asks whether the address begins
        // with the catalogue's host.
        asked =
            asked || (req.url.find("missing_face.png") != std::string::npos && req.url.rfind(host, 0) == 0);
    }
    EXPECT_TRUE(asked) << "fetched from the catalogue's host";
}

TEST_F(LeaderBoardTileTest, ADisposedBoardsPhotosArriveNowhere) {
    auto b = board(everyone(0));
    // Long enough for the rows to be asked for, but the board is disposed before the long pump in
    // which the photos would come in.
    pump(60, 10);
    // Holding the rows keeps them alive past dispose(), so a late photo would still have a row to
    // land on and would be noticed.
    auto r = rows(*b);
    b->dispose();
    pump(2000, 10);
    for (const auto& row : r) {
        if (row) {
            EXPECT_FALSE(row->photo());
        }
    }
}

} // namespace
