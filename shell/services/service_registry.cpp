/*
 * Owns the services in a vector kept in registration order and finds them by name with a linear
 * scan. add refuses null and duplicate names, so find's first match is the only one.
 */
#include "services/service_registry.hpp"

namespace tomewright::services {

bool ServiceRegistry::add(std::unique_ptr<Service> service) {
    if (service == nullptr || find(service->name()) != nullptr) {
        return false;
    }
    m_services.push_back(std::move(service));
    return true;
}

Service* ServiceRegistry::find(std::string_view name) const {
    for (const auto& service : m_services) {
        if (service->name() == name) {
            return service.get();
        }
    }
    return nullptr;
}

std::vector<std::string_view> ServiceRegistry::names() const {
    std::vector<std::string_view> names;
    for (const auto& service : m_services) {
        names.push_back(service->name());
    }
    return names;
}

}  // namespace tomewright::services
