/*
 * Fills an existing panel with the score breakdown of the played scenes, one page for each
 * progress record that has a matching result. pagesOf() makes the pairs once in the constructor,
 * and fillPage() writes the selected pair into the panel's text fields by name. With more than one
 * page, a click on the panel calls nextPage(), which goes round through gotoPage() and updates the
 * heading and the two number tabs. The panel's child names are therefore the contract with the
 * art: a text field that is not found is passed over.
 */
#include "vess/HOG/ui/sceneComplete/ScoreBreakupDialog.h"

#include <algorithm>
#include <utility>

#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneResultVO.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::HOG::ui::sceneComplete {

namespace {

using vess::ui::DisplayUtils;

std::string generic(const std::string& key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getGenericText(key, variables);
}

platform::amf::Value vars(const std::string& name, const std::string& value) {
    auto v = platform::amf::Value::object();
    v.set(name, value);
    return v;
}

std::string grouped(std::int32_t n) {
    return DisplayUtils::getFormattedTextForNumbers(n, true);
}

// The shared pointer from the lookup ends with this statement, so the raw pointer stays valid only
// while the parent keeps the child.
platform::DisplayObjectContainer* childContainer(platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? dynamic_cast<platform::DisplayObjectContainer*>(parent->getChildByName(name).get())
                  : nullptr;
}

// Each entry is a prefix for both a field and a text key: "base" fills base_title with the text
// scene_complete_base_score_title. A new entry needs both to exist.
const char* const LINES[] = {"base", "chain", "time", "skill", "total"};

} // namespace

// The pages are paired before the container is checked, so numPages() is right even with no panel.
// The pages share ownership of their records, and the two lists themselves are not kept.
ScoreBreakupDialog::ScoreBreakupDialog(Results results,
                                       std::shared_ptr<platform::DisplayObjectContainer> container,
                                       Progress progress)
    : pages_(pagesOf(results, progress)), container_(std::move(container)) {
    if (!container_) {
        return;
    }
    auto* thumb = childContainer(container_.get(), "pagingThumb");
    // The tabs' authored positions are read before anything moves them, since gotoPage() places
    // the tabs from these stored values.
    if (auto* on = thumb ? thumb->getChildByName("OnNumTab").get() : nullptr) {
        onTabX_ = on->x();
    }
    if (auto* off = thumb ? thumb->getChildByName("OffNumTab").get() : nullptr) {
        offTabX_ = off->x();
    }
    // With no pages this writes nothing, and the branch for a single page below then sets just the
    // general heading.
    fillPage(0);
    if (numPages() > 1) {
        if (thumb) {
            thumb->setVisible(true);
        }
        setField("sceneTitle", generic("scene_complete_page_number", vars("numScene", "1")));
        gotoPage(0);
        tap_ = container_->addEventListener(platform::MouseEvent::CLICK,
                                            [this](platform::Event&) { nextPage(); });
    } else {
        if (thumb) {
            thumb->setVisible(false);
        }
        container_->setMouseEnabled(false);
        container_->setMouseChildren(false);
        setField("sceneTitle", generic("scene_complete_score_breakdown"));
    }
}

// Pages follow the order of the progress list, and a result is used once, so a scene played twice
// gets two separate pages. For progress A, B, A and results A1, A2, B1 the pages are A-A1, B-B1,
// A-A2. Null entries are skipped, and a result without a progress record gets no page.
std::vector<ScoreBreakupDialog::Page> ScoreBreakupDialog::pagesOf(const Results& results,
                                                                  const Progress& progress) {
    std::vector<Page> pages;
    std::vector<bool> taken(results.size(), false);
    for (const auto& record : progress) {
        if (!record) {
            continue;
        }
        // results.size() is never a valid index, so it serves as "not found".
        std::size_t found = results.size();
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (!taken[i] && results[i] && results[i]->sceneName == record->sceneName) {
                found = i;
                break;
            }
        }
        if (found == results.size()) {
            korvex::KorvexHub::log().warn("ScoreBreakupDialog", "no result for the progress of %s; no page",
                                          backend::VO::textOf(record->sceneName));
            continue;
        }
        taken[found] = true;
        pages.push_back({record, results[found]});
    }
    return pages;
}

