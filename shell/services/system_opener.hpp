#pragma once

#include <string>
#include <string_view>

#include "result/result.hpp"

namespace tomewright::services {

// What each platform provides to hand things to the desktop: the user's
// default handler for an address, and the file manager for a folder.
class SystemOpener {
public:
    virtual ~SystemOpener() = default;
    // address has already been checked by the caller (scheme, characters).
    virtual Result<bool, std::string> open_address(const std::string& address) = 0;
    // Shows the item in the file manager; path is absolute and exists.
    virtual Result<bool, std::string> reveal_item(const std::string& path) = 0;
};

}  // namespace tomewright::services
