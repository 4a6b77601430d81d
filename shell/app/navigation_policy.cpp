/*
 * Loads an address whose origin equals the page's origin; for any other address the link opener
 * decides between refusing it and handing it to the system.
 */
#include "app/navigation_policy.hpp"

#include "bridge/dispatcher.hpp"
#include "services/link_opener.hpp"

namespace tomewright::app {

NavigationVerdict judge_navigation(std::string_view address, std::string_view page_origin) {
    const std::string origin = bridge::origin_of(address);
    // An address with no origin never counts as the app's own, even when the page origin is also
    // empty.
    if (!origin.empty() && origin == bridge::origin_of(page_origin)) {
        return NavigationVerdict::load;
    }
    return services::refuse_address(address) ? NavigationVerdict::refuse : NavigationVerdict::hand_to_system;
}

}  // namespace tomewright::app
