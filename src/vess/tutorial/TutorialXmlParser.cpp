#include "vess/tutorial/TutorialXmlParser.h"

#include <utility>

#include "platform/amf/Value.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tutorial/datatypes/TutorialXMLTagsEnum.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial {

namespace {

using datatypes::StepsVO;
using datatypes::TutorialsVO;
using datatypes::TutorialXMLTagsEnum;

// An integer attribute by the runtime's number rule: blank is 0, words are NaN and so 0, and the
// value is cut to 32 bits ("2147483648" is -2147483648).
std::int32_t intAttribute(const platform::XmlNode& node, std::string_view name) {
    if (!node.hasAttribute(name)) {
        return 0;
    }
    return platform::amf::Value(node.attribute(name)).asInt(0);
}

// A child's stored text: its text when it holds only text; else the element written out whole, as
// the runtime's string form of structured content is, so an action can read it back as XML.
std::string storedText(const platform::XmlNode& child) {
    for (const auto& node : child.children()) {
        if (node.isElement()) {
            return platform::Xml::write(child);
        }
    }
    return child.text();
}

StepsVO parseStep(const platform::XmlNode& stepNode, std::int32_t index) {
    StepsVO step;
    step.step_no = index;
    step.label = stepNode.attribute("label");
    for (const auto* child : stepNode.elements()) {
        if (!TutorialXMLTagsEnum::isValidTag(child->name())) {
            throw platform::Error("Error->" + child->name() + " is not a valid action data type");
        }
        // A later child of the same tag wins.
        step.action_data[child->name()] = storedText(*child);
    }
    // The record's own fields are read from the action data, so the last child wins there too; a
    // step without them has the empty type and runs on every device.
    step.action_type = step.data(std::string(TutorialXMLTagsEnum::TYPE));
    step.device = step.data(std::string(TutorialXMLTagsEnum::DEVICE));
    return step;
}

} // namespace

void TutorialXmlParser::initialize(Callback onComplete) {
    onComplete_ = std::move(onComplete);
    descriptor_ = vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(
        std::string(TUTORIAL_PATH) + TUTORIAL_FILE);
    std::weak_ptr<TutorialXmlParser> weak = weak_from_this();
    r51core::assets::AssetsLoaderManager::instance().getSingleAsset(
        descriptor_,
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onLoaded();
            }
        },
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onLoadFailed();
            }
        });
}

void TutorialXmlParser::onLoaded() {
    const auto content = r51core::assets::AssetsLoaderManager::instance().getContent(descriptor_);
    if (content.kind != r51core::assets::AssetContent::Kind::Xml || !content.value) {
        onLoadFailed();
        return;
    }
    try {
        parse(*content.as<platform::XmlNode>());
    } catch (const platform::Error& e) {
        // A fault in the data: the tutorials read so far stay, and the manager is never told the
        // table is ready, so no tutorial starts on a half-read file's promise.
        lastError_ = e.message();
        platform::trace("TutorialXmlParser: " + lastError_);
        viz::VIZManager::instance().logError(1, &e, lastError_);
        return;
    }
    if (onComplete_) {
        auto done = onComplete_;
        done();
    }
}

void TutorialXmlParser::onLoadFailed() {
    lastError_ = LOAD_FAILURE_MESSAGE;
    platform::trace(std::string("TutorialXmlParser: ") + LOAD_FAILURE_MESSAGE);
    const platform::Error error(LOAD_FAILURE_MESSAGE);
    viz::VIZManager::instance().logError(1, &error, LOAD_FAILURE_MESSAGE);
}

void TutorialXmlParser::parse(const platform::XmlNode& root) {
    table_.clear();
    lastError_.clear();
    for (const auto* tutorialNode : root.elements()) {
        TutorialsVO tutorial;
        std::int32_t index = 0;
        for (const auto* stepNode : tutorialNode->elements()) {
            tutorial.steps.emplace(index, parseStep(*stepNode, index));
            ++index;
        }
        tutorial.key = tutorialNode->attribute("key");
        tutorial.status_to_be_saved = intAttribute(*tutorialNode, "saveState");
        tutorial.tutorialType = intAttribute(*tutorialNode, "tutorialType");
        tutorial.nextTutorialToStart = tutorialNode->attribute("nextTutorial");
        table_[tutorial.key] = std::move(tutorial);
    }
}

} // namespace vess::tutorial
