#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// The main menu. It starts the menu's animations, brings up the banner, takes the acceptance of
// the privacy notice, and its Play sends the player through the loading screen into the park
// without a full-screen ad on the way: adschecking stays set until a scene's touch dispatcher
// starts.
class Navigate : public engine::Behaviour {
    ENGINE_COMPONENT(Navigate, engine::Behaviour)

    static constexpr const char* kDefaultPrivacyPage = "https://example.com/parkplay/privacy";
    static constexpr const char* kDefaultStoreSite = "https://play.example.com";

    // --- settings ---------------------------------------------------------------------------
    engine::Ref<engine::SceneObject> privacyPolicy;             // the privacy notice panel
    engine::Ref<engine::SceneObject> Partciles;                 // shown by the menu animation
    std::vector<engine::Ref<engine::SceneObject>> animatorobjs; // their animators switched on
    bool canAnimate = false;                                    // animate on later starts too
    std::string privacyPageUrl = kDefaultPrivacyPage;
    std::string storeSite = kDefaultStoreSite; // this app's page is under it, by app id

    // The first menu start of the run has yet to come.
    static inline bool isfirsttime = true;
    // The next loading screen shows no full-screen ad.
    static inline bool adschecking = false;

    void onStart() override;

    // --- button actions ---------------------------------------------------------------------
    void Play();
    void Yes();
    void Privay() {}
    void url();
    void rateus();

    void showBanner();

    static void resetStatics();
    static void contract(const Navigate& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("privacyPolicy", &Navigate::privacyPolicy);
        v("Partciles", &Navigate::Partciles);
        v("animatorobjs", &Navigate::animatorobjs);
        v("canAnimate", &Navigate::canAnimate);
        v("privacyPageUrl", &Navigate::privacyPageUrl);
        v("storeSite", &Navigate::storeSite);
    }

private:
    void menuAnimation();
    void next();
    void hidePrivacyPanel();
};

} // namespace park
