#pragma once

#include <string>

#include "engine/core/Component.h"

namespace park {

// The flying button that shows another app of ours: it flies right to right_X_Pos, waits
// timeDelay, jumps back to where it started and flies again, until pressed once; from then on
// ("GiveRate" 1, kept between runs) it never shows again.
class MoveLeft : public engine::Behaviour {
    ENGINE_COMPONENT(MoveLeft, engine::Behaviour)

    static constexpr const char* kDefaultOtherApp = "com.example.parkplay.friends";

    float right_X_Pos = 0.0f;
    float MovingSpeed = 300.0f;
    float timeDelay = 10.0f;
    std::string otherAppId = kDefaultOtherApp;
    std::string storeSite = "https://play.example.com";

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void RateBtnClicked();

    static void contract(const MoveLeft& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("right_X_Pos", &MoveLeft::right_X_Pos);
        v("MovingSpeed", &MoveLeft::MovingSpeed);
        v("timeDelay", &MoveLeft::timeDelay);
        v("otherAppId", &MoveLeft::otherAppId);
        v("storeSite", &MoveLeft::storeSite);
    }

private:
    float xStartPos = 0.0f;
    float tempTime = 0.0f;
};

} // namespace park
