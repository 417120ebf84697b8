#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// Asks whether to leave the game when the back key is held: Yes quits, No closes the popup.
// Not while the privacy page or a mini-game carousel is open, nor a second time while open.
class ExitPopUp : public engine::Behaviour {
    ENGINE_COMPONENT(ExitPopUp, engine::Behaviour)

    engine::Ref<engine::SceneObject> ExitPopBg;
    engine::Ref<engine::SceneObject> blackTexture;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfButtonsToHide;
    engine::Ref<engine::SceneObject> pp_Page;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    std::string buttonClickSound;

    void onStart() override;
    void onUpdate() override;

    // --- button actions ---------------------------------------------------------------------
    void YesButton();
    void NoButton();

    static void contract(const ExitPopUp& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("ExitPopBg", &ExitPopUp::ExitPopBg);
        v("blackTexture", &ExitPopUp::blackTexture);
        v("arrayOfButtonsToHide", &ExitPopUp::arrayOfButtonsToHide);
        v("pp_Page", &ExitPopUp::pp_Page);
        v("buttonAudioSource", &ExitPopUp::buttonAudioSource);
        v("buttonClickSound", &ExitPopUp::buttonClickSound, engine::AssetKind::AudioClip);
    }

private:
    // Whether a mini-game carousel is open in this scene (a tappable booth is no carousel).
    bool miniGameCarouselOpen() const;
    void click();
    void setPopup(bool open);
};

} // namespace park
