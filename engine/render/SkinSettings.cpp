/*
 * Checks and reads the two-element arrays that bone weights and grid sizes are stored as.
 */
#include "engine/render/SkinSettings.h"

#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

bool isWhole(const Json& j) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Goes by value, not by how the number is written: 3.0 is whole, 3.5 is not. The range limit
    // keeps the later cast to int valid.
    return d == std::floor(d) && std::abs(d) <= std::numeric_limits<int>::max();
}

} // namespace

bool readPair(const Json& j, ReadContext& ctx, bool secondWhole, const char* shape, int& first,
              double& second) {
    if (!j.is_array() || j.size() != 2 || !isWhole(j[0]) || !j[1].is_number() ||
        (secondWhole && !isWhole(j[1])))
        return ctx.reject(fmt::format("expected {}, found {}", shape, j.dump()));
    // Reached only after every check, so a rejected pair leaves both outputs untouched.
    first = static_cast<int>(j[0].get<double>());
    second = j[1].get<double>();
    return true;
}

} // namespace engine::detail
