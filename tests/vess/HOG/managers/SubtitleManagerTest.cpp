/*
 * Exercises the subtitle store through its shared instance: a lookup before data, after one
 * delivery, after a second one and after disposal. Deliveries are built in code, and the lines a
 * lookup returns are reduced to their start times, so one comparison checks both the selection and
 * the order. Since the store keeps its first delivery, each test counts on finding one that has
 * had none yet.
 */
#include "vess/HOG/managers/SubtitleManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vess::HOG::managers::SubtitleManager;

std::shared_ptr<backend::VO::SubtitleVO> row(const std::string& video, double start, const std::string& key) {
    auto r = std::make_shared<backend::VO::SubtitleVO>();
    r->video_id = video;
    r->start_time = start;
    r->i18n_key = key;
    return r;
}

// Records is a pointer type, so element_type names the container behind it. The pointers are
// copied over, the records themselves stay shared with the list.
vess::managers::StaticDataRequests::Records rows(std::vector<std::shared_ptr<backend::VO::SubtitleVO>> list) {
    auto out = std::make_shared<vess::managers::StaticDataRequests::Records::element_type>();
    out->assign(list.begin(), list.end());
    return out;
}

std::vector<double> startsOf(const std::vector<SubtitleManager::Line>& lines) {
    std::vector<double> out;
    for (const auto& l : lines) {
        out.push_back(l->start_time);
    }
    return out;
}

TEST(SubtitleManagerTest, LinesComeBackSortedForTheExactIdOnly) {
    auto& store = SubtitleManager::instance();
    EXPECT_FALSE(store.dataReady());
    EXPECT_TRUE(store.getSubtitlesForVideoID("k1_qel_mid").empty()); // before the data
    // Three rows of the wanted id arrive out of order, beside one that differs only in a capital K
    // and one of another video.
    store.onDataReady(rows({row("k1_qel_mid", 9, "c"), row("k1_qel_mid", 3.5, "a"), row("K1_qel_mid", 1, "x"),
                            row("k2_vro_end", 6, "z"), row("k1_qel_mid", 5, "b")}));
    EXPECT_TRUE(store.dataReady());
    const auto lines = store.getSubtitlesForVideoID("k1_qel_mid");
    EXPECT_EQ(startsOf(lines), (std::vector<double>{3.5, 5, 9}));
    EXPECT_EQ(backend::VO::textOf(lines[0]->i18n_key), "a");
    EXPECT_EQ(startsOf(store.getSubtitlesForVideoID("K1_QEL_MID")), std::vector<double>{});
    EXPECT_EQ(startsOf(store.getSubtitlesForVideoID("K1_qel_mid")), std::vector<double>{1});
}

TEST(SubtitleManagerTest, ASecondDeliveryIsIgnoredAndDisposeStartsAFreshStore) {
    auto& store = SubtitleManager::instance();
    store.onDataReady(rows({row("intro", 1, "first")}));
    store.onDataReady(rows({row("intro", 2, "second")}));
    EXPECT_EQ(startsOf(store.getSubtitlesForVideoID("intro")), std::vector<double>{1});
    // From here instance() is asked anew, as the reference taken above belongs to the disposed
    // store.
    store.dispose();
    EXPECT_FALSE(SubtitleManager::instance().dataReady());
    EXPECT_TRUE(SubtitleManager::instance().getSubtitlesForVideoID("intro").empty());
    SubtitleManager::instance().onDataReady(rows({row("intro", 2, "second")}));
    EXPECT_EQ(startsOf(SubtitleManager::instance().getSubtitlesForVideoID("intro")), std::vector<double>{2});
}

TEST(SubtitleManagerTest, TheBuiltInTableIsNotWhatTheLookupReads) {
    const auto builtIn = SubtitleManager::builtInSubtitles();
    ASSERT_EQ(builtIn.size(), 32u);
    EXPECT_EQ(backend::VO::textOf(builtIn.front()->i18n_key), "subtitles_k1_qel_mid_1");
    EXPECT_EQ(backend::VO::textOf(builtIn.back()->i18n_key), "subtitles_k3_mep_end_9");
    // An empty delivery, so a line found now could come only from the built-in table.
    SubtitleManager::instance().onDataReady(rows({}));
    EXPECT_TRUE(SubtitleManager::instance().getSubtitlesForVideoID("k1_qel_mid").empty());
}

} // namespace
