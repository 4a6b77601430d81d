#pragma once

// The permission model: every service publishes a manifest (its commands, an
// "allow-" and a "deny-" permission for each, and a "default" set); a window
// is granted permission identifiers; resolving the grants gives the fixed
// table of commands the window's page may call. Everything here is constexpr
// so the shell's own table is resolved by the compiler (see command_table.hpp).

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tomewright::bridge {

struct Manifest {
    std::string_view service;                         // "store", "core:app"
    std::span<const std::string_view> commands;       // every command the service has
    std::span<const std::string_view> default_set;    // "allow-x", "deny-x" or "<service>:default"
};

// What a window is granted: permission identifiers qualified by their
// service, "<service>:allow-<command>", "<service>:deny-<command>" or
// "<service>:default".
struct Capability {
    std::string_view window;
    std::span<const std::string_view> permissions;
};

struct GrantedCommand {
    std::string_view window;
    std::string_view service;
    std::string_view command;
};

using Manifests = std::span<const Manifest>;
using Capabilities = std::span<const Capability>;

namespace detail {

struct Verdict {
    bool allowed = false;
    bool denied = false;
};

constexpr const Manifest* find_manifest(Manifests manifests, std::string_view service) {
    for (const auto& manifest : manifests) {
        if (manifest.service == service) return &manifest;
    }
    return nullptr;
}

// Sets may name other services' sets ("core:default" names the nine core
// sets); the depth bound stops a cycle in a malformed manifest.
constexpr void collect(Manifests manifests, std::string_view owner, std::string_view permission,
                       std::string_view service, std::string_view command, Verdict& verdict, int depth) {
    if (depth > 8) return;
    std::string_view target_service = owner;
    std::string_view name = permission;
    if (const auto colon = permission.rfind(':'); colon != std::string_view::npos) {
        target_service = permission.substr(0, colon);
        name = permission.substr(colon + 1);
    }
    if (name == "default") {
        if (const Manifest* manifest = find_manifest(manifests, target_service)) {
            for (const auto entry : manifest->default_set) {
                collect(manifests, target_service, entry, service, command, verdict, depth + 1);
            }
        }
        return;
    }
    if (target_service != service) return;
    if (name.starts_with("allow-") && name.substr(6) == command) verdict.allowed = true;
    if (name.starts_with("deny-") && name.substr(5) == command) verdict.denied = true;
}

}  // namespace detail

// Deny beats allow: a command is granted when some permission of the window
// allows it and none denies it. A command the service's manifest does not
// list is never granted.
constexpr bool is_granted(Manifests manifests, Capabilities capabilities, std::string_view window,
                          std::string_view service, std::string_view command) {
    const Manifest* manifest = detail::find_manifest(manifests, service);
    if (manifest == nullptr) return false;
    bool listed = false;
    for (const auto known : manifest->commands) listed = listed || known == command;
    if (!listed) return false;
    detail::Verdict verdict;
    for (const auto& capability : capabilities) {
        if (capability.window != window) continue;
        for (const auto permission : capability.permissions) {
            detail::collect(manifests, {}, permission, service, command, verdict, 0);
        }
    }
    return verdict.allowed && !verdict.denied;
}

constexpr std::size_t count_granted(Manifests manifests, Capabilities capabilities) {
    std::size_t count = 0;
    for (const auto& capability : capabilities) {
        for (const auto& manifest : manifests) {
            for (const auto command : manifest.commands) {
                if (is_granted(manifests, capabilities, capability.window, manifest.service, command)) ++count;
            }
        }
    }
    return count;
}

template <std::size_t N>
constexpr std::array<GrantedCommand, N> resolve_granted(Manifests manifests, Capabilities capabilities) {
    std::array<GrantedCommand, N> table{};
    std::size_t next = 0;
    for (const auto& capability : capabilities) {
        for (const auto& manifest : manifests) {
            for (const auto command : manifest.commands) {
                if (next < N && is_granted(manifests, capabilities, capability.window, manifest.service, command)) {
                    table[next++] = {capability.window, manifest.service, command};
                }
            }
        }
    }
    return table;
}

}  // namespace tomewright::bridge
