#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/service.hpp"

namespace tomewright::services {

// Services are registered before the window exists, so the page can call
// them from its first script on.
class ServiceRegistry {
public:
    // False, and nothing registered, when a service of that name is already there.
    bool add(std::unique_ptr<Service> service);
    Service* find(std::string_view name) const;
    std::size_t size() const { return m_services.size(); }
    // Names in registration order.
    std::vector<std::string_view> names() const;

private:
    std::vector<std::unique_ptr<Service>> m_services;
};

}  // namespace tomewright::services
