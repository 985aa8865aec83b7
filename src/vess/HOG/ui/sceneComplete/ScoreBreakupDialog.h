#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
}
namespace backend::VO {
class SceneProgressVO;
class SceneResultVO;
} // namespace backend::VO

namespace vess::HOG::ui::sceneComplete {

// The paged score breakdown over an authored container of the result view: one page for each
// module that has both a progress record and a result, a tap turning to the next page. A page
// pairs its progress record with the result of the same `sceneName`: a module without a find
// sends no progress record, so pairing by position would show another module's result.
//
// Holds the container; the container must outlive the dialog (the result view owns both).
class ScoreBreakupDialog {
public:
    using Results = std::vector<std::shared_ptr<backend::VO::SceneResultVO>>;
    using Progress = std::vector<std::shared_ptr<backend::VO::SceneProgressVO>>;

    struct Page {
        std::shared_ptr<backend::VO::SceneProgressVO> progress;
        std::shared_ptr<backend::VO::SceneResultVO> result;
    };

    ScoreBreakupDialog(Results results, std::shared_ptr<platform::DisplayObjectContainer> container,
                       Progress progress);
    ScoreBreakupDialog(const ScoreBreakupDialog&) = delete;
    ScoreBreakupDialog& operator=(const ScoreBreakupDialog&) = delete;

    // Each progress record in order, with the first result of its name not yet taken; a record
    // without a result has no page (logged).
    [[nodiscard]] static std::vector<Page> pagesOf(const Results& results, const Progress& progress);
    // The time of the last find after the module's start as "mm:ss" or "hh:mm:ss"; "00:00" without
    // finds.
    [[nodiscard]] static std::string timeText(const backend::VO::SceneProgressVO& progress);

    [[nodiscard]] int numPages() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] int currentPage() const { return current_; }
    // The tap's turn: to the next page, from the last back to the first.
    void nextPage();
    void gotoPage(int page);

private:
    void fillPage(int page);
    void setField(const std::string& name, const std::string& text);

    std::vector<Page> pages_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    int current_ = 0;
    // The tabs' two horizontal places, which they swap at every turn.
    double onTabX_ = 0;
    double offTabX_ = 0;
    platform::ScopedListener tap_;
};

} // namespace vess::HOG::ui::sceneComplete
