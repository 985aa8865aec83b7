#pragma once

namespace gantry {

// Enters every class of the framework that XML names into the class tables. Harmless to repeat; the
// serializer and the facade's start run it.
void registerFrameworkTypes();

} // namespace gantry
