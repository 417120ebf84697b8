#pragma once

#include <string>
#include <string_view>

namespace park {

// The web store's page of an app: "<site>/store/apps/details?id=<app id>".
inline std::string storePage(std::string_view site, std::string_view appId) {
    std::string url(site);
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    url += "/store/apps/details?id=";
    url += appId;
    return url;
}

} // namespace park
