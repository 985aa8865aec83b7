#pragma once

#include <string>

namespace contentgen {

// The waits' and view moves' own tutorial "test_waits", one <tutorial> element of the definitions
// file (docs/tutorial-definitions.md, tests/tutorial/waits.script).
[[nodiscard]] std::string testWaitsTutorialXml();

} // namespace contentgen
