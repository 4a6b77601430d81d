/*
 * Checks Router matching by calling dispatch directly on hand-built requests, with no sockets. The
 * fixture registers five routes made of literal segments and {name} parameters. Each handler
 * echoes what it matched, so the reply body shows which route ran and with which parameters. The
 * tests also cover near-miss paths that must give 404, a known path with an unregistered method
 * that must give 405 with an Allow list, and a handler that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "http/router.h"

namespace tomewright::http {
namespace {

Request make(std::string method, std::string path) {
  Request request;
  request.method = std::move(method);
  request.path = std::move(path);
  return request;
}

Response text(std::string body) {
  Response response;
  response.body = std::move(body);
  return response;
}

class RouterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The same template is registered under GET and DELETE, so a POST to it hits a known path with
    // the wrong method rather than an unknown path.
    router.add("GET", "/frontend/characters.json", [](Request&) { return text("list"); });
    router.add("GET", "/frontend/characters/{id}.json", [](Request& r) { return text("get " + r.params.at("id")); });
    router.add("DELETE", "/frontend/characters/{id}.json", [](Request& r) { return text("del " + r.params.at("id")); });
    router.add("PATCH", "/frontend/{provider}/characters/{id}.json",
               [](Request& r) { return text(r.params.at("provider") + " " + r.params.at("id")); });
    router.add("POST", "/frontend/boom.json", [](Request&) -> Response { throw std::runtime_error("bug"); });
  }
  Router router;
};

TEST_F(RouterTest, MatchesLiteralsAndParameters) {
  struct Case {
    const char* method;
    const char* path;
    unsigned status;
    const char* body;
  };
  // HEAD has no route of its own, so its 200 with body "list" means the GET handler answers it.
  // "%20" reaches the handler decoded as "a b". An empty {id}, a missing ".json", an extra
  // segment, an invalid escape like "%zz" and a missing suffix all give 404.
  const std::vector<Case> cases = {
      {"GET", "/frontend/characters.json", 200, "list"},
      {"HEAD", "/frontend/characters.json", 200, "list"},
      {"GET", "/frontend/characters/42.json", 200, "get 42"},
      {"DELETE", "/frontend/characters/42.json", 200, "del 42"},
      {"GET", "/frontend/characters/a%20b.json", 200, "get a b"},
      {"PATCH", "/frontend/dnd5/characters/7.json", 200, "dnd5 7"},
      {"GET", "/frontend/characters/.json", 404, nullptr},
      {"GET", "/frontend/characters/42", 404, nullptr},
      {"GET", "/frontend/characters/42.json/extra", 404, nullptr},
      {"GET", "/frontend/characters/%zz.json", 404, nullptr},
      {"GET", "/frontend/characters", 404, nullptr},
  };
  for (const auto& c : cases) {
    Request request = make(c.method, c.path);
    Response response = router.dispatch(request);
    EXPECT_EQ(response.status, c.status) << c.method << ' ' << c.path;
    if (c.body) {
      EXPECT_EQ(response.body, c.body) << c.method << " " << c.path;
    }
  }
}

TEST_F(RouterTest, WrongMethodIs405WithAllow) {
  Request request = make("POST", "/frontend/characters/42.json");
  Response response = router.dispatch(request);
  EXPECT_EQ(response.status, 405u);
  // GET and DELETE come from the registrations in that order, and HEAD and OPTIONS are expected to
  // follow them.
  EXPECT_EQ(response.headers.find("Allow"), "GET, DELETE, HEAD, OPTIONS");
}

TEST_F(RouterTest, AThrowingHandlerBecomesA500Reply) {
  Request request = make("POST", "/frontend/boom.json");
  request.locale = i18n::Locale::es;
  // The locale set here is what makes the error body below come out in Spanish.
  Response response = router.dispatch(request);
  EXPECT_EQ(response.status, 500u);
  EXPECT_EQ(response.body, R"({"errors_list":["Error interno del servidor"]})");
}

}  // namespace
}  // namespace tomewright::http
