/*
 * Starts a pthread with the requested stack size, names it from inside, runs the callback and
 * joins it. The Start record lives on the caller's stack; this works because run_on_named_thread
 * does not return until the thread has finished.
 */
#include "app/named_thread.hpp"

#include <pthread.h>

namespace tomewright::app {
namespace {

struct Start {
    const char* name;
    void (*body)(void*);
    void* argument;
};

void* thread_main(void* raw) {
    const auto& start = *static_cast<Start*>(raw);
    // Named from inside so the body already runs under its name.
    pthread_setname_np(pthread_self(), start.name);
    start.body(start.argument);
    return nullptr;
}

}  // namespace

bool run_on_named_thread(const char* name, std::size_t stack_size, void (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    Start start{name, body, argument};
    pthread_t thread;
    // The thread is created only if setting the stack size succeeded; the attributes are destroyed
    // on both paths.
    const bool created = pthread_attr_setstacksize(&attributes, stack_size) == 0 &&
                         pthread_create(&thread, &attributes, thread_main, &start) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) {
        return false;
    }
    // The join keeps start alive for as long as thread_main reads it.
    pthread_join(thread, nullptr);
    return true;
}

}  // namespace tomewright::app
