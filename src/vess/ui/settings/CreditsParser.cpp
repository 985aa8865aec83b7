/*
 * Loads the credits document and turns it into one table of lines per category, plus a list of
 * keys that keeps the file's order. A request ends in onLoaded() or onFailed(); content of the
 * wrong kind takes the failure path too. The tables are filled before the completion callback
 * runs, so the callback can read them at once.
 */
#include "vess/ui/settings/CreditsParser.h"

#include <utility>

#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui::settings {

namespace {

// The element's string value: every text below it, in document order.
void appendStringValue(const platform::XmlNode& node, std::string& out) {
    // Recursion keeps nested text in place: "Music ", a child element holding "and", then " sound"
    // gives "Music and sound". Comments add nothing.
    for (const auto& child : node.children()) {
        switch (child.kind()) {
        case platform::XmlNode::Kind::Text:
        case platform::XmlNode::Kind::CData:
            out += child.value();
            break;
        case platform::XmlNode::Kind::Element:
            appendStringValue(child, out);
            break;
        case platform::XmlNode::Kind::Comment:
            break;
        }
    }
}

} // namespace

CreditsParser::CreditsParser(Callback onComplete) : onComplete_(std::move(onComplete)) {}

void CreditsParser::initialize(Callback onComplete, std::function<void(const std::string&)> onFailed) {
    // A null completion callback keeps the one from the constructor, whereas the failure callback
    // is replaced on every call, even by null.
    if (onComplete) {
        onComplete_ = std::move(onComplete);
    }
    onFailed_ = std::move(onFailed);
    descriptor_ = datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(CREDITS_PATH);
    // The weak pointer is only usable if a shared_ptr owns the parser; otherwise neither loader
    // callback would reach it.
    std::weak_ptr<CreditsParser> weak = weak_from_this();
    r51core::assets::AssetsLoaderManager::instance().getSingleAsset(
        descriptor_,
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onLoaded();
            }
        },
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onFailed();
            }
        });
}

void CreditsParser::onLoaded() {
    const auto content = r51core::assets::AssetsLoaderManager::instance().getContent(descriptor_);
    if (content.kind != r51core::assets::AssetContent::Kind::Xml || !content.value) {
        onFailed();
        return;
    }
    parseDocument(*content.as<platform::XmlNode>());
    if (onComplete_) {
        onComplete_();
    }
}

void CreditsParser::onFailed() {
    if (onFailed_) {
        onFailed_(LOAD_FAILURE_MESSAGE);
    } else {
        platform::trace(std::string("CreditsParser: ") + LOAD_FAILURE_MESSAGE);
    }
}

void CreditsParser::parseDocument(const platform::XmlNode& root) {
    data_.clear();
    sortList_.clear();
    for (const auto& category : root.children()) {
        if (!category.isElement()) {
            continue;
        }
        // Without a key the category has no title to look up and no place in the tables.
        if (!category.hasAttribute("key")) {
            platform::trace("CreditsParser: a category without a key is left out");
            continue;
        }
        const std::string key = category.attribute("key");
        CreditsCategory table;
        // Group borders are not kept: two groups of 2 and 3 entries give one table of 5 lines. An
        // entry without text still counts, as an empty line.
        for (const auto& group : category.children()) {
            if (!group.isElement()) {
                continue;
            }
            for (const auto& entry : group.children()) {
                if (!entry.isElement()) {
                    continue;
                }
                std::string line;
                appendStringValue(entry, line);
                table.entries.push_back(std::move(line));
            }
        }
        // Both containers are filled together, so each listed key can be found in data_. For a
        // repeated key the later table replaces the earlier one.
        sortList_.push_back(key);
        data_[key] = std::move(table);
    }
}

} // namespace vess::ui::settings
