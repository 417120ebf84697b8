#pragma once

#include <memory>

// A plain virtual interface whose implementation lives in another translation unit, so that the
// loop over it makes real indirect calls (the compiler cannot see through them).
struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void onUpdate() = 0;
};

std::unique_ptr<PlainUpdatable> makePlainUpdatable();
