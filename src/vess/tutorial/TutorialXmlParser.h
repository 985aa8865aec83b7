#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/tutorial/datatypes/TutorialsVO.h"

namespace platform {
class XmlNode;
}

namespace vess::tutorial {

// Loads the tutorial definitions once and keeps them as a table by key. Element names of the
// tutorials and steps are free; only the action-data tags are checked, and the first one that is
// not valid stops the parse (the tutorials before it stay) without the completion call.
class TutorialXmlParser : public std::enable_shared_from_this<TutorialXmlParser> {
public:
    using Callback = std::function<void()>;
    using TutorialTable = std::map<std::string, datatypes::TutorialsVO>;

    static constexpr const char* TUTORIAL_PATH = "$CATALOG$/xml/tutorial/";
    static constexpr const char* TUTORIAL_FILE = "tutorial_v2.xml";
    static constexpr const char* LOAD_FAILURE_MESSAGE = "unable to load tutorial.xml";

    // Starts the load; `onComplete` runs once the file is parsed. A file that cannot be loaded is
    // logged and nothing more happens: no retry, no callback, an empty table.
    void initialize(Callback onComplete);

    [[nodiscard]] const TutorialTable& getTutorialData() const { return table_; }

    // Replaces the table with the document's tutorials. Throws `platform::Error` ("Error->TAG is not
    // a valid action data type") at the first step child whose tag is not valid.
    void parse(const platform::XmlNode& root);

    // The reason the last load or parse failed, empty when none did (for the console and logs).
    [[nodiscard]] const std::string& lastError() const { return lastError_; }

private:
    void onLoaded();
    void onLoadFailed();

    Callback onComplete_;
    r51core::assets::AssetDescriptorPtr descriptor_;
    TutorialTable table_;
    std::string lastError_;
};

} // namespace vess::tutorial
