#pragma once
// The new-user flow's second part and the feature tutorials of the generated world
// (NewUserFlowContent.cpp; docs/tutorial-definitions.md lists their steps).

#include <optional>
#include <string>

namespace contentgen {

// The steps of "nuf_part_2", each a <step> element.
[[nodiscard]] std::string nufPartTwoStepsXml();
// The steps of a feature tutorial of that key; none for a key whose feature plays no steps yet.
[[nodiscard]] std::optional<std::string> featureTutorialStepsXml(const std::string& key);

} // namespace contentgen
