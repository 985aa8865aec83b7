/*
 * Builds small trees of nodes by hand, turns them into display objects through the factory, and
 * checks what is shown, hit, sized, flattened and disposed. An asset object plays two roles here:
 * it is a container whose display list can be read by index, and it keeps a separate lookup of its
 * children by name. Many checks compare the two, because a child can leave the display and still
 * be found by name. The nodes and the fake provider come from the fixture, which disposes the
 * built objects after each test.
 */
#include "assets/data/AssetObject.h"

#include <gtest/gtest.h>

#include "AssetTreeFixture.h"
#include "assets/data/AssetClip.h"
#include "assets/data/AssetScale9Object.h"
#include "assets/data/AssetTextField.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/textures/AssetTexture.h"
#include "assets/utils/DisposedAssetObjectError.h"
#include "platform/gpu/Scale9Image.h"
#include "r51core/utils/MiscUtils.h"

using namespace treefix;
using assets::data::AssetClip;
using assets::data::AssetObject;
using assets::data::AssetScale9Object;
using assets::data::AssetTextField;
using assets::factory::AssetObjectFactory;
using assets::textures::AssetTexture;
using platform::gpu::TextureSmoothing;

namespace {

// Reads the display list and not the lookup by name, so a child taken out of the display is
// missing here although getChildAssetObjectByName still finds it.
std::vector<std::string> childNames(const platform::gpu::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) {
        out.push_back(ch->name());
    }
    return out;
}

class AssetObjectTest : public AssetTreeTest {
protected:
    // Each built object goes into `keep`, so that releaseGl disposes it. That loop calls dispose
    // on every entry, so a node expected to give null must go straight to the factory and not
    // through here.
    std::shared_ptr<AssetObject> build(const AssetDataPtr& n) {
        auto o = AssetObjectFactory::createAssetObject(n, provider);
        keep.push_back(o);
        return o;
    }
};

} // namespace

TEST_F(AssetObjectTest, ImageFirstThenChildrenInNodeOrderEachAsItsOwnKindOfObject) {
    auto root = imageNode("root", "body");
    root->_drift.x = 3;
    root->_drift.y = 4;
    // The matrix places the whole object, so x() reads 10. The drift set above moves only the
    // image inside it, which therefore lands at (-3, -4).
    root->_transformMatrix = matrix(1, 1, 10, 20);
    root->_alpha = 0.5;
    root->maskRect = rect(0, 0, 8, 8);
    auto frame = imageNode("frame", "frame_key");
    frame->scale9Grid = rect(4, 4, 8, 8);
    auto text = node<TextFieldAssetData>("label");
    text->width = 40;
    text->height = 10;
    // The image takes place 0 under its key "body", so each child stands one place later than in
    // this list: "a" at 1, "frame" at 2, "label" at 3 and "clip" at 4.
    root->_children = {node("a"), frame, text, clipNode(2, 10)};

    auto o = build(root);
    EXPECT_EQ(o->name(), "root");
    EXPECT_TRUE(o->hasChildren());
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"body", "a", "frame", "label", "clip"}));
    EXPECT_EQ(o->x(), 10);
    EXPECT_EQ(o->alpha(), 0.5);
    ASSERT_TRUE(o->clipRect());
    EXPECT_EQ(o->clipRect()->width, 8);
    EXPECT_EQ(o->image()->x(), -3) << "placed at minus the drift";
    EXPECT_EQ(o->image()->y(), -4);

    // The wrappers answer by name; their display objects stand in this container.
    auto s9 = std::dynamic_pointer_cast<AssetScale9Object>(o->getChildAssetObjectByName("frame"));
    ASSERT_TRUE(s9);
    // For nine-slice and text children the displayed object is not the wrapper found by name, so
    // index and name lead to two different objects that must belong together.
    EXPECT_EQ(o->getChildAt(2), s9->scale9Image());
    auto tf = std::dynamic_pointer_cast<AssetTextField>(o->getChildAssetObjectByName("label"));
    ASSERT_TRUE(tf);
    EXPECT_EQ(o->getChildAt(3), tf->textField());
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetClip>(o->getChildAssetObjectByName("clip")));
    EXPECT_EQ(o->getChildAssetObjectByName("nobody"), nullptr);
    EXPECT_FALSE(build(node("bare"))->hasChildren());
}

