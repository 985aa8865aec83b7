// The world map's layout for worlds small and large: open sea between any two islands' world
// pictures, no cloud over or under an island, everything inside the map, and the coming-soon banner
// inside what a 960-wide screen shows of it.
#include "WorldLayout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "BundleWriter.h"

namespace {

struct Box {
    std::string name;
    int x, y, w, h;
    [[nodiscard]] bool meets(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

TEST(WorldLayout, IslandsStandApartAndCloudsStayOffThemInWorldsOfEverySize) {
    for (int count = 1; count <= 13; ++count) {
        SCOPED_TRACE(std::to_string(count) + " islands");
        std::vector<std::string> kingdoms;
        for (int i = 0; i < count; ++i)
            kingdoms.push_back("k" + std::to_string(i));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(contentgen::worldLayoutXml(kingdoms).c_str()));
        int width = 0, height = 0;
        std::vector<Box> islands, clouds;
        std::vector<Box> banners;
        for (const auto& e : doc.child("worldLayout").children("element")) {
            const std::string name = e.attribute("name").as_string();
            const std::string type = e.attribute("type").as_string();
            const int x = e.attribute("x").as_int(), y = e.attribute("y").as_int();
            if (name == "document") {
                width = e.attribute("width").as_int();
                height = e.attribute("height").as_int();
            } else if (type.rfind("cloud", 0) == 0) {
                clouds.push_back({type, x, y, e.attribute("width").as_int(), e.attribute("height").as_int()});
            } else if (name == "comingSoon") {
                // The 128 x 64 board at UI scale 1, in layout units.
                banners.push_back({name, x, y, 256, 128});
            } else {
                // An island's world picture, at the 2x design's scale of the layout.
                islands.push_back(
                    {name, x, y, 2 * contentgen::WORLD_ISLAND_WIDTH, 2 * contentgen::WORLD_ISLAND_HEIGHT});
            }
        }
        ASSERT_EQ(static_cast<int>(islands.size()), count);
        EXPECT_EQ(clouds.size(), 7u);
        for (std::size_t i = 0; i < islands.size(); ++i) {
            const Box& a = islands[i];
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= width && a.y + a.h <= height)
                << a.name << " inside";
            // Apart by a stretch of sea, not merely touching.
            const Box widened{a.name, a.x - 40, a.y - 40, a.w + 80, a.h + 80};
            for (std::size_t j = i + 1; j < islands.size(); ++j)
                EXPECT_FALSE(widened.meets(islands[j])) << a.name << " and " << islands[j].name;
            for (const auto& c : clouds)
                EXPECT_FALSE(c.meets(a)) << c.name << " over or under " << a.name;
        }
        for (const auto& c : clouds)
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= width) << c.name << " inside";
        // The map is centred and never drawn below its own size: a 960-wide screen at layout scale
        // 0.5 shows its middle 1920 units.
        ASSERT_EQ(banners.size(), 1u);
        const Box& banner = banners.front();
        const int cut = width > 1920 ? (width - 1920) / 2 : 0;
        EXPECT_TRUE(banner.x >= cut && banner.x + banner.w <= width - cut && banner.y >= 0)
            << "the banner at " << banner.x << " in a map " << width << " wide";
        for (const auto& island : islands)
            EXPECT_FALSE(banner.meets(island)) << "the banner over " << island.name;
    }
}

} // namespace
