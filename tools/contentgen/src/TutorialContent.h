#pragma once

#include <string>

namespace contentgen {

// The tutorial definitions of the generated world, the file the catalogue serves as
// "xml/tutorial/tutorial_v2.xml" (its format: docs/tutorial-definitions.md).
[[nodiscard]] std::string tutorialDefinitionsXml();
// The conversations' test tutorial "test_dialogues", one <tutorial> element (TutorialDialoguesContent.cpp).
[[nodiscard]] std::string tutorialDialoguesDefinitionXml();

} // namespace contentgen
