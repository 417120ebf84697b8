/*
 * Game requests are noted in a call list first and answered or carried out second, so a refused
 * link appears there too. The answers come from settings held in the object (offline flag,
 * identifier, link opener), and a quit request merely raises a flag for its reader to act on.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kAllowedSchemes = {"https", "http", "market"};

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a signed char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool acceptableUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string scheme = lower(url.substr(0, colon));
    if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end())
        return false;
    // Spaces and control characters would let a link carry more than one argument to the
    // program that opens it.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, pass the
        // test for <= 0x20 and get links with UTF-8 text refused.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

} // namespace

Device::Device(World& world) : WorldModule(world) {
}

void Device::record(Kind kind, std::string argument) {
    calls_.push_back(Call{kind, std::move(argument), world().clock().frame});
}

void Device::vibrate() {
    record(Kind::Vibrate, "");
}

bool Device::openUrl(std::string_view url) {
    record(Kind::OpenUrl, std::string(url));
    if (!acceptableUrl(url)) {
        log::error("link {:?} refused: only web and store links are opened", url);
        return false;
    }
    log::info("opening link \"{}\"", url);
    // With no opener set an accepted link still returns true: the result tells acceptance, not
    // that something was opened.
    if (urlOpener_) urlOpener_(std::string(url));
    return true;
}

bool Device::isNetworkReachable() {
    record(Kind::NetworkCheck, offline_ ? "offline" : "reachable");
    return !offline_;
}

std::string Device::appIdentifier() {
    record(Kind::AppIdentifier, appIdentifier_);
    return appIdentifier_;
}

void Device::requestQuit() {
    record(Kind::Quit, "");
    quitRequested_ = true;
}

int Device::count(Kind kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind; }));
}

const char* Device::kindName(Kind kind) {
    switch (kind) {
    case Kind::Vibrate:
        return "vibrate";
    case Kind::OpenUrl:
        return "openUrl";
    case Kind::NetworkCheck:
        return "networkCheck";
    case Kind::AppIdentifier:
        return "appIdentifier";
    case Kind::Quit:
        return "quit";
    }
    return "?";
}

} // namespace engine
