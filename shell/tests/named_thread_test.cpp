/*
 * Tests running a job on a separate thread with a given name and stack size. The job reports the
 * name, stack size and identity of the thread it runs on. An exception thrown by the job comes
 * back as an error result, and a thread that cannot be created is reported without the job ever
 * running.
 */
#include "app/named_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tomewright::app {
namespace {

struct Observed {
    std::string name;
    std::size_t stack_size = 0;
    pthread_t thread{};
};

// Linux thread names hold at most 15 characters plus a NUL, hence the 16-byte buffer.
// pthread_getattr_np reads the running thread's real stack size; if the call fails, stack_size
// stays 0 and the size check below fails.
Observed observe_current_thread() {
    Observed seen;
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    seen.name = name;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &seen.stack_size);
        pthread_attr_destroy(&attributes);
    }
    seen.thread = pthread_self();
    return seen;
}

TEST(NamedThread, RunsTheJobOnANamedThreadWithAnEightMebibyteStack) {
    // The outer result tells whether the thread ran, and the inner one is the job's own Result.
    auto result = run_job_on_named_thread<Observed>(k_configuration_thread_name, k_configuration_stack_size,
                                                    [] { return Result<Observed, std::string>(observe_current_thread()); });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    const Observed& seen = result->value();
    EXPECT_EQ(seen.name, "tomewright-cfg");
    EXPECT_EQ(seen.stack_size, 8u * 1024 * 1024);
    EXPECT_FALSE(pthread_equal(seen.thread, pthread_self()));
}

TEST(NamedThread, AnEscapingExceptionBecomesAnErrorResult) {
    auto result = run_job_on_named_thread<int>("t", k_configuration_stack_size, []() -> Result<int, std::string> {
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(result->error(), "boom");
}

TEST(NamedThread, ReportsAThreadThatCannotBeCreated) {
    bool ran = false;
    // A stack of SIZE_MAX / 2 bytes cannot be allocated, so thread creation fails and the function
    // is never called with its flag argument.
    const bool created = run_on_named_thread("t", SIZE_MAX / 2, [](void* flag) { *static_cast<bool*>(flag) = true; },
                                             &ran);
    EXPECT_FALSE(created);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tomewright::app
