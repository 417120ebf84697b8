#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "game/audio/Soundsss.h"
#include "game/minigames/hammerhit/BarCheck.h"
#include "game/minigames/hammerhit/HammerHit.h"
#include "game/minigames/hammerhit/Trigger.h"
#include "tests/game/minigames/MinigamesFixture.h"

namespace parktest {

// The hammer-hit stall as the scene has it: the spawner "Holes" with the face ("happy": its
// hammer and hit effect) and the bomb ("Bomb": its hammer, a spare child and its explosion),
// the score bar "barbg" with its tiled fill and `BarCheck`, the win's confetti, the hidden end
// buttons and the back button. Started by one frame.
struct HammerHitTest : MinigamesTest {
    SceneObject* spawnerObject = nullptr;
    park::HammerHit* spawner = nullptr;
    SceneObject* face = nullptr;
    SceneObject* bomb = nullptr;
    park::Trigger* faceTrigger = nullptr;
    park::Trigger* bombTrigger = nullptr;
    SceneObject* faceHammer = nullptr;
    SceneObject* effect = nullptr;
    SceneObject* bombHammer = nullptr;
    SceneObject* explosion = nullptr;
    SpriteRenderer* fill = nullptr;
    park::BarCheck* bar = nullptr;
    ParticleSystem* confetti = nullptr;
    SceneObject* restart = nullptr;
    SceneObject* forward = nullptr;
    SceneObject* back = nullptr;

    HammerHitTest() {
        sprite("face_happy", 100, 100);
        sprite("face_sad", 100, 100);
        sprite("bomb", 100, 100);
        sprite("fill", 20, 20);
        auto& named = sounds->object().addComponent<park::Soundsss>();
        named.sound2 = "click";
        park::Soundsss::instance = &named;

        restart = &hidden("restart");
        forward = &hidden("forward");
        back = &tw.object("Back");
        SceneObject& ps = hidden("Confetti");
        confetti = &ps.addComponent<ParticleSystem>();
        confetti->playOnAwake = false;

        spawnerObject = &tw.object("Holes");
        face = &target(park::Trigger::kFace, "face_happy");
        faceHammer = &hidden("Hammer", face);
        effect = &hidden("Hit Effect", face);
        bomb = &target(park::Trigger::kBomb, "bomb");
        bombHammer = &hidden("Hammer", bomb);
        tw.object("Spark", &bomb->transform());
        explosion = &hidden("Explosion", bomb);
        faceTrigger = face->getComponent<park::Trigger>();
        bombTrigger = bomb->getComponent<park::Trigger>();
        spawner = &spawnerObject->addComponent<park::HammerHit>();

        SceneObject& barbg = tw.object(park::BarCheck::kBar);
        fill = &tw.object("Fill", &barbg.transform()).addComponent<SpriteRenderer>();
        fill->setSpriteByName("fill");
        fill->drawMode = SpriteRenderer::DrawMode::Tiled;
        bar = &barbg.addComponent<park::BarCheck>();
        bar->PS = confetti;
        bar->restart = restart;
        bar->forward = forward;
        bar->backBtn = back;
        tw.frame();
    }

    SceneObject& hidden(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = tw.object(name, parent ? &parent->transform() : nullptr);
        o.setActive(false);
        return o;
    }

    SceneObject& target(const std::string& name, const std::string& picture) {
        SceneObject& o = tw.object(name, &spawnerObject->transform());
        o.addComponent<SpriteRenderer>().setSpriteByName(picture);
        o.addComponent<CircleCollider>().setRadius(0.5f);
        auto& t = o.addComponent<park::Trigger>();
        t.sad = "face_sad";
        t.restart = restart;
        t.forward = forward;
        t.backBtn = back;
        return o;
    }

    const std::string& picture(const SceneObject& o) const {
        return o.getComponent<SpriteRenderer>()->spriteName();
    }
    bool ended() const {
        return park::HammerHit::i == 1 && restart->activeSelf() && forward->activeSelf() &&
               !back->activeSelf();
    }
    bool offered() const { return restart->activeSelf() || forward->activeSelf(); }

    // A bonk on the face wherever it is, then the rest of the cycle, so the next appearance
    // may be bonked again.
    void bonkAndWaitACycle() {
        faceTrigger->onPress();
        tw.seconds(park::HammerHit::kCycleSeconds);
    }
};

} // namespace parktest
