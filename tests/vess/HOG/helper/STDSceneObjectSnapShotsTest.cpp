/*
 * Draws a small tree of coloured boxes on a GPU stage and compares the per-object pictures with a
 * drawing of the whole root. SetUp() builds the tree under a scaled camera and installs a logger
 * that keeps its messages; a test then makes the snapshot object from the renderer, the root and a
 * list of names, and asks for pictures by name. releaseGl() takes the pictures, the stage's
 * children and the logger away again.
 */
#include "vess/HOG/helper/STDSceneObjectSnapShots.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderToBitmap.h"
#include "platform/gpu/Sprite.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"

namespace vess::testing {
namespace {

using HOG::helper::STDSceneObjectSnapShots;

class LogLines : public r51core::IR51Logger {
public:
    std::vector<std::string> lines;
    void log(int, const std::string&, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(message);
    }
    void setLoggingEnabled(bool) override {}
};

// The position is in the parent's units, so the camera's scale doubles it on the stage. The colour
// has no alpha part; a drawn pixel reads back with 0xFF above it.
std::shared_ptr<platform::gpu::Quad> quad(const std::string& name, double x, double y, double w, double h,
                                          std::uint32_t color) {
    auto q = std::make_shared<platform::gpu::Quad>(w, h, color);
    q->setName(name);
    q->setX(x);
    q->setY(y);
    return q;
}

// A scene root placed by a camera (x 4, y 2, scale 2) on a 64 x 64 GPU stage: a red object with a
// green one over its lower right corner, an object without area, and a later namesake of "green".
class STDSnapShots : public gputest::GpuGl {
protected:
    std::shared_ptr<platform::gpu::Sprite> camera = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> root = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::unique_ptr<STDSceneObjectSnapShots> snaps;

    void SetUp() override {
        GpuGl::SetUp();
        r51core::R51::setLogger(log);
        stage->setColor(0x0000FF);
        camera->setX(4);
        camera->setY(2);
        camera->setScale(2);
        root->addChild(quad("red", 2, 3, 10, 6, 0xFF0000));
        root->addChild(quad("green", 8, 6, 6, 6, 0x00FF00));
        auto empty = std::make_shared<platform::gpu::Sprite>();
        empty->setName("empty");
        root->addChild(empty);
        root->addChild(quad("green", 20, 20, 2, 2, 0x00FF00));
        camera->addChild(root);
        stage->addChild(camera);
    }
    // The pictures go first, while the tree they were taken from is still on the stage.
    void releaseGl() override {
        snaps.reset();
        stage->removeChildren(0, -1, true);
        r51core::R51::setLogger(nullptr);
    }
    // Matches a part of a message, so a bare object name finds any line that mentions it.
    bool logged(const std::string& part) const {
        for (const auto& l : log->lines) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(STDSnapShots, EachPictureIsTheScreensRectangleUnderTheObject) {
    snaps =
        std::make_unique<STDSceneObjectSnapShots>(*renderer, *root, std::vector<std::string>{"red", "green"});
    const auto screen = platform::gpu::RenderToBitmap::drawSubtree(*renderer, *root);
    struct Case {
        const char* name;
        int x, y, w, h; // the object's box on the stage
    } cases[] = {
        {"red", 4 + 2 * 2, 2 + 2 * 3, 20, 12},
        // The later child of the name is pictured.
        {"green", 4 + 2 * 20, 2 + 2 * 20, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = snaps->getObjectSnap(c.name);
        ASSERT_TRUE(picture);
        ASSERT_EQ(c.w, picture->width());
        ASSERT_EQ(c.h, picture->height());
        // Counted over the whole picture, so a mismatch gives one failure and not one for each
        // pixel.
        int differing = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                differing += picture->getPixel32(x, y) != screen->getPixel32(c.x + x, c.y + y);
            }
        }
        EXPECT_EQ(0, differing);
    }
    // What overlaps the red object inside its box is in its picture.
    const auto red = snaps->getObjectSnap("red");
    // Picture pixel (19, 11) is stage pixel (27, 19), which is (11.5, 8.5) in the root: inside the
    // first green box, which spans 8 to 14 across and 6 to 12 down. Pixel (1, 1) lies outside it.
    EXPECT_EQ(0xFFFF0000u, red->getPixel32(1, 1));
    EXPECT_EQ(0xFF00FF00u, red->getPixel32(19, 11));
}

TEST_F(STDSnapShots, AMissingNameAndAnObjectWithoutAreaGetNoPicture) {
    // Red stands last, behind the two names without a picture, so its picture shows that neither
    // ends the work on the list.
    snaps = std::make_unique<STDSceneObjectSnapShots>(*renderer, *root,
                                                      std::vector<std::string>{"ghost", "empty", "red"});
    EXPECT_FALSE(snaps->getObjectSnap("ghost"));
    EXPECT_TRUE(logged("ERROR:ghostnot present in STD scene"));
    EXPECT_FALSE(snaps->getObjectSnap("empty"));
    // An object without area is passed over without a message, unlike a missing one.
    EXPECT_FALSE(logged("empty"));
    // The rest of the list is still pictured; a name not asked for is not.
    EXPECT_TRUE(snaps->getObjectSnap("red"));
    EXPECT_FALSE(snaps->getObjectSnap("green"));
    snaps->dispose();
    EXPECT_FALSE(snaps->getObjectSnap("red"));
}

TEST_F(STDSnapShots, AGpuStageDrawsWithTheRendererItIsAttachedTo) {
    EXPECT_EQ(renderer.get(), stage->renderer());
    EXPECT_EQ(nullptr, platform::gpu::Stage(8, 8).renderer());
}

} // namespace
} // namespace vess::testing
