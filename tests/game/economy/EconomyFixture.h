#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdServices.h"
#include "engine/ads/SimulatedPrimaryAds.h"
#include "engine/ads/SimulatedSecondaryAds.h"
#include "engine/analytics/Analytics.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/economy/CoinSystem.h"
#include "game/economy/RewardedVideoScript.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// The wallet and its popups: the game's types in a world whose preferences live in the test world's
// data folder, and the scene's sound manager. Helpers build the coin corner of a scene as the
// scenes have it; analytics go to memory. One at a time: tables of cases make one per case.
struct Economy : GameWorld, SoundsKit {
    Device& device = tw->module<Device>();
    analytics::MemoryAnalytics& analytics = tw->module<analytics::Analytics>().useMemory();

    park::CoinSystem* wallet = nullptr;
    ui::Text* coinsText = nullptr;
    ui::Text* label = nullptr;

    // The coin popups as a scene has them.
    struct Popups {
        park::RewardedVideoScript* script = nullptr;
        SceneObject* videoButton = nullptr;
        SceneObject* offer = nullptr;
        SceneObject* noInternet = nullptr;
        SceneObject* notAvailable = nullptr;
        SceneObject* notEnough = nullptr;
        SceneObject* confirmation = nullptr;
        SceneObject* hint = nullptr;
        ui::Button* confirm = nullptr;
        ParticleSystem* stars = nullptr;
        park::MiniGameSelection* carousel = nullptr;
    };
    Popups popups;

    Economy() : SoundsKit(tw) {}

    // Asked for each time: a test may move the world to another data folder.
    Preferences& prefs() { return tw->module<Storage>().preferences(); }

    // "Coins Panel" with its balance text and its floating label (hidden until it floats), under
    // `parent`; started.
    park::CoinSystem& addWallet(Transform* parent = nullptr) {
        SceneObject& panel = tw.object("Coins Panel", parent);
        coinsText = &tw.object("Coins Text", &panel.transform()).addComponent<ui::Text>();
        SceneObject& floating = tw.object("Coins Label", &panel.transform());
        floating.transform().setLocalPosition({35.0f, 7.0f, 0.0f});
        label = &floating.addComponent<ui::Text>();
        floating.setActive(false);
        wallet = &inactive<park::CoinSystem>(panel, [&](park::CoinSystem& c) {
            c.coinsText = coinsText;
            c.custumAnimationText = label;
        });
        tw.frame();
        return *wallet;
    }

    // "Coin Popups" with every popup hidden but the video button, the stars and the carousel.
    Popups& addPopups(Transform* parent = nullptr) {
        SceneObject& root = tw.object("Coin Popups", parent);
        auto child = [&](const char* name, bool active) -> SceneObject& {
            SceneObject& o = tw.object(name, &root.transform());
            o.setActive(active);
            return o;
        };
        Popups& p = popups;
        p.videoButton = &child("Video Button", true);
        p.videoButton->transform().setPosition({3.0f, 4.0f, -2.0f});
        p.offer = &child("Video Offer", false);
        p.noInternet = &child("No Internet", false);
        p.notAvailable = &child("Video Not Available", false);
        p.notEnough = &child("Not Enough Coins", false);
        p.confirmation = &child("Purchase Confirmation", false);
        p.hint = &child("Hint", false);
        p.confirm = &tw.object("Yes", &p.confirmation->transform()).addComponent<ui::Button>();
        SceneObject& stars = child("Stars", true);
        p.stars = &stars.addComponent<ParticleSystem>();
        p.stars->playOnAwake = false;
        p.carousel = &child("Mini Games", false).addComponent<park::MiniGameSelection>();
        p.script = &inactive<park::RewardedVideoScript>(root, [&](park::RewardedVideoScript& s) {
            s.videoAdButton = p.videoButton;
            s.videoAdPopUp = p.offer;
            s.NoInternetPopUp = p.noInternet;
            s.RewardedVideoNotAvailablePopUp = p.notAvailable;
            s.notEnoughCoinsPopup = p.notEnough;
            s.purchaseConfirmationPopup = p.confirmation;
            s.hintPopup = p.hint;
            s.purchaseCoinButton = p.confirm;
            s.starParticlesUnlocking = p.stars;
            s.gameSelection = p.carousel;
        });
        tw.frame();
        return p;
    }

    // Which of the popups (by their object names) and the video button are shown.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (SceneObject* o :
             {popups.videoButton, popups.offer, popups.noInternet, popups.notAvailable,
              popups.notEnough, popups.confirmation, popups.hint})
            if (o->activeSelf()) out.push_back(o->name());
        return out;
    }

    // --- the simulated ads world ------------------------------------------------------------
    ads::AdServices& adServices() { return tw->module<ads::AdServices>(); }
    ads::SimulatedPrimaryAds& primary() { return *adServices().simulatedPrimary(); }
    ads::SimulatedSecondaryAds& secondary() { return *adServices().simulatedSecondary(); }

    // The ads facade, started, its first ads loaded; full-screen ads close in the frame after
    // they are shown, a rewarded one earning first.
    park::MobAdsNetwork& addFacade() {
        adServices().overlay().setSettings({0.0f, 0.0f});
        auto& ads = tw.object("Ads").addComponent<park::MobAdsNetwork>();
        tw.frames(5);
        EXPECT_TRUE(ads.initialized);
        return ads;
    }

    // The analytics events as "name parameter=value".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events())
            for (const auto& [key, value] : e.parameters)
                out.push_back(e.name + " " + key + "=" + value);
        return out;
    }
};

struct EconomyTest : ::testing::Test, Economy {};

} // namespace parktest
