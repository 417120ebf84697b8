/*
 * On creation the objects are shuffled in place and then matched with the points by index: toys[i]
 * goes to (positionX[i], positionY[i], 0).
 */
#include "game/minigames/matchcard/RandomizePosition.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneContract.h"

namespace park {

void RandomizePosition::onCreate() {
    deal();
}

void RandomizePosition::deal() {
    const int n = static_cast<int>(toys.size());
    for (int i = 0; i < n; ++i) {
        // Drawing from i onwards keeps settled entries fixed and lets an entry stay put; three
        // objects have 3 * 2 * 1 = 6 equally likely outcomes.
        const int j = engine::Random::range(i, n); // i to n-1
        std::swap(toys[static_cast<std::size_t>(i)], toys[static_cast<std::size_t>(j)]);
    }
    // The shorter list sets the limit, so neither is read past its end.
    const std::size_t points = std::min(positionX.size(), positionY.size());
    if (points < toys.size())
        engine::log::error("{} points for {} objects to deal: the rest stay where they are", points,
                           toys.size());
    for (std::size_t i = 0; i < std::min(points, toys.size()); ++i)
        if (engine::SceneObject* toy = toys[i].get())
            toy->transform().setPosition({positionX[i], positionY[i], 0.0f});
}

void RandomizePosition::contract(const RandomizePosition& self, engine::SceneContract& need) {
    for (const auto& toy : self.toys)
        need.set(toy, "toys");
    need.require(self.positionX.size() == self.toys.size() &&
                     self.positionY.size() == self.toys.size(),
                 "one point (\"positionX\", \"positionY\") per entry of \"toys\"");
}

} // namespace park
