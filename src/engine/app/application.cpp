/*
 * Passes web addresses to the browser callback; the prefix must be in lower case.
 */
#include "engine/app/application.h"

#include "engine/base/log.h"

void Application::OpenUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        LogWarning("\"{}\" is not a web address", url);
    else if (browser)
        browser(url);
}
