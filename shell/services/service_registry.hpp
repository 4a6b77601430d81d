#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace tomewright::services {

// A shell service the page can call through the bridge.
class Service {
public:
    virtual ~Service() = default;
    virtual std::string_view name() const = 0;
};

// Services are registered before the window exists, so the page can call
// them from its first script on.
class ServiceRegistry {
public:
    // False, and nothing registered, when a service of that name is already there.
    bool add(std::unique_ptr<Service> service);
    Service* find(std::string_view name) const;
    std::size_t size() const { return m_services.size(); }

private:
    std::vector<std::unique_ptr<Service>> m_services;
};

}  // namespace tomewright::services
