#include "QuestDescriptionArt.h"

#include <utility>
#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("QuestTitleOrnament", 40, 20, 0xFFB08A40));
    list.push_back(plain("QuestTileArea", 460, 250, 0x18000000));
    list.push_back(plain("QuestRewardsArea", 560, 40, 0x18000000));
    list.push_back(plain("QuestCloseButton", 40, 40, 0xFFB03020));
    list.push_back(plain("QuestProgressLeft", 330, 110, 0xFFD8C8A0));
    list.push_back(plain("QuestProgressRight", 150, 110, 0xFFC8B890));
    {
        auto s = plain("QuestCollectButton", 130, 36, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("label_tf", 0, 8, 130, 22, "Collect", 16, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> questDescriptionArtSymbol(const std::string& name) {
    if (name == "QuestListViewAsset") {
        // Transparent: the background behind it gives the page its paper.
        auto s = plain(name, 600, 520, 0x00000000);
        s.boxes = {textBox("title_tf", 150, 16, 300, 36, "Quest", 26, INK, 1)};
        s.nested = {
            {"titleLeft_mc", "QuestTitleOrnament", 100, 24}, {"titleRight_mc", "QuestTitleOrnament", 460, 24},
            {"banner_mc", "QuestStoryBanner", 20, 62},       {"tileArea_mc", "QuestTileArea", 70, 128},
            {"rewardsArea_mc", "QuestRewardsArea", 20, 460}, {"close_btn", "QuestCloseButton", 552, 8}};
        return s;
    }
    if (name == "QuestListBackground") {
        return plain(name, 600, 520, 0xFFE8DCC0);
    }
    if (name == "t4QuestPage") {
        return plain(name, 600, 520, 0xFFD8E0F0);
    }
    if (name == "progressUI") {
        // A chain's bar stands with its centre 75 above the rewards area, and the task column ends
        // 15 above the bar's height from the page's foot: at this height the bar meets the column's
        // end exactly and its foot stays on the page, while a plain quest's rewards row, centred on
        // the same area, keeps its reward's caption on the page. Its parts sit in the middle.
        auto s = plain(name, 520, 240, 0xFFE8DCC0);
        s.boxes = {textBox("title", 10, 49, 330, 22, "Chain", 16, INK, 1)};
        s.nested = {{"left_mc", "QuestProgressLeft", 10, 75},
                    {"right_mc", "QuestProgressRight", 360, 75},
                    {"collectBtn", "QuestCollectButton", 370, 149}};
        return s;
    }
    return std::nullopt;
}

void addQuestDescriptionArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"QuestListViewAsset", "progressUI"}, helpers());
}

} // namespace contentgen
