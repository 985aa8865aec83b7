/*
 * Builds bundles in memory as AMF3 values, encodes them to bytes and has
 * BaseAssetLoader::readBundle decode them, then checks framing, the decoded node tree, scaling,
 * textures and alias registration. Many tests go through read or readRoot, which supply one fixed
 * folder, while readFailure turns a raised CoreAssetError into a string that can be compared.
 * scaleData changes the decoded records in place, so a test that needs unscaled numbers again
 * decodes the same Value a second time.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/loader/BaseAssetLoader.h"
#include "assets/utils/CoreAssetError.h"
#include "platform/amf/ByteArray.h"
#include "r51/assetdata/BundleWriter.h"
#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/AssetMetaData.h"
#include "r51/assetdata/data/BundleAliases.h"
#include "r51/assetdata/data/CollisonUtils.h"
#include "r51/assetdata/data/FrameModification.h"
#include "r51/assetdata/data/TextFieldAssetData.h"

using namespace bundlefix;
using assets::loader::BaseAssetLoader;
using assets::utils::CoreAssetError;
using namespace r51::assetdata::data;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The folder passed here comes back as the tail of every message the hostile-bundle test checks,
// so the two strings must change together.
BaseAssetLoader::ReadResult read(const std::vector<std::uint8_t>& bytes) {
    platform::ByteArray b(bytes);
    return BaseAssetLoader::readBundle(b, "assets/test/");
}

// Wraps the node in typed metadata of revision 3. The returned pointer shares ownership, so the
// node outlives the temporary read result; the root must decode to metadata, since metaData is
// followed without a check.
std::shared_ptr<AssetData> readRoot(const Value& root) {
    return read(file(meta(root))).metaData->rootAssetData;
}

// The message of the CoreAssetError a read raises, "" when it reads.
std::string readFailure(const std::vector<std::uint8_t>& bytes) {
    // Only CoreAssetError is caught. Another exception type escapes and fails the test, so callers
    // check the kind of error as well as its text.
    try {
        (void)read(bytes);
    } catch (const CoreAssetError& e) {
        return e.what();
    }
    return "";
}

} // namespace

// Runs one encoded body with and without the leading word, then with a different word, and
// compares the reported id, the metadata and the final read position.
TEST(BundleFramingTest, VersionWordIsOptionalAndTheReadPositionEndsAtZero) {
    const Value root = meta(node("root"));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> prefix;
        std::uint32_t versionId;
    };
    // Encoded without the word, so that each case below can put its own prefix in front of the
    // same bytes.
    const std::vector<std::uint8_t> body = file(root, false);
    for (const Case& c : std::vector<Case>{{"version word", {0, 0, 0, 1}, 1},
                                           {"no word: the first four body bytes", {}, 0}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = c.prefix;
        bytes.insert(bytes.end(), body.begin(), body.end());
        platform::ByteArray b(bytes);
        // Starting in the middle of the data shows that readBundle begins at byte 0 whatever the
        // position was, and that the zero checked afterwards is set by the read.
        b.setPosition(7);
        auto result = BaseAssetLoader::readBundle(b, "f/");
        ASSERT_TRUE(result.metaData);
        EXPECT_EQ(result.metaData->rootAssetData->_name, "root");
        EXPECT_EQ(b.position(), 0u);
        if (c.prefix.empty()) {
            // Without a word the id is the first four body bytes read big-endian. The first byte
            // is cast before the shift because a value of 128 or more moved up 24 bits would not
            // fit in a signed int.
            EXPECT_EQ(result.metaDataVersionId,
                      (std::uint32_t(body[0]) << 24) | (body[1] << 16) | (body[2] << 8) | body[3]);
        } else {
            EXPECT_EQ(result.metaDataVersionId, 1u);
        }
    }
    // Another word in front is not a version word: it is kept, and the value is read from byte 0
    // (here AMF3's undefined), which leaves the loaders no root to report on.
    std::vector<std::uint8_t> other = {0, 0, 0, 2};
    other.insert(other.end(), body.begin(), body.end());
    platform::ByteArray b(other);
    auto result = BaseAssetLoader::readBundle(b, "f/");
    EXPECT_EQ(result.metaDataVersionId, 2u);
    // An undefined root is not an error at this level: the result has id 2 and null metadata. The
    // word 1 with nothing after it does raise, as the hostile cases show.
    EXPECT_EQ(result.metaData, nullptr);
    EXPECT_EQ(b.position(), 0u);
}

TEST(BundleFramingTest, RevisionDecidesWhereTexturesLieAndAnAnonymousRootLoadsAlike) {
    for (int rev : {1, 2, 3}) {
        // Only revision 1 reports textures beside the file; 2 and 3 do not.
        auto m = read(file(meta(node("r"), rev))).metaData;
        EXPECT_EQ(m->texturesBesideFile(), rev == 1) << rev;
    }
    // This root has no class alias and no revision member. Its fields are still found by name, and
    // the absent revision reads 3.
    Value anon = Value::object();
    anon.set("rootAssetData", node("top", {node("a")}));
    auto m = read(file(anon)).metaData;
    ASSERT_TRUE(m->rootAssetData);
    EXPECT_EQ(m->revision, 3u);
    EXPECT_FALSE(m->texturesBesideFile());
    ASSERT_EQ(m->rootAssetData->_children.size(), 1u);
    EXPECT_EQ(m->rootAssetData->_children[0]->_name, "a");
}

// Decodes a root whose children are a node, a clip and the same node again, then checks that
// identity, record types and frame order survive the trip through bytes.
TEST(BundleDecoderTest, NodeKindsFramesSymbolsAndSharedNodes) {
    Value shared = node("shared");
    shared.set("_imageKey", "img");
    Value clip = node("clip", {}, CLIP);
    clip.set("_fps", 24);
    // Three frames: the first adds the shared node and then changes its alpha, the second is null,
    // the third removes it. The null entry must keep its place and decode to an empty list, or the
    // removal would move to frame 1.
    Value frames =
        Value::array({frameList({addChild(shared), typed(MOD_ALPHA, {{"_name", "shared"}, {"_alpha", 0.5}})}),
                      Value(nullptr), frameList({typed(MOD_REMOVE, {{"_name", "shared"}})})});
    clip.set("_frameChildrenChanges", frames);
    // Has three entries like the children changes, because scaleData raises an error when the two
    // arrays differ in length.
    clip.set("_frameSelfChanges", Value::array({Value(nullptr), Value(nullptr), Value(nullptr)}));
    Value labels = Value::object();
    labels.set("idle", 2);
    clip.set("_frameIndexes", labels);
    // Copies of a Value refer to one object, so the shared node is reachable four ways: twice
    // here, through the clip's first frame and through the symbol dictionary. All of them must
    // decode to the same record.
    Value root = node("root", {shared, clip, shared});
    Value m = meta(root);
    Value dict = Value::dictionary();
    dict.dictSet(Value("sym"), shared);
    m.set("assetDataDict", dict);

    auto md = read(file(m)).metaData;
    auto& kids = md->rootAssetData->_children;
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0], kids[2]) << "a shared node is one record";
    EXPECT_EQ(md->getDataForSymbol("sym"), kids[0]);
    EXPECT_EQ(md->getDataForSymbol("none"), nullptr);
    auto* anim = dynamic_cast<AnimatedAssetData*>(kids[1].get());
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->numFrames(), 3u);
    EXPECT_TRUE(anim->_frameChildrenChanges[1].empty());
    auto* add = dynamic_cast<AddChildFrameModification*>(anim->_frameChildrenChanges[0][0].get());
    ASSERT_NE(add, nullptr);
    // The frame change holds the very record found among the root's children, not an equal copy,
    // so a change to one is seen through the other.
    EXPECT_EQ(add->_assetData, kids[0]);
    EXPECT_NE(dynamic_cast<NewAlphaFrameModification*>(anim->_frameChildrenChanges[0][1].get()), nullptr);
    EXPECT_NE(dynamic_cast<RemoveChildFrameModification*>(anim->_frameChildrenChanges[2][0].get()), nullptr);
    EXPECT_EQ(anim->_frameIndexes.at("idle"), 2);
    // A rate of 24 is finite and above zero, so the clip plays; the rates that hold it are listed
    // in the bad-field test.
    EXPECT_FALSE(anim->holdsOnFrame());
}

TEST(BundleDecoderTest, HostileBundlesFailWithTheFolderInTheMessage) {
    // A node inside its own subtree, directly and through a frame that adds it.
    Value selfChild = node("loop");
    // The cycle can only be closed once the node exists: get returns the node's own child vector,
    // and pushing the node into it makes it its own child.
    selfChild.get("_children").push(selfChild);
    Value clip = node("clip", {}, CLIP);
    // inner takes clip before clip has any frames. The frames set on the next line still show up
    // inside inner, which closes the loop inner, clip, added inner.
    Value inner = node("inner", {clip});
    clip.set("_frameChildrenChanges", Value::array({frameList({addChild(inner)})}));
    clip.set("_frameSelfChanges", Value::array({Value(nullptr)}));
    // A chain deeper than the records allow, built from references so that each AMF3 value stays
    // shallow: every link's child is the previous link, written out first.
    Value chain = Value::array();
    Value prev = node("n0");
    chain.push(prev);
    for (int i = 1; i < 700; ++i) {
        Value n = node("n" + std::to_string(i), {prev});
        chain.push(n);
        prev = n;
    }
    Value deepRoot = Value::object();
    // The links n0 to n699 are set before the root, so the root is n699 and each link needs only a
    // reference to the one before it. The chain is therefore refused for its depth of records, not
    // for nested AMF3 values.
    deepRoot.set("chain", chain);
    deepRoot.set("rootAssetData", prev);

    // Two nodes a level, both with the pair below as children: few records, 2^40 appearances.
    Value a = node("a0"), b = node("b0");
    Value levels = Value::array({a, b});
    // Appearances double with each level: a17 stands for 2^18 - 1 = 262143 nodes and a18 for
    // 524287, which already passes the limit of 262144. The final a39 stands for 2^40 - 1, so
    // walking it without a count would not end in useful time.
    for (int i = 1; i < 40; ++i) {
        Value na = node("a" + std::to_string(i), {a, b});
        Value nb = node("b" + std::to_string(i), {a, b});
        levels.push(na);
        levels.push(nb);
        // The pair is replaced only after both new nodes are built, since each of them needs the
        // old a and b as children.
        a = na;
        b = nb;
    }
    Value wideRoot = meta(a);
    wideRoot.set("levels", levels);

    std::vector<std::uint8_t> good = file(meta(node("ok")));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* expect;
    };
    // An empty expect string is found in any message, so those cases only require that an error is
    // raised and that it ends with the folder. They break the data itself: too few bytes, a cut
    // tail, an unknown marker or no value at all.
    const std::vector<Case> cases = {
        {"child cycle", file(meta(selfChild)), "appears among its own descendants"},
        {"frame cycle", file(meta(inner)), "appears among its own descendants"},
        {"deep chain", file(deepRoot), "nested deeper"},
        {"multiplied by sharing", file(wideRoot), "stands for more than 262144 nodes"},
        {"shorter than a word", {0, 0, 1}, ""},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 5), ""},
        {"undefined marker", {0, 0, 0, 1, 0x7F}, ""},
        {"version word alone", {0, 0, 0, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message = readFailure(c.bytes);
        // Must come before the substr below: with an empty message the size subtraction would wrap
        // round and substr would throw.
        ASSERT_FALSE(message.empty());
        EXPECT_NE(message.find(c.expect), std::string::npos) << message;
        EXPECT_EQ(message.substr(message.size() - std::string(", url: assets/test/").size()),
                  ", url: assets/test/");
    }
}

// Each group feeds bad values to one field and checks the value it settles on; none of them makes
// the read fail.
TEST(BundleDecoderTest, EachBadFieldHasOneOutcome) {
    // storedScale: 0 or less, or not finite, reads 1.
    for (double s : {0.0, -2.0, NaN, Inf, -Inf}) {
        Value m = meta(node("r"));
        m.set("imgDataList", Value::vectorObject("com.tovrin.assets.data.ImageData",
                                                 {typed("com.tovrin.assets.data.ImageData",
                                                        {{"name", "i"}, {"storedScale", s}})}));
        auto md = read(file(m)).metaData;
        ASSERT_EQ(md->imgDataList.size(), 1u);
        EXPECT_EQ(md->imgDataList[0]->storedScale, 1.0) << s;
    }
    // _fps: missing, zero, negative or not finite holds the clip.
    for (Value fps : {Value(), Value(0), Value(-5), Value(NaN), Value(Inf)}) {
        Value clip = node("c", {}, CLIP);
        // The undefined entry stands for a missing field, so _fps is left out of the object rather
        // than written as undefined.
        if (!fps.isUndefined()) {
            clip.set("_fps", fps);
        }
        auto n = std::dynamic_pointer_cast<AnimatedAssetData>(readRoot(clip));
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->holdsOnFrame()) << fps.toDebugString();
    }
    // A text box's a or d of 0 reads 1; the others stay.
    Value text = node("t", {}, TEXT);
    // Only the two scale terms are replaced: a = 0 and d = 0 become 1, while b keeps its 0.5.
    text.set("_transformMatrix", matrix(0, 0.5, 0.25, 0, 3, 4));
    auto t = readRoot(text);
    ASSERT_TRUE(t->_transformMatrix);
    EXPECT_EQ(t->_transformMatrix->a, 1);
    EXPECT_EQ(t->_transformMatrix->d, 1);
    EXPECT_EQ(t->_transformMatrix->b, 0.5);
    // Non-finite and out-of-range numbers become integers by the runtime's rule.
    struct IntCase {
        double in;
        std::int32_t out;
    };
    // The fraction is dropped and the rest wraps modulo 2^32: 4294967301 gives 5, -1.9 gives -1,
    // and 2^31 becomes the lowest int32. That lowest value is written as a subtraction because
    // 2147483648 does not fit in an int literal.
    for (IntCase c : std::vector<IntCase>{
             {NaN, 0}, {Inf, 0}, {4294967296.0 + 5, 5}, {-1.9, -1}, {2147483648.0, -2147483647 - 1}}) {
        Value n = node("n");
        n.set("_index", c.in);
        EXPECT_EQ(readRoot(n)->_index, c.out) << c.in;
    }
}

// With factors 2 and 3, the shared node hangs under both mid and root. One scaling gives tx 10 * 2
// = 20 and ty 10 * 3 = 30; scaling per appearance would give 40 and 90.
TEST(BundleScalingTest, PlainNodesScaleTheirSubtreeAndSharedNodesOnce) {
    Value shared = node("s");
    shared.set("_transformMatrix", matrix(2, 0, 0, 2, 10, 10));
    Value mid = node("m", {shared});
    mid.set("_transformMatrix", matrix(1, 0, 0, 1, 1, 1));
    Value root = node("r", {mid, shared});
    root.set("_drift", point(1, 1));
    root.set("scale9Grid", rect(1, 2, 3, 4));
    Value shape =
        typed("com.tovrin.assets.data.CollisonObjectContourData",
              {{"_contourStartX", 4}, {"_contourStartY", 4}, {"_contourData", grid(1, 1, 5, {true})}});
    Value small =
        typed("com.tovrin.assets.data.CollisonObjectContourData",
              {{"_contourStartX", 0}, {"_contourStartY", 0}, {"_contourData", grid(1, 1, 1, {true})}});
    Value coll = Value::dictionary();
    coll.dictSet(Value("collision_a"), shape);
    coll.dictSet(Value("collision_b"), small);
    root.set("_collisionData", coll);

    auto r = readRoot(root);
    r->scaleData(2, 3);
    const auto& s = r->_children[1];
    EXPECT_EQ(s->_transformMatrix->tx, 20);
    EXPECT_EQ(s->_transformMatrix->ty, 30);
    EXPECT_EQ(s->_transformMatrix->a, 2) << "a, b, c, d stay";
    EXPECT_EQ(r->_children[0]->_transformMatrix->ty, 3);
    // Points, grids and contour origins follow the axis they lie on: drift (1, 1) becomes (2, 3),
    // the grid's 3 by 4 becomes 6 by 12, and a contour start of y = 4 becomes 12.
    EXPECT_EQ(r->_drift.x, 2);
    EXPECT_EQ(r->_drift.y, 3);
    EXPECT_EQ(r->scale9Grid->width, 6);
    EXPECT_EQ(r->scale9Grid->height, 12);
    EXPECT_EQ(r->_collisionData.at("collision_a")->_contourStartY, 12);

    // A fresh decode is needed because r is already scaled; the source Value was not touched by
    // that.
    auto half = readRoot(root);
    half->scaleData(0.5, 0.5);
    // The cell size is an integer and the half is lost: 5 * 0.5 = 2.5 is stored as 2, and 1 * 0.5
    // as 0. A grid with cell size 0 reports no hit in hitImageContour.
    EXPECT_EQ(half->_collisionData.at("collision_a")->_contourData->pixelGridSize, 2);
    EXPECT_EQ(half->_collisionData.at("collision_b")->_contourData->pixelGridSize, 0);
}

// Covers the node kinds whose scaling differs from a plain node's: clips reach nodes through their
// frames, and text boxes also scale their font size, box and filters.
TEST(BundleScalingTest, ClipsScaleWhatTheirFramesAddAndTextBoxesTheirFormat) {
    Value child = node("kid");
    child.set("_transformMatrix", matrix(1, 0, 0, 1, 5, 5));
    Value added = node("added");
    added.set("_transformMatrix", matrix(1, 0, 0, 1, 5, 5));
    Value clip = node("clip", {child}, CLIP);
    clip.set("_transformMatrix", matrix(1, 0, 0, 1, 1, 1));
    // Frame 1 adds the node again: it is scaled once.
    clip.set("_frameChildrenChanges",
             Value::array({frameList({addChild(added)}), frameList({addChild(added)})}));
    // The second entry is null only to give both frame arrays two entries, which scaleData
    // requires.
    clip.set(
        "_frameSelfChanges",
        Value::array({frameList({typed(MOD_MATRIX, {{"_name", ""}, {"_matrix", matrix(1, 0, 0, 1, 2, 2)}})}),
                      Value(nullptr)}));
    auto c = std::dynamic_pointer_cast<AnimatedAssetData>(readRoot(clip));
    c->scaleData(2, 3);
    EXPECT_EQ(c->_transformMatrix->tx, 2);
    EXPECT_EQ(c->_children[0]->_transformMatrix->tx, 5) << "a clip's _children are not scaled by default";
    auto* add = dynamic_cast<AddChildFrameModification*>(c->_frameChildrenChanges[0][0].get());
    // The added node goes from (5, 5) to (10, 15). A second scaling for frame 1 would have made it
    // (20, 45).
    EXPECT_EQ(add->_assetData->_transformMatrix->tx, 10);
    EXPECT_EQ(add->_assetData->_transformMatrix->ty, 15);
    auto* move = dynamic_cast<NewTransformationFrameModification*>(c->_frameSelfChanges[0][0].get());
    // Matrices stored in frame changes are scaled too, here ty from 2 to 6. Otherwise the clip
    // would jump back to unscaled positions when the frame is applied.
    EXPECT_EQ(move->_matrix->ty, 6);

    // Frame arrays of different lengths fail after the node's own fields were scaled.
    Value bad = node("bad", {}, CLIP);
    bad.set("_transformMatrix", matrix(1, 0, 0, 1, 1, 1));
    bad.set("_frameChildrenChanges", Value::array({Value(nullptr), Value(nullptr)}));
    bad.set("_frameSelfChanges", Value::array({Value(nullptr)}));
    // Reading accepts the lengths 2 and 1; the mismatch is raised only when the clip is scaled.
    auto b = readRoot(bad);
    try {
        b->scaleData(4, 4);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "number of frames mismatch in scaleAnimatedAssetData");
    }
    EXPECT_EQ(b->_transformMatrix->tx, 4);

    Value text = node("t", {}, TEXT);
    text.set("defaultTextFormat", typed("flash.text.TextFormat", {{"font", "Sans"}, {"size", 15}}));
    text.set("width", 100);
    text.set("height", 20);
    // Three filters with three outcomes: the glow scales its blur only, the drop shadow its blur
    // and distance, and the last one is kept in the list but left unscaled.
    text.set(
        "nativeFilters",
        Value::array({typed("flash.filters.GlowFilter", {{"blurX", 2}, {"blurY", 2}, {"distance", 1}}),
                      typed("flash.filters.DropShadowFilter", {{"blurX", 2}, {"blurY", 2}, {"distance", 1}}),
                      typed("fl.motion.adjustColorFilter", {{"blurX", 2}})}));
    auto t = std::dynamic_pointer_cast<TextFieldAssetData>(readRoot(text));
    t->scaleData(1.5, 2);
    // 15 * 1.5 = 22.5 is stored as 22, so the vertical factor of 2 plays no part in the font size.
    EXPECT_EQ(t->defaultTextFormat->size, 22);
    EXPECT_EQ(t->width, 150);
    EXPECT_EQ(t->height, 40);
    ASSERT_EQ(t->nativeFilters.size(), 3u);
    EXPECT_EQ(t->nativeFilters[0]->blurX, 3);
    EXPECT_EQ(t->nativeFilters[0]->distance, 1) << "a glow has no distance to scale";
    EXPECT_EQ(t->nativeFilters[1]->distance, 1.5);
    // source is the AMF3 object the filter was read from. Scaling must write to it as well as to
    // the record's fields, or the two would disagree.
    EXPECT_EQ(t->nativeFilters[1]->source.get("blurY").asNumber(), 4)
        << "the renderer sees the scaled filter";
    EXPECT_EQ(t->nativeFilters[2]->blurX, 2);
}

TEST(BundleNodeTest, ImageKeysMipMappingAndCollisionGrids) {
    Value a = node("a");
    a.set("_imageKey", "k1");
    Value b = node("b");
    b.set("_imageKey", "k2");
    Value again = node("again");
    again.set("_imageKey", "k1");
    Value added = node("added");
    added.set("_imageKey", "k3");
    Value clip = node("clip", {b}, CLIP);
    clip.set("_frameChildrenChanges", Value::array({frameList({addChild(added), addChild(a)})}));
    clip.set("_frameSelfChanges", Value::array({Value(nullptr)}));
    auto root = readRoot(node("r", {a, clip, again}));
    // Keys come in the order they are first met, without repeats. The clip's child k2 precedes k3,
    // which only a frame adds, and k1 stays first although the frame and a later node use it
    // again.
    EXPECT_EQ(root->getImageKeys(), (std::vector<std::string>{"k1", "k2", "k3"}));

    Value nine = node("nine");
    nine.set("useMipMapping", true);
    nine.set("scale9Grid", rect(1, 1, 2, 2));
    auto n = readRoot(nine);
    // The stored flag is true, but a scale9Grid overrides it. The answer is worked out on each
    // call, so dropping the grid turns it back on.
    EXPECT_FALSE(n->useMipMapping());
    n->scale9Grid.reset();
    EXPECT_TRUE(n->useMipMapping());

    // Two rows of three cells, each 10 wide, cover 30 by 20. Cells are stored row by row, so (5,
    // 15) is row 1, column 0, index 1 * 3 + 0 = 3, which is set.
    ImageContourData g;
    g.rows = 2;
    g.columns = 3;
    g.pixelGridSize = 10;
    g.imageContourDataArray = {false, true, false, true, false}; // the last cell lies past the array
    struct Hit {
        double x, y;
        bool hit;
    };
    // The point (30, 5) needs the column limit: column 3 of row 0 would give index 3, a set cell
    // that belongs to row 1. The point (25, 15) lies inside the grid, but its index 5 is past the
    // five stored cells and counts as empty.
    for (Hit h : std::vector<Hit>{{15, 5, true},
                                  {5, 15, true},
                                  {5, 5, false},
                                  {25, 15, false},
                                  {-1, 5, false},
                                  {30, 5, false},
                                  {5, 20, false},
                                  {NaN, 5, false}}) {
        EXPECT_EQ(CollisonUtils::hitImageContour(&g, h.x, h.y), h.hit) << h.x << "," << h.y;
    }
    EXPECT_FALSE(CollisonUtils::hitImageContour(nullptr, 1, 1));
    // A cell size of zero or less cannot divide a coordinate into cells, so it gives no hit even
    // at the origin.
    for (int size : {0, -4}) {
        g.pixelGridSize = size;
        EXPECT_FALSE(CollisonUtils::hitImageContour(&g, 0, 0)) << size;
    }

    CollisionDictionary shapes;
    auto shape = std::make_shared<CollisonObjectContourData>();
    shape->_contourStartX = 3;
    shape->_contourStartY = 4;
    shape->_contourData = std::make_shared<ImageContourData>();
    shape->_contourData->rows = 2;
    shape->_contourData->columns = 5;
    shape->_contourData->pixelGridSize = 4;
    shapes["collision_house"] = shape;
    RectangleData r = CollisonUtils::getBoundRect(shapes, "collision_house");
    // The bounds start at the contour's origin and span the whole grid, set cells or not: 5
    // columns * 4 = 20 wide and 2 rows * 4 = 8 high.
    EXPECT_EQ(std::vector<double>({r.x, r.y, r.width, r.height}), std::vector<double>({3, 4, 20, 8}));
    RectangleData kept;
    kept.width = 9;
    // An unknown name returns the rectangle passed as the third argument.
    EXPECT_EQ(CollisonUtils::getBoundRect(shapes, "collision_none", kept).width, 9);
}

TEST(BundleTexturesTest, InFileTexturesInflateWhereTheyCanWithinTheCap) {
    platform::ByteArray atf(std::vector<std::uint8_t>{'A', 'T', 'F', 1, 2, 3});
    atf.compress();
    std::vector<std::uint8_t> raw = {0x49, 0x49, 0xBC, 1}; // an image kept as stored
    // A tiny stream that would inflate past the cap is left as stored, not expanded.
    platform::ByteArray bomb(std::vector<std::uint8_t>(TextureList::MAX_INFLATED_TEXTURE + 1, 0));
    bomb.compress();
    Value map = Value::object();
    map.set("a", Value::byteArray(atf.bytes()));
    map.set("b", Value::byteArray(raw));
    map.set("c", Value::byteArray(bomb.bytes()));
    Value m = meta(node("r"));
    m.set("mapTxrs", map);
    auto md = read(file(m)).metaData;
    auto list = md->textureList();
    EXPECT_EQ(list, md->textureList()) << "built once";
    EXPECT_EQ(list->numTextures(), 3u);
    auto all = list->getAllTextureBytes();
    ASSERT_EQ(all.size(), 3u);
    // Only the first entry comes back changed, inflated to its six bytes. The second is no
    // compressed stream and the third is over the cap, so both return exactly as written.
    EXPECT_EQ(all[0].bytes(), (std::vector<std::uint8_t>{'A', 'T', 'F', 1, 2, 3}));
    EXPECT_EQ(all[1].bytes(), raw);
    EXPECT_EQ(all[2].bytes(), bomb.bytes());
    EXPECT_EQ(list->getATFTextures().size(), 1u);
    // Whatever is not recognised as ATF is listed here, so the count of 2 includes the stream that
    // was left compressed.
    EXPECT_EQ(list->getJXRTextures().size(), 2u);
    ASSERT_NE(list->getTextureBytesByKey("b"), nullptr);
    EXPECT_EQ(*list->getTextureBytesByKey("b"), raw);
    EXPECT_EQ(list->getTextureBytesByKey("z"), nullptr);
}

TEST(BundleRecordsTest, AliasesRegisterAndMetaDataHelpers) {
    // The start-up's one call binds every record alias of the format, in the process-wide registry
    // by default; a second call changes nothing.
    BaseAssetLoader::registerClasses();
    BaseAssetLoader::registerClasses();
    // An empty registry shows that the call itself binds the aliases, without help from earlier
    // calls in the process.
    platform::amf::ClassAliasRegistry registry;
    BaseAssetLoader::registerClasses(registry);
    for (const char* alias : {"flash.geom.Point",
                              "flash.geom.Matrix",
                              "flash.geom.Rectangle",
                              "com.tovrin.assets.data.ImageData",
                              "com.tovrin.assets.data.ImageContourData",
                              "com.tovrin.assets.data.CollisonObjectContourData",
                              "com.tovrin.assets.data.AssetData",
                              "com.tovrin.assets.data.AnimatedAssetData",
                              "com.tovrin.assets.data.FrameModification",
                              "com.tovrin.assets.data.AddChildFrameModification",
                              "com.tovrin.assets.data.NewAlphaFrameModification",
                              "com.tovrin.assets.data.NewTransformationFrameModification",
                              "com.tovrin.assets.data.RemoveChildFrameModification",
                              "com.tovrin.assets.data.TextFieldAssetData",
                              "com.orvane.r51.assetdata.data.AssetMetaData",
                              "com.orvane.r51.assetdata.data.TextureList",
                              "flash.text.TextFormat",
                              "flash.filters.BitmapFilter",
                              "flash.filters.BlurFilter",
                              "flash.filters.GlowFilter",
                              "flash.filters.DropShadowFilter"}) {
        EXPECT_TRUE(registry.hasRecord(alias)) << alias;
        EXPECT_TRUE(platform::amf::ClassAliasRegistry::instance().hasRecord(alias)) << alias;
    }

    EXPECT_NE(registry.toRecord<AnimatedAssetData>(node("c", {}, CLIP)), nullptr);
    EXPECT_EQ(getAssetDataVersion(), 6);
    try {
        (void)AssetMetaData::fromObject(Value(nullptr));
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "source object must not be null");
    }
    auto src = AssetMetaData::fromObject(meta(node("x"), 2));
    src->libVersion = 9;
    AssetMetaData copy;
    copy.copyFrom(*src);
    EXPECT_EQ(copy.revision, 2u);
    // copyFrom takes the revision and shares the root node, but leaves libVersion at its default:
    // the 9 set on the source does not carry over.
    EXPECT_EQ(copy.libVersion, 0u);
    EXPECT_EQ(copy.rootAssetData, src->rootAssetData);
    EXPECT_EQ(CoreAssetError("boom", 6000, "DisposedAssetObjectError").toString(),
              "DisposedAssetObjectError: #6000 boom");
}
