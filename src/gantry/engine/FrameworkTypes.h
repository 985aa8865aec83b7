#pragma once

namespace gantry {

// Enters every class the framework and the game's state-machine descriptions make by name into
// the class tables. Harmless to repeat; the serializer and the facade's start run it.
void registerFrameworkTypes();

} // namespace gantry
