#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "result/result.hpp"

namespace tomewright::app {

inline constexpr std::size_t k_configuration_stack_size = 8 * 1024 * 1024;
inline constexpr const char* k_configuration_thread_name = "tomewright-cfg";

// Runs body(argument) on a new thread with the given name (at most 15
// characters) and stack size and waits for it. False when the thread could not
// be created; body has then not run.
bool run_on_named_thread(const char* name, std::size_t stack_size, void (*body)(void*), void* argument);

// Runs job on such a thread and hands its result back. An exception escaping
// job becomes an error result instead of crossing the thread boundary.
// nullopt means the thread could not be created.
template <typename T, typename Job>
std::optional<Result<T, std::string>> run_job_on_named_thread(const char* name, std::size_t stack_size, Job&& job) {
    struct State {
        Job& job;
        std::optional<Result<T, std::string>> result;
    } state{job, std::nullopt};

    const auto body = [](void* raw) {
        auto& s = *static_cast<State*>(raw);
        try {
            s.result.emplace(s.job());
        } catch (const std::exception& error) {
            s.result.emplace(fail(std::string(error.what())));
        } catch (...) {
            s.result.emplace(fail(std::string("unknown exception")));
        }
    };
    if (!run_on_named_thread(name, stack_size, body, &state)) {
        return std::nullopt;
    }
    return std::move(state.result);
}

}  // namespace tomewright::app