TEST_F(AssetObjectTest, SiblingsOfOneNameShareAnObjectThatKeepsTheFirstPlaceAndTheLaterLook) {
    auto first = node("twin");
    first->_transformMatrix = matrix(1, 1, 1, 1);
    auto later = node("twin");
    later->_transformMatrix = matrix(1, 1, 9, 9);
    later->_alpha = 0.25;
    // The second "twin" adds no third child. It is applied to the object the first one made, which
    // keeps place 0 but now shows x 9 and alpha 0.25.
    auto o = build(node("root", {first, node("mid"), later}));
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"twin", "mid"}));
    EXPECT_EQ(o->getChildAt(0)->x(), 9);
    EXPECT_EQ(o->getChildAt(0)->alpha(), 0.25);

    // Taken out of the display, still known, and shown again as the same object.
    auto twin = o->getChildAssetObjectByName("twin");
    o->removeChildByName("twin");
    // Removing a name that no child has changes nothing and raises no error.
    o->removeChildByName("nobody");
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"mid"}));
    EXPECT_EQ(o->getChildAssetObjectByName("twin"), twin);
    // Adding a node whose name is already known brings back the existing object rather than
    // building a new one, so pointers held from before stay good.
    EXPECT_EQ(o->addChildWIthAssetData(first, 0), twin);
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"twin", "mid"}));
    EXPECT_EQ(twin->x(), 1) << "the node added gives its matrix";
    // Already displayed: moved to a valid index, left where it is otherwise.
    o->addChildWIthAssetData(first, 1);
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"mid", "twin"}));
    // With two children displayed, 7 is no valid index, so the call keeps the order instead of
    // moving the child to the end.
    o->addChildWIthAssetData(first, 7);
    EXPECT_EQ(childNames(*o), (std::vector<std::string>{"mid", "twin"}));
    // Only the display is emptied. "mid" can still be looked up by name afterwards, and having no
    // parent shows that it was really taken out.
    o->removeAllChildren();
    EXPECT_EQ(o->numChildren(), 0);
    EXPECT_EQ(o->getChildAssetObjectByName("mid")->parent(), nullptr);
}

