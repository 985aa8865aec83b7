#include "r51core/debug/Profiler.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "r51core/utils/sprintf.h"

namespace r51core::debug {

using utils::sprintf;

ProfileInfo& ProfileInfo::child(const std::string& childName) {
    auto it = childrenByName.find(childName);
    if (it != childrenByName.end()) {
        return *it->second;
    }
    children.push_back(std::make_unique<ProfileInfo>(childName, this));
    ProfileInfo* made = children.back().get();
    childrenByName.emplace(childName, made);
    return *made;
}

void ProfileInfo::wipe() {
    startTime = 0;
    totalTime = 0;
    activations = 0;
    maxTime = std::numeric_limits<std::int32_t>::min();
    minTime = std::numeric_limits<std::int32_t>::max();
    for (auto& c : children) {
        c->wipe();
    }
}

bool Profiler::enabled_ = false;
int Profiler::nameFieldWidth = 50;
int Profiler::indentAmount = 3;
bool Profiler::wantReport_ = false;
bool Profiler::wantWipe_ = false;
int Profiler::stackDepth_ = 0;
std::unique_ptr<ProfileInfo> Profiler::rootNode_;
ProfileInfo* Profiler::currentNode_ = nullptr;

namespace {
// Class statics are made when the program is loaded, so they join the reset list then. The
// profiler is a debugging tool of the process: a soft restart keeps what it measured.
[[maybe_unused]] const bool tracked = platform::ProcessReset::track(
    "r51core::debug::Profiler", [] { Profiler::reset(); }, platform::ProcessReset::Scope::Process);

std::int64_t clockMs() {
    return platform::MainLoop::instance().getTimer();
}
} // namespace

void Profiler::setEnabled(bool enabled) {
    if (enabled && !enabled_) {
        stackDepth_ = 0;
        currentNode_ = rootNode_.get();
    }
    enabled_ = enabled;
}

void Profiler::enter(const std::string& blockName) {
    if (!enabled_) {
        return;
    }
    if (currentNode_ == nullptr) {
        rootNode_ = std::make_unique<ProfileInfo>("Root", nullptr);
        currentNode_ = rootNode_.get();
    }
    if (stackDepth_ == 0) {
        if (wantWipe_) {
            doWipe();
        }
        if (wantReport_) {
            doReport();
        }
    }
    ++stackDepth_;
    currentNode_ = &currentNode_->child(blockName);
    currentNode_->startTime = clockMs();
}

void Profiler::exit(const std::string& blockName) {
    if (!enabled_) {
        return;
    }
    --stackDepth_;
    const std::string current = currentNode_ != nullptr ? currentNode_->name : "Root";
    if (currentNode_ == nullptr || blockName != current) {
        throw platform::Error("Mismatched Profiler.enter/Profiler.exit calls, got '" + current +
                              "' but was expecting '" + blockName + "'");
    }
    std::int64_t elapsed = clockMs() - currentNode_->startTime;
    ++currentNode_->activations;
    currentNode_->totalTime += elapsed;
    currentNode_->maxTime = std::max(currentNode_->maxTime, elapsed);
    currentNode_->minTime = std::min(currentNode_->minTime, elapsed);
    currentNode_ = currentNode_->parent;
}

void Profiler::report() {
    if (!enabled_) {
        return;
    }
    if (stackDepth_ > 0) {
        wantReport_ = true;
        return;
    }
    doReport();
}

void Profiler::wipe() {
    if (!enabled_) {
        return;
    }
    if (stackDepth_ > 0) {
        wantWipe_ = true;
        return;
    }
    doWipe();
}

void Profiler::ensureAtRoot() {
    if (stackDepth_ != 0) {
        throw platform::Error("Not at root!");
    }
}

void Profiler::doReport() {
    wantReport_ = false;
    platform::trace(sprintf("%-" + std::to_string(nameFieldWidth) + "s%-8s%-8s%-8s%-8s%-8s%-8s",
                            {"name", "Calls", "Total%", "NonSub%", "AvgMs", "MinMs", "MaxMs"}));
    // Before any block there is no tree: the header alone.
    if (rootNode_) {
        reportNode(*rootNode_, 0);
    }
}

void Profiler::reportNode(ProfileInfo& node, int level) {
    std::int64_t childSum = 0;
    for (const auto& c : node.children) {
        childSum += c->totalTime;
    }
    std::int64_t own = node.totalTime - childSum;
    if (node.name == "Root") {
        node.totalTime = childSum; // the root is never closed: it stands for its top-level blocks
    }
    if (level == 0) {
        platform::trace("+Root");
    } else {
        const double rootTotal = static_cast<double>(rootNode_->totalTime);
        const double totalPct = static_cast<double>(node.totalTime) / rootTotal * 100;
        const double ownPct = static_cast<double>(own) / rootTotal * 100;
        const double avg = static_cast<double>(node.totalTime) / static_cast<double>(node.activations);
        const int indent = level * indentAmount;
        std::string format = "%-" + std::to_string(indent) + "s%-" + std::to_string(nameFieldWidth - indent) +
                             "s%-8s%-8s%-8s%-8s%-8s%-8s";
        platform::trace(
            sprintf(format, {"", (node.children.empty() ? "-" : "+") + node.name,
                             static_cast<double>(node.activations), sprintf("%.2f", {totalPct}),
                             sprintf("%.2f", {ownPct}), sprintf("%.1f", {avg}),
                             static_cast<double>(node.minTime), static_cast<double>(node.maxTime)}));
    }
    std::vector<ProfileInfo*> order;
    order.reserve(node.children.size());
    for (auto& c : node.children) {
        order.push_back(c.get());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const ProfileInfo* a, const ProfileInfo* b) { return a->totalTime > b->totalTime; });
    for (ProfileInfo* c : order) {
        reportNode(*c, level + 1);
    }
}

void Profiler::doWipe() {
    wantWipe_ = false;
    if (rootNode_) {
        rootNode_->wipe();
    }
}

void Profiler::reset() {
    enabled_ = false;
    nameFieldWidth = 50;
    indentAmount = 3;
    wantReport_ = false;
    wantWipe_ = false;
    stackDepth_ = 0;
    rootNode_.reset();
    currentNode_ = nullptr;
}

} // namespace r51core::debug
