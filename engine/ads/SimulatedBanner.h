#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/ads/SimulatedPrimaryAds.h"

namespace engine::ads {

// A simulated banner: loads as its settings say, shows itself once loaded (as real banners
// do) until hidden. A painter reads its state through SimulatedPrimaryAds::banners().
class SimulatedBanner final : public BannerView,
                              public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(std::weak_ptr<SimulatedPrimaryAds> sim, SimulatedPrimaryAds::BannerState state);

    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

    SimulatedPrimaryAds::BannerState state() const;
    bool isDestroyed() const;

private:
    void deliverLoad(const SimulatedPrimaryAds::Format& format);
    void setVisible(PrimaryOperation op, bool visible);

    std::weak_ptr<SimulatedPrimaryAds> sim_;
    mutable std::mutex mutex_;
    SimulatedPrimaryAds::BannerState state_;
    bool destroyed_ = false;
};

} // namespace engine::ads