TEST_F(AssetObjectTest, ImagesShowAtTheirStoredScaleWithTheNodesFiltering) {
    // One row per image: the first three values after the label are the input, the last two are
    // what the image must show.
    struct Case {
        const char* what;
        double storedScale;
        bool useMipMapping;
        TextureSmoothing defaultSmoothing;
        double scale;
        TextureSmoothing smoothing;
    };
    const Case cases[] = {
        {"plain", 1, true, TextureSmoothing::Trilinear, 1, TextureSmoothing::Trilinear},
        {"stored at half size", 0.5, true, TextureSmoothing::Trilinear, 2, TextureSmoothing::Trilinear},
        {"no mip maps", 1, false, TextureSmoothing::Trilinear, 1, TextureSmoothing::Bilinear},
        {"bilinear by default", 1, false, TextureSmoothing::Bilinear, 1, TextureSmoothing::Bilinear},
        {"nearest stays", 1, false, TextureSmoothing::None, 1, TextureSmoothing::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The default smoothing is static and so shared by the whole program. Each row sets it
        // before the image is made, and it is put back to Trilinear after the loop for the tests
        // that follow.
        AssetTexture::defaultSmoothing = c.defaultSmoothing;
        provider->scales["k"] = c.storedScale;
        auto n = imageNode("n", "k");
        n->setUseMipMapping(c.useMipMapping);
        auto img = AssetObjectFactory::createTexture(*n, provider);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->name(), "k");
        EXPECT_DOUBLE_EQ(img->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(img->scaleY(), c.scale);
        EXPECT_EQ(img->smoothing(), c.smoothing);
        // The key "k" is used by every row, and the fake provider makes its texture once, so all
        // the rows must show the very same texture object.
        EXPECT_EQ(img->texture(), provider->getTextureFromKey("k")) << "the provider's texture, shared";
    }
    AssetTexture::defaultSmoothing = TextureSmoothing::Trilinear;
    EXPECT_EQ(AssetObjectFactory::createTexture(*node("none"), provider), nullptr);
}

TEST_F(AssetObjectTest, TapsOnTransparentPartsOfAnImageReachWhatLiesBelow) {
    // Two 16 x 16 images stacked; the top one is solid in its left half only.
    provider->hit = [](const std::string& key, const platform::Point& p) {
        return key == "bottom" || p.x < 8;
    };
    // The later child lies on top, so "above" is asked before "below".
    auto o = build(node("root", {imageNode("below", "bottom"), imageNode("above", "top")}));
    auto above = std::static_pointer_cast<AssetObject>(o->getChildAssetObjectByName("above"));
    auto below = std::static_pointer_cast<AssetObject>(o->getChildAssetObjectByName("below"));
    EXPECT_EQ(o->hitTest({4, 4}, true), above->image());
    // At x 12 the top image is transparent, so the search goes on to the image beneath instead of
    // ending with no hit.
    EXPECT_EQ(o->hitTest({12, 4}, true), below->image());
    EXPECT_EQ(o->hitTest({40, 4}, true), nullptr);
    // The point (4, 4) stops at "top", and (12, 4) asks "top" and then "bottom". The point (40, 4)
    // lies outside both 16-pixel images, so it adds no key.
    EXPECT_EQ(provider->hitKeys, (std::vector<std::string>{"top", "top", "bottom"}))
        << "the grid is asked only inside the image";
}

TEST_F(AssetObjectTest, CollisionProfilesAnswerPointsAndBounds) {
    auto root = node("root");
    // 3 columns and 2 rows of 10-pixel cells from (10, 20), hollow at row 1 column 1; and one cell.
    root->_collisionData["body"] = profile(10, 20, grid(2, 3, 10, {true, true, true, true, false, true}));
    root->_collisionData["flag"] = profile(50, 5, grid(1, 1, 10, {true}));
    root->_collisionData["flat"] = profile(0, 0, grid(1, 1, 0, {true}));
    root->_collisionData["nogrid"] = profile(0, 0, nullptr);
    auto o = build(root);
    struct Case {
        double x, y;
        std::optional<std::string> profile;
    };
    // A point becomes a cell by taking off the profile's start and dividing by the cell size. For
    // (25, 35) that is column (25 - 10) / 10 = 1 and row (35 - 20) / 10 = 1, the hollow cell. For
    // (40, 25) it is column 3, one past the last.
    const Case cases[] = {
        {10, 20, "body"},       // the first entry
        {25, 35, std::nullopt}, // the hollow cell
        {39.9, 39.9, "body"},   // inside the last cell
        {40, 25, std::nullopt}, // the right edge is outside
        {9.9, 25, std::nullopt}, {55, 10, "flag"},
        {-1, -1, std::nullopt}, // a grid of 0-pixel cells and one without grid hit nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(o->getCollisonProfileObject({c.x, c.y}), c.profile) << c.x << "," << c.y;
    }
    // The object reads the node's own map and not a copy, as the pointer check below confirms, so
    // erasing here takes effect at once and leaves "body" and "flag" for the bounds.
    root->_collisionData.erase("flat");
    root->_collisionData.erase("nogrid");
    auto b = o->getCollisionBoundsFor("body");
    ASSERT_TRUE(b);
    // Three columns and two rows of 10 pixels make 30 by 20. The hollow cell does not make the box
    // smaller.
    EXPECT_EQ(std::vector<double>({b->x, b->y, b->width, b->height}), std::vector<double>({10, 20, 30, 20}));
    // The union of both boxes: "body" covers x 10 to 40 and y 20 to 40, "flag" covers x 50 to 60
    // and y 5 to 15. Together they reach from (10, 5) to (60, 40), which is 50 by 35.
    auto all = o->getCollisionDataBounds();
    ASSERT_TRUE(all);
    EXPECT_EQ(std::vector<double>({all->x, all->y, all->width, all->height}),
              std::vector<double>({10, 5, 50, 35}));
    EXPECT_FALSE(o->getCollisionBoundsFor("absent"));
    EXPECT_EQ(o->getCollisionData(), &root->_collisionData);

    // A node without collision data answers "nothing" in three forms: no profile name, a null map
    // and no bounds.
    auto plain = build(node("plain"));
    EXPECT_EQ(plain->getCollisonProfileObject({0, 0}), std::nullopt);
    EXPECT_EQ(plain->getCollisionData(), nullptr);
    EXPECT_FALSE(plain->getCollisionDataBounds());
}

TEST_F(AssetObjectTest, ANineSliceChildIsSizedOnceFromItsTextureHoweverOftenItIsPlaced) {
    // The size must be set before the first request for a key, since the fake provider keeps the
    // texture it made and ignores later changes.
    provider->w = 32;
    provider->h = 32;
    auto frame = imageNode("frame", "frame_key");
    frame->scale9Grid = rect(8, 8, 16, 16);
    // The matrix scale becomes the layout size, 32 * 2 = 64 by 32 * 1.5 = 48, while the image's
    // own scale stays 1 so that the corners are not stretched.
    frame->_transformMatrix = matrix(2, 1.5, 40, 5);
    frame->_alpha = 0.5;
    frame->_collisionData["c"] = profile(0, 0, grid(1, 1, 1, {true}));
    auto o = build(node("root", {frame}));
    auto s9 = std::static_pointer_cast<AssetScale9Object>(o->getChildAssetObjectByName("frame"));
    auto img = s9->scale9Image();
    auto expectPlaced = [&] {
        EXPECT_EQ(img->layoutWidth(), 64);
        EXPECT_EQ(img->layoutHeight(), 48);
        EXPECT_EQ(img->scaleX(), 1) << "resized, not scaled by the matrix again";
        EXPECT_EQ(img->x(), 40);
        EXPECT_EQ(img->y(), 5);
        EXPECT_EQ(img->alpha(), 0.5);
    };
    expectPlaced();
    // Placing the same node again must start from the texture's 32 pixels. Starting from the
    // current width would give 64 * 2 = 128.
    o->addChildWIthAssetData(frame);
    expectPlaced();

    // In a clip: added by one frame, moved by the next, added again by a key frame.
    auto clip = clipNode(0, 10, {{"again", 2}});
    // The clip is made with no frames so that its change lists can be written by hand: frame 1
    // adds, frame 2 moves and frame 3 adds again.
    clip->_frameChildrenChanges = {{add(frame)}, {move("frame", matrix(1, 2, 40, 5))}, {add(frame)}};
    auto c = std::static_pointer_cast<AssetClip>(build(clip));
    auto moved =
        std::static_pointer_cast<AssetScale9Object>(c->getChildAssetObjectByName("frame"))->scale9Image();
    // Frame numbers start at 1, so this reaches the move. Its matrix gives 32 * 1 = 32 by 32 * 2 =
    // 64, again counted from the texture and not from the earlier 64 by 48.
    c->gotoFrameNumber(2);
    EXPECT_EQ(moved->layoutWidth(), 32);
    EXPECT_EQ(moved->layoutHeight(), 64);
    EXPECT_EQ(moved->scaleY(), 1);
    c->gotoFrameNumber(3);
    EXPECT_EQ(moved->layoutWidth(), 64);
    EXPECT_EQ(moved->scaleX(), 1);
    EXPECT_EQ(img->name(), "frame");
    EXPECT_EQ(img->scale9Grid().x, 8);
    // Its node is gone: no collision data, nothing to flatten, no children.
    EXPECT_EQ(s9->assetData(), nullptr);
    EXPECT_EQ(s9->getCollisonProfileObject({0, 0}), std::nullopt);
    EXPECT_FALSE(s9->getCollisionDataBounds());
    EXPECT_EQ(s9->addChildWIthAssetData(node("x")), nullptr);
    s9->flattenAllDescendants();
    EXPECT_FALSE(s9->isFlattened());

    // A grid that does not fit the texture is cut to it rather than failing the tree.
    auto bad = imageNode("bad", "frame_key");
    // Across, the grid runs from -4 to 96 over a texture 32 pixels wide. Cut to the texture it
    // starts at 0 and is 32 wide.
    bad->scale9Grid = rect(-4, 8, 100, 16);
    auto cut = std::static_pointer_cast<AssetScale9Object>(build(bad));
    EXPECT_EQ(cut->scale9Image()->scale9Grid().x, 0);
    EXPECT_EQ(cut->scale9Image()->scale9Grid().width, 32);
}

// A clip or text node keeps its own kind even when it has a nine-slice grid. The grid decides only
// for the plain image node.
TEST_F(AssetObjectTest, TheFactoryMakesEachKindAndRefusesWhatItCannot) {
    auto grid9 = rect(1, 1, 2, 2);
    auto clipWithGrid = clipNode(1, 10);
    clipWithGrid->scale9Grid = grid9;
    auto textWithGrid = node<TextFieldAssetData>("t");
    textWithGrid->scale9Grid = grid9;
    auto plainWithGrid = imageNode("g", "k");
    plainWithGrid->scale9Grid = grid9;
    EXPECT_EQ(AssetObjectFactory::createAssetObject(nullptr, provider), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetClip>(build(clipWithGrid)));
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetTextField>(build(textWithGrid)));
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetScale9Object>(build(plainWithGrid)));
    auto plain = build(node("p"));
    // The exact type is compared because a dynamic cast would also accept the derived kinds.
    EXPECT_EQ(typeid(*plain), typeid(AssetObject));

    // Passes only when a CoreAssetError with exactly this message is thrown. Another type of
    // exception is not caught here and fails the test in GoogleTest itself.
    auto expectError = [](const std::function<void()>& fn, const std::string& message) {
        try {
            fn();
            ADD_FAILURE() << "no error for " << message;
        } catch (const assets::utils::CoreAssetError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    };
    expectError([] { AssetObjectFactory f; }, "Abstract class");
    // A null node at the top gives a null object, but a null entry in a child list makes the whole
    // build throw.
    expectError([&] { (void)AssetObjectFactory::createAssetObject(node("r", {nullptr}), provider); },
                "Could not create display object from asset data.");
}

