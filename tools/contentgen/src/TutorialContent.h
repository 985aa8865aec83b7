#pragma once

#include <string>

namespace contentgen {

// The tutorial definitions of the generated world, the file the catalogue serves as
// "xml/tutorial/tutorial_v2.xml" (its format: docs/tutorial-definitions.md).
[[nodiscard]] std::string tutorialDefinitionsXml();

} // namespace contentgen
