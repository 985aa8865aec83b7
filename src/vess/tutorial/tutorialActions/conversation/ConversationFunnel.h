#pragma once

#include <string>

namespace vess::tutorial::tutorialActions::conversation {

// The new-user funnel lines of the conversation steps, by dialogue key. Each table belongs to a
// moment of one family of actions (its Part of the flow says which); a key outside the table sends
// nothing.
class ConversationFunnel {
public:
    enum class Table {
        A0, // the plain animated conversation, at its start
        A,  // the plain and inkling animated conversations, at their end
        B,  // the independent animated conversation, at its end
        C1, // the conversation popups, at their start
        C2, // the conversation popups, at their end
        D,  // the independent conversation popup, after its step has completed
        E,  // the social meter conversation, after its step has completed
    };

    // Sends the table's line for the key, if it has one; true when it did.
    static bool send(Table table, const std::string& dialogue);
};

} // namespace vess::tutorial::tutorialActions::conversation
