#pragma once

namespace backend::seams {

// The quest flow controller's dialogues, as islands and scenes drop them.
class IQuestProgress {
public:
    virtual ~IQuestProgress() = default;
    // The flow controller drops its pending quest dialogues.
    virtual void disposeDialogues() = 0;
};

} // namespace backend::seams
