// Without a Secret Service the store must fail quickly, on the main loop, and
// without the secret in what it reports.
#include "platform/gtk/secret_service_store.hpp"

#include <gtest/gtest.h>
#include <glib.h>
#include <stdlib.h>

#include <optional>

namespace tomewright::platform::gtk {
namespace {

// Runs start with a finish callback and spins a main loop until it is called. done is checked
// first because the store may answer during start itself, and then the loop would never be quit. A
// 20-second timeout quits the loop so a silent store fails the assertion instead of hanging the
// suite.
template <typename Start>
void run_until_done(Start start) {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    bool done = false;
    start([&] {
        done = true;
        g_main_loop_quit(loop);
    });
    const guint timeout = g_timeout_add_seconds(20, [](gpointer l) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(l));
        return G_SOURCE_REMOVE;
    }, loop);
    if (!done) g_main_loop_run(loop);
    g_source_remove(timeout);
    g_main_loop_unref(loop);
    ASSERT_TRUE(done) << "the store never answered";
}

TEST(SecretServiceStore, WithoutAKeyringGetYieldsNothingAndSetFailsWithoutTheSecret) {
    // A bus address that leads nowhere: the process has no Secret Service.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tomewright-test-bus", 1);
    auto store = make_secret_service_store("app.tomewright.test");

    std::optional<std::string> get_error;
    // Starts true so the test proves the callback reported no credentials rather than never
    // running.
    bool found_something = true;
    run_until_done([&](auto finish) {
        store->get([&, finish](std::optional<services::Credentials> found, std::optional<std::string> error) {
            found_something = found.has_value();
            get_error = error;
            finish();
        });
    });
    EXPECT_FALSE(found_something);
    EXPECT_TRUE(get_error.has_value());

    // A distinctive marker so a search of the error text cannot match by chance.
    const std::string secret = "Tr0ub4dor&3-unique-marker";
    std::optional<std::string> set_error;
    run_until_done([&](auto finish) {
        store->set({"ann", secret}, [&, finish](std::optional<std::string> error) {
            set_error = error;
            finish();
        });
    });
    ASSERT_TRUE(set_error.has_value());
    // set must fail, and its error text must not contain the password it was given.
    EXPECT_EQ(set_error->find(secret), std::string::npos);

    std::optional<std::string> clear_error;
    run_until_done([&](auto finish) {
        store->clear([&, finish](std::optional<std::string> error) {
            clear_error = error;
            finish();
        });
    });
    // clear also reports an error rather than succeeding silently.
    EXPECT_TRUE(clear_error.has_value());
}

}  // namespace
}  // namespace tomewright::platform::gtk