// The time runs from the scene's start to the last entry of the found list, not to the largest
// one. A start of 100 and a last entry of 163 give 63, passed on as 63000.
std::string ScoreBreakupDialog::timeText(const backend::VO::SceneProgressVO& progress) {
    // An empty list is shown as zero time; back() on it would be undefined.
    if (progress.foundTimestampList.empty()) {
        return DisplayUtils::formatTimeNew(0, false, true);
    }
    // Both values become doubles before the subtraction, so a last entry earlier than the start
    // gives a negative number instead of wrapping, and max() turns that into 0.
    const double seconds = static_cast<double>(progress.foundTimestampList.back()) -
                           static_cast<double>(progress.sceneStartTime);
    return DisplayUtils::formatTimeNew(std::max(0.0, seconds) * 1000, false, true);
}

// Wraps round: with three pages, index 2 leads to (2 + 1) % 3 = 0. The check also keeps the
// remainder from dividing by zero when there are no pages.
void ScoreBreakupDialog::nextPage() {
    if (numPages() > 1) {
        gotoPage((current_ + 1) % numPages());
    }
}

// A page out of range changes nothing. Past this check there is at least one page, which the
// remainder further down relies on.
void ScoreBreakupDialog::gotoPage(int page) {
    if (page < 0 || page >= numPages() || !container_) {
        return;
    }
    const int previous = current_;
    current_ = page;
    fillPage(page);
    setField("sceneTitle", generic("scene_complete_page_number", vars("numScene", std::to_string(page + 1))));
    auto* thumb = childContainer(container_.get(), "pagingThumb");
    auto* on = childContainer(thumb, "OnNumTab");
    auto* off = childContainer(thumb, "OffNumTab");
    // The tabs trade places at every turn; the first page keeps them where they were authored.
    if (on && off && page != previous) {
        // Swaps the stored positions, so the tabs' places depend on the number of turns and not on
        // the page number: stored values 10 and 30 become 30 and 10, then 10 and 30 again at the
        // next turn.
        std::swap(onTabX_, offTabX_);
    }
    if (on) {
        on->setX(onTabX_);
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(on->getChildByName("numTxt"))) {
            tf->setText(std::to_string(page + 1));
        }
    }
    if (off) {
        off->setX(offTabX_);
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(off->getChildByName("numTxt"))) {
            // The other tab carries the number of the page a click would open: of three pages,
            // index 1 shows 3 and index 2 shows 1.
            tf->setText(std::to_string((page + 1) % numPages() + 1));
        }
    }
}

// Needs a container, because setField() uses it unchecked; the constructor and gotoPage() test it
// first. The pointers in a page are never null, as pagesOf() pairs only entries that exist.
void ScoreBreakupDialog::fillPage(int page) {
    if (page < 0 || page >= numPages()) {
        return;
    }
    const auto& progress = *pages_[static_cast<std::size_t>(page)].progress;
    const auto& result = *pages_[static_cast<std::size_t>(page)].result;
    for (const char* line : LINES) {
        setField(std::string(line) + "_title",
                 generic(std::string("scene_complete_") + line + "_score_title"));
    }
    setField("base_score", grouped(result.baseScore));
    setField("chain_score", grouped(result.chainBonus));
    setField("time_score", grouped(result.timeBonus));
    // The skill row takes its number from hintBonus, in line with its description, which speaks of
    // hints used.
    setField("skill_score", grouped(result.hintBonus));
    // The total is the result's own score, not a sum of the four rows above.
    setField("total_score", grouped(result.score));
    // The number of objects is the length of the found list, one timestamp for each entry.
    setField("base_desc", generic("scene_complete_base_score_desc",
                                  vars("numObj", std::to_string(progress.foundTimestampList.size()))));
    // A negative combo record is shown as 0.
    setField("chain_desc", generic("scene_complete_chain_score_desc",
                                   vars("numCombo", std::to_string(std::max(0, progress.recordNumCombo)))));
    setField("time_desc", generic("scene_complete_time_score_desc", vars("time", timeText(progress))));
    const auto hints = vars("numHints", std::to_string(progress.numHintsUsed));
    setField("skill_desc", progress.numHintsUsed == 0
                               ? generic("scene_complete_skill_score_desc_no_hint", hints)
                               : generic("scene_complete_skill_score_desc", hints));
    setField("total_desc", generic("scene_complete_total_score_desc"));
}

void ScoreBreakupDialog::setField(const std::string& name, const std::string& text) {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(container_->getChildByName(name));
    if (!tf) {
        return;
    }
    tf->setText(text);
    // Fitting comes after the text is set, because it has to work on the new text; the field's own
    // width is the limit.
    vess::ui::GameText::shrinkTextSizeToWidth(*tf, tf->width());
}

} // namespace vess::HOG::ui::sceneComplete
