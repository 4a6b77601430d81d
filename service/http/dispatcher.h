#pragma once

#include <optional>

#include "http/access_log.h"
#include "http/fault_injection.h"
#include "http/message.h"
#include "http/router.h"
#include "http/static_files.h"

namespace tomewright::http {

// The one place that decides who answers a request: OPTIONS and preflights,
// the API under /frontend/, and the client build for everything else. It
// also adds the fields every reply carries (CORS, nosniff).
class Dispatcher {
public:
  Dispatcher(const Router& api, std::optional<StaticFiles> static_files)
      : m_api(api), m_static_files(std::move(static_files)) {}

  // Addresses outside /frontend/ that are not files (share links, PDFs).
  void set_public_routes(const Router& routes) { m_public = &routes; }
  void set_fault_injector(FaultInjector& faults) { m_faults = &faults; }
  void set_access_log(AccessLog& log) { m_log = &log; }

  Response handle(Request& request) const;

private:
  Response route(Request& request) const;

  const Router& m_api;
  const Router* m_public = nullptr;
  FaultInjector* m_faults = nullptr;
  AccessLog* m_log = nullptr;
  std::optional<StaticFiles> m_static_files;
};

// Fills `locale` from Accept-Language; done before anything can fail.
void choose_request_locale(Request& request);

// Fields added to every reply, including the ones the transport makes itself
// (413, 400) before a request ever reaches the dispatcher.
void finish_reply(const Request& request, Response& response);

}  // namespace tomewright::http
