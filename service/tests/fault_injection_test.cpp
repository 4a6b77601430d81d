/*
 * Starts the service with fault injection on and drives its "/__faults.json" control route. Rules
 * that make matching requests fail in a chosen way are added, listed and cleared there. The tests
 * check each mode and that a rule touches only its route, method and number of uses. They also
 * check that malformed rules are refused and that the switch is absent without the flag. Two unit
 * checks call the injector and the pattern matcher directly: only loopback peers may change rules,
 * and "{…}" placeholders match one non-empty path segment.
 */
#include "character_calls.h"
#include "http/fault_injection.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

class FaultInjectionTest : public ServiceTest {
protected:
  // Replaces the fixture's start-up so the service runs with fault injection enabled, on an
  // ephemeral port, over the fixture's data directory.
  void SetUp() override {
    auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = m_data, .fault_injection = true});
    ASSERT_TRUE(service) << service.error();
    m_service = std::move(*service);
    m_port = *m_service->start();
  }

  // Control calls carry no token. The JSON content type is sent only when there is a body, so GET,
  // DELETE and PUT go bare.
  HttpReply control(const std::string& method, const std::string& body = {}) {
    HttpCall call{.method = method, .target = "/__faults.json", .body = body};
    if (!body.empty()) call.headers.emplace_back("Content-Type", "application/json");
    return send(m_port, call);
  }
};

TEST_F(FaultInjectionTest, EachModeFailsTheChosenRouteOnly) {
  std::string token = token_for("alice");
  json character = create_character(m_port, token, "fate", {{"name", "F"}});
  const std::string fetch = "/frontend/characters/" + character["id"].get<std::string>() + ".json";

  // A rule with a method and a "{id}" pattern fails only GETs of single characters, answering 401
  // with an error list.
  ASSERT_EQ(control("POST", R"({"method": "GET", "path": "/frontend/characters/{id}.json", "mode": "401"})").status, 201u);
  HttpReply unauthorized = call_as(m_port, token, "GET", fetch);
  EXPECT_EQ(unauthorized.status, 401u);
  EXPECT_FALSE(unauthorized.errors().empty());
  // Other routes and other methods are untouched.
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/characters.json").status, 200u);
  EXPECT_EQ(control("GET").json()["rules"].size(), 1u);
  // DELETE clears every rule, after which the same fetch succeeds again.
  EXPECT_EQ(control("DELETE").status, 200u);
  EXPECT_EQ(call_as(m_port, token, "GET", fetch).status, 200u);

  struct Case {
    const char* mode;
    unsigned status;
    const char* content_type;
  };
  // The 422 mode answers JSON with a fixed error message, 500 answers HTML, and malformed_json
  // keeps status 200 but sends a body that does not parse.
  for (const Case& c : {Case{"422", 422, "application/json; charset=utf-8"},
                        Case{"500", 500, "text/html; charset=utf-8"},
                        Case{"malformed_json", 200, "application/json; charset=utf-8"}}) {
    ASSERT_EQ(control("POST", json{{"path", "/frontend/characters.json"}, {"mode", c.mode}, {"times", 1}}.dump()).status, 201u);
    HttpReply reply = call_as(m_port, token, "GET", "/frontend/characters.json");
    EXPECT_EQ(reply.status, c.status) << c.mode;
    EXPECT_EQ(reply.header("content-type"), c.content_type) << c.mode;
    if (std::string(c.mode) == "422") {
      EXPECT_EQ(reply.errors(), std::vector<std::string>{"Injected failure for testing"});
    } else {
      EXPECT_TRUE(reply.json().is_discarded()) << c.mode;
    }
    // "times": 1 — the next request is served normally.
    EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/characters.json").status, 200u) << c.mode;
  }

  ASSERT_EQ(control("POST", R"({"path": "/frontend/characters.json", "mode": "drop", "times": 1})").status, 201u);
  // The drop mode closes the connection without a reply, which the client reports as a
  // runtime_error.
  EXPECT_THROW(call_as(m_port, token, "GET", "/frontend/characters.json"), std::runtime_error);

  ASSERT_EQ(control("POST", R"({"path": "/frontend/characters.json", "mode": "delay", "delay_ms": 400, "times": 1})").status, 201u);
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/characters.json").status, 200u);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
}

TEST_F(FaultInjectionTest, BadRulesAreRefused) {
  // Refused in turn: unparsable JSON, a non-object, a missing path, a path without a leading
  // slash, an unknown mode, a negative delay and zero uses.
  for (const char* bad : {"{", "[]", R"({"mode": "500"})", R"({"path": "x", "mode": "500"})",
                          R"({"path": "/a", "mode": "teapot"})", R"({"path": "/a", "mode": "delay", "delay_ms": -1})",
                          R"({"path": "/a", "mode": "500", "times": 0})"}) {
    HttpReply reply = control("POST", bad);
    EXPECT_EQ(reply.status, 422u) << bad;
    EXPECT_FALSE(reply.errors().empty()) << bad;
  }
  EXPECT_EQ(control("PUT").status, 405u);
  EXPECT_TRUE(control("GET").json()["rules"].empty());
}

using FaultInjectionOffTest = ServiceTest;

TEST_F(FaultInjectionOffTest, WithoutTheFlagThereIsNoSwitch) {
  HttpReply reply = send(m_port, {.method = "POST", .target = "/__faults.json",
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = R"({"path": "/frontend/characters.json", "mode": "500"})"});
  EXPECT_EQ(reply.status, 404u);
  // Without the flag the control route answers 404, and the character list still answers 401 for a
  // tokenless call, so no rule took hold.
  EXPECT_EQ(get("/frontend/characters.json").status, 401u);
}

TEST(FaultControl, OnlyLoopbackPeersMayChangeTheRules) {
  http::FaultInjector faults(true);
  http::Request request;
  request.method = "POST";
  request.path = "/__faults.json";
  request.body = R"({"path": "/frontend/characters.json", "mode": "500"})";
  request.from_loopback = false;
  // A non-loopback peer gets 403 and its rule is not stored, so the matching GET passes untouched.
  EXPECT_EQ(faults.control(request)->status, 403u);
  http::Request victim;
  victim.method = "GET";
  victim.path = "/frontend/characters.json";
  EXPECT_FALSE(faults.apply(victim));
  request.method = "POST";
  request.from_loopback = true;
  EXPECT_EQ(faults.control(request)->status, 201u);
  EXPECT_EQ(faults.apply(victim)->status, 500u);
}

TEST(FaultPatterns, MatchLikeTheRouter) {
  using http::path_matches_pattern;
  EXPECT_TRUE(path_matches_pattern("/frontend/characters/{id}.json", "/frontend/characters/abc.json"));
  // A placeholder needs at least one character and may not cross a slash, and a literal path must
  // match to its end.
  EXPECT_FALSE(path_matches_pattern("/frontend/characters/{id}.json", "/frontend/characters/.json"));
  EXPECT_FALSE(path_matches_pattern("/frontend/characters/{id}.json", "/frontend/characters/a/b.json"));
  EXPECT_TRUE(path_matches_pattern("/frontend/{p}/characters/{id}.json", "/frontend/dnd5/characters/x.json"));
  EXPECT_FALSE(path_matches_pattern("/frontend/characters.json", "/frontend/characters.jsonx"));
}

}  // namespace
}  // namespace tomewright::testing
