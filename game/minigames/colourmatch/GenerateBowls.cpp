/*
 * Deals a new set of bowls: startCycle hides the first four children of a belt and shows one of
 * them at random. Belts draw separately, so two may show the same colour.
 */
#include "game/minigames/colourmatch/GenerateBowls.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneContract.h"

namespace park {

void GenerateBowls::startCycle() {
    for (const auto* belt : {&belt1, &belt3, &belt4, &belt5}) {
        // Drawn before the unset check, so a missing belt still uses up one draw.
        const int picked = engine::Random::range(0, kColours); // 0..3
        engine::SceneObject* b = belt->get();
        if (!b) continue;
        const int n = std::min(b->transform().childCount(), kColours);
        for (int i = 0; i < n; ++i)
            b->transform().child(i)->object().setActive(false);
        // On a belt with only three bowls a pick of 3 falls past the end, and that belt stays
        // empty for the pass.
        if (picked < n) b->transform().child(picked)->object().setActive(true);
    }
}

void GenerateBowls::contract(const GenerateBowls& self, engine::SceneContract& need) {
    need.single<GenerateBowls>();
    need.component<engine::Animator>("the animator that carries the bowls");
    for (const auto& [belt, setting] : {std::pair{&self.belt1, "belt1"},
                                        {&self.belt3, "belt3"},
                                        {&self.belt4, "belt4"},
                                        {&self.belt5, "belt5"}})
        if (const engine::SceneObject* b = need.set(*belt, setting))
            need.children(*b, kColours, "a bowl of each colour");
}

} // namespace park
