#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace enginetest {

// Each coordinate within `tol`, reported one by one.
inline void expectNear(engine::vec2 a, engine::vec2 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

inline void expectNear(engine::vec3 a, engine::vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace enginetest
