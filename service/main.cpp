/*
 * Runs the service from the command line: parses the arguments, answers help and the one-shot
 * commands directly, then loads account settings, builds the service, optionally makes a demo
 * account, starts listening and waits for SIGTERM or SIGINT before stopping. Bad options or
 * settings exit with 2, failures to create, prepare or start the service exit with 1, and a stop
 * by signal exits with 0.
 */
#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/demo.h"
#include "app/options.h"
#include "app/service.h"

using namespace tomewright;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto options = app::parse_options(args);
  if (!options) {
    std::cerr << "tomewright-service: " << options.error() << "\n\n" << app::k_usage;
    return 2;
  }
  if (options->help) {
    std::cout << app::k_usage;
    return 0;
  }
  // Listing reports or loading homebrew runs and returns its own exit status without creating the
  // service or touching signal handling.
  if (options->list_reports || options->load_homebrew) return app::run_command(*options, std::cout, std::cerr);

  // Block the stop signals before any thread starts so that every thread
  // inherits the mask and only the sigwait below ever sees them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // With SIGPIPE ignored, writing to a peer that has closed its connection fails with an error
  // instead of ending the process.
  signal(SIGPIPE, SIG_IGN);

  api::AccountSettings accounts;
  if (options->account_settings) {
    // A settings file named on the command line must load; a bad one stops startup rather than
    // falling back to default settings.
    auto loaded = api::load_account_settings(*options->account_settings);
    if (!loaded) {
      std::cerr << "tomewright-service: " << loaded.error() << '\n';
      return 2;
    }
    accounts = std::move(*loaded);
  }
  // A secret: from the environment only, and never printed.
  if (const char* token = std::getenv(api::k_telegram_bot_token_variable)) accounts.telegram_bot_token = token;

  // The access log goes to standard error, which leaves standard output for the listening line and
  // the demo credentials.
  auto service = app::Service::create(app::ServiceConfig{.host = options->host,
                                                         .port = options->port,
                                                         .data_dir = options->data_dir,
                                                         .web_root = options->web_root,
                                                         .fault_injection = options->fault_injection,
                                                         .access_log = &std::cerr,
                                                         .accounts = std::move(accounts)});
  if (!service) {
    std::cerr << "tomewright-service: " << service.error() << '\n';
    return 1;
  }
  std::optional<app::DemoAccount> demo;
  if (options->demo) {
    // The demo account is written through the service's store before start, so it already exists
    // when the first request can arrive.
    auto made = app::ensure_demo_account((*service)->store());
    if (!made) {
      std::cerr << "tomewright-service: demo account: " << made.error() << '\n';
      return 1;
    }
    demo = std::move(*made);
  }
  auto port = (*service)->start();
  if (!port) {
    std::cerr << "tomewright-service: " << port.error() << '\n';
    return 1;
  }

  std::string shown_host = options->host.find(':') != std::string::npos ? "[" + options->host + "]" : options->host;
  // Scripts and test fixtures wait for exactly this line.
  std::cout << "listening on http://" << shown_host << ':' << *port << std::endl;
  // A throw-away account for trying the service out; the password is new each start.
  if (demo) std::cout << "demo account: user " << demo->username << ", password " << demo->password << std::endl;

  int received = 0;
  // Blocks the main thread until SIGTERM or SIGINT is pending; which of the two arrived makes no
  // difference.
  sigwait(&stop_signals, &received);
  std::cerr << "tomewright-service: stopping\n";
  (*service)->stop();
  // Resetting after stop() destroys the service while main is still running, before static
  // destruction begins.
  service->reset();
  return 0;
}
