/*
 * Returns a fixed text; the unqualified string relies on the file-wide using directive.
 */
#include <string>

using namespace std;

namespace game::a {
string usingDirective() { return "three"; }
} // namespace game::a