TEST_F(AssetObjectTest, FlatteningStopsAtAnimatedSubtrees) {
    auto still = node("still", {imageNode("img", "k")});
    auto moving = node("moving", {node("inner"), clipNode(2, 10)});
    // The helpers do not work this flag out from the children, so it is set by hand on each
    // ancestor of the clip.
    moving->isDescandentAnimating = true;
    auto root = node("root", {still, moving});
    root->isDescandentAnimating = true;
    auto o = build(root);
    o->flattenAllDescendants();
    auto m = o->getChildAssetObjectByName("moving");
    // The root and "moving" stay live because a clip runs below them, yet their quiet branches
    // "still" and "inner" are each flattened on their own.
    EXPECT_FALSE(o->isFlattened());
    EXPECT_TRUE(o->getChildAssetObjectByName("still")->isFlattened());
    EXPECT_FALSE(m->isFlattened());
    EXPECT_TRUE(m->getChildAssetObjectByName("inner")->isFlattened());
    EXPECT_FALSE(m->getChildAssetObjectByName("clip")->isFlattened());
}

TEST_F(AssetObjectTest, DisposeIsOnceAndFinalAndLeavesTheProvidersTextures) {
    auto frame = imageNode("frame", "k");
    frame->scale9Grid = rect(1, 1, 2, 2);
    auto hidden = node("hidden");
    auto o = build(node("root", {imageNode("img", "k"), frame, node<TextFieldAssetData>("t"), hidden}));
    // Leaves the child known by name but out of the display, so the dispose below can reach it
    // only through the lookup by name.
    o->removeChildByName("hidden");
    stage->addChild(o);
    int visited = 0;
    o->iterate([&](AssetObject&) { ++visited; });
    // The five are the root itself and its four named children.
    EXPECT_EQ(visited, 5) << "every named child, displayed or not";
    // The test holds the texture itself, to see after the dispose that it was left alone: it
    // belongs to the provider, which may show it elsewhere.
    auto texture = provider->getTextureFromKey("k");
    auto s9 = std::static_pointer_cast<AssetScale9Object>(o->getChildAssetObjectByName("frame"));
    auto nineSlice = s9->scale9Image();
    auto hiddenObject = o->getChildAssetObjectByName("hidden");

    o->dispose();
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(nineSlice->parent(), nullptr);
    EXPECT_TRUE(hiddenObject->isDisposed()) << "also the children no frame shows";
    EXPECT_FALSE(texture->disposed());
    EXPECT_EQ(o->assetData(), nullptr);
    visited = 0;
    o->iterate([&](AssetObject&) { ++visited; });
    EXPECT_EQ(visited, 0);
    // Disposing twice and flattening afterwards do nothing, while the calls below that need the
    // node throw. The fixture relies on the first part, since it disposes `o` once more from
    // `keep`.
    o->dispose();
    o->flattenAllDescendants();
    try {
        (void)o->getCollisonProfileObject({0, 0});
        ADD_FAILURE();
    } catch (const assets::utils::DisposedAssetObjectError& e) {
        EXPECT_EQ(e.errorID(), 6000);
        EXPECT_EQ(e.toString(), "DisposedAssetObjectError: #6000 AssetObject has already been disposed. ");
    }
    EXPECT_THROW(o->addChildWIthAssetData(node("x")), assets::utils::DisposedAssetObjectError);
    EXPECT_THROW((void)o->getCollisionBoundsFor("x"), assets::utils::DisposedAssetObjectError);
}

TEST_F(AssetObjectTest, TheFirstTextureOfATreeIsTheOneItsImageShows) {
    auto text = node<TextFieldAssetData>("t");
    text->text = "no texture here";
    // The search goes down a branch before it moves to the next sibling, so the image two levels
    // deep in "holder" wins over "later", which is nearer the root. The text field and the empty
    // node are passed over.
    auto o = build(node("root", {text, node("empty"), node("holder", {node("deeper", {imageNode("i", "k")})}),
                                 imageNode("later", "other")}));
    EXPECT_EQ(r51core::utils::MiscUtils::getTextureFromAssetObject(*o), provider->getTextureFromKey("k"));
    EXPECT_EQ(r51core::utils::MiscUtils::getTextureFromAssetObject(*build(node("bare", {text}))), nullptr);
}
