#pragma once

#include <string_view>

namespace engine {

// Whether arrays and objects in a JSON text nest deeper than `limit`, found without parsing it
// (brackets inside strings do not count). Text that is not JSON is left to the parser.
bool jsonNestedDeeperThan(std::string_view text, int limit);

} // namespace engine
