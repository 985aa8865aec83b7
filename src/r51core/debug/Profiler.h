#pragma once

#include <memory>
#include <string>

#include "r51core/debug/ProfileInfo.h"

namespace r51core::debug {

// Measures named blocks of work in a tree: a block entered while another is open is its child.
// Off unless `enabled` is set, and then every call costs one test. Reports go to the debug output
// as a table (Calls, Total%, NonSub%, AvgMs, MinMs, MaxMs). Reports and wipes asked for inside a
// block wait for the next top-level `enter`.
class Profiler {
public:
    [[nodiscard]] static bool enabled() { return enabled_; }
    // Turning the profiler on starts from a clean depth at the root, so that blocks left open
    // while it was off cannot mismatch later exits.
    static void setEnabled(bool enabled);
    static int nameFieldWidth;
    static int indentAmount;

    static void enter(const std::string& blockName);
    // Throws when `blockName` is not the innermost open block.
    static void exit(const std::string& blockName);
    static void report();
    static void wipe();
    // Throws "Not at root!" when a block is open.
    static void ensureAtRoot();

    // Back to the state at the start of the process.
    static void reset();

private:
    static void doReport();
    static void doWipe();
    static void reportNode(ProfileInfo& node, int level);

    static bool enabled_;
    static bool wantReport_;
    static bool wantWipe_;
    static int stackDepth_;
    static std::unique_ptr<ProfileInfo> rootNode_;
    static ProfileInfo* currentNode_;
};

} // namespace r51core::debug
