#pragma once

#include <string_view>

namespace tomewright::app {

enum class NavigationVerdict {
    load,            // one of the app's own pages
    hand_to_system,  // an outside address the link opener accepts
    refuse,          // anything else: file:, data:, javascript:, unknown schemes
};

// What the window does with an address it is asked to load. The window shows
// only the app's own pages: a dropped file, a plain link in service markup or
// a redirect must never replace the app, since nothing but a restart would
// bring it back.
NavigationVerdict judge_navigation(std::string_view address, std::string_view page_origin);

}  // namespace tomewright::app
