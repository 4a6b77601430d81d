/*
 * These tests check the websocket endpoint from end to end. CableTest runs the whole service and
 * drives real cable clients through NodeScript. Each script prints one JSON line per checkpoint,
 * and some wait for a line the test writes. Hand-built upgrade requests check the handshake.
 * SlowClientTest runs a bare CableServer behind an http::Server, with a small send queue and
 * Boost.Beast clients, to show that a reader who falls behind is cut off. Plain tests cover
 * roll_message formatting and parse_command.
 */
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <thread>

#include "cable/cable_server.h"
#include "cable/frames.h"
#include "cable/roll_message.h"
#include "cable_support.h"
#include "character_calls.h"
#include "crypto/tokens.h"
#include "http/server.h"
#include "service_fixture.h"
#include "store/access_tokens.h"
#include "store/campaigns.h"
#include "store/connection_pool.h"
#include "store/migrations.h"
#include "store/users.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class CableTest : public ServiceTest {
protected:
  // Creates the campaign through the API as the token's user and returns its id; the creation must
  // answer 201.
  std::string campaign(const std::string& token, const std::string& provider = "dnd5") {
    HttpReply reply = call_as(m_port, token, "POST", "/frontend/campaigns.json",
                              json{{"campaign", {{"name", "Table"}, {"provider", provider}}}}.dump());
    EXPECT_EQ(reply.status, 201u) << reply.body;
    return reply.json()["campaign"]["id"];
  }

  // A character of `token`'s user that plays in the campaign.
  std::string member(const std::string& token, const std::string& campaign_id, const std::string& name) {
    // The character is created, then joined to the campaign; its id is what the bot roll endpoint
    // takes.
    json created = create_character(m_port, token, "dnd5", {{"name", name}});
    EXPECT_TRUE(created.is_object());
    std::string id = created["id"];
    HttpReply joined = call_as(m_port, token, "POST", "/frontend/campaigns/" + campaign_id + "/join.json",
                               json{{"character_id", id}}.dump());
    EXPECT_EQ(joined.status, 201u) << joined.body;
    return id;
  }

  // The command goes as the single element of the values array.
  HttpReply roll(const std::string& token, const std::string& character_id, const std::string& command) {
    return call_as(m_port, token, "POST", "/frontend/bots/characters/" + character_id + ".json",
                   json{{"values", {command}}}.dump());
  }

  // If no line arrives, it gives the script up to 2 s to exit so that its stderr can be shown. It
  // returns null so the caller's is_object check fails. Parsing without exceptions turns text that
  // is not JSON into a discarded value, which is not an object either.
  static json line(NodeScript& script, std::chrono::milliseconds limit) {
    auto text = script.read_line(limit);
    if (!text) {
      script.wait_exit(2s);
      ADD_FAILURE() << "no line from the script; its errors:\n" << script.errors();
      return nullptr;
    }
    return json::parse(*text, nullptr, false);
  }

  static void expect_success(NodeScript& script) {
    // The script must exit with 0 within 20 s; its stderr goes into the failure message.
    auto status = script.wait_exit(20s);
    EXPECT_EQ(status, 0) << script.errors();
  }

  std::string port() const { return std::to_string(m_port); }
};

// The request is built by hand so that a test can leave out or vary headers a client library would
// always set. The protocol header appears only when protocols is not empty, and the blank line
// ends the headers.
std::string upgrade_request(const std::string& target, const std::string& protocols) {
  std::string request = "GET " + target +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
  if (!protocols.empty()) request += "Sec-WebSocket-Protocol: " + protocols + "\r\n";
  return request + "\r\n";
}

TEST_F(CableTest, UpgradeWantsAValidTokenAndTheProtocol) {
  std::string token = token_for("gm");
  // One offered name is unsupported; the server must answer with actioncable-v1-json only.
  const std::string protocols = "actioncable-v1-json, actioncable-unsupported";
  struct Case {
    const char* name;
    std::string target;
    std::string protocols;
    unsigned status;
  };
  // Matched as exact text inside the raw reply, key order included.
  const std::string unauthorized = R"({"reason":"unauthorized","reconnect":false,"type":"disconnect"})";
  // A bad, empty or misplaced token still gets 101, because the refusal travels inside the socket.
  // A missing supported subprotocol gets 400 whatever the token.
  const std::vector<Case> cases = {
      {"no token", "/cable", protocols, 101},
      {"empty token", "/cable?access_token=", protocols, 101},
      {"unknown token", "/cable?access_token=" + std::string(43, 'A'), protocols, 101},
      {"token in another member", "/cable?token=" + token, protocols, 101},
      {"no subprotocol", "/cable?access_token=" + token, "", 400},
      {"only other subprotocols", "/cable?access_token=" + token, "actioncable-unsupported, chat", 400},
      {"no token, no subprotocol", "/cable", "", 400},
      {"accepted", "/cable?access_token=" + token, protocols, 101},
      {"accepted, offered last", "/cable?access_token=" + token, "x, actioncable-v1-json", 101},
  };
  for (const auto& c : cases) {
    // The raw reply holds the handshake and any frames that came within 1.5 s; server frames are
    // unmasked, so their JSON is searchable as plain text.
    std::string reply = send_raw(m_port, upgrade_request(c.target, c.protocols), 1500ms);
    EXPECT_EQ(raw_status(reply), c.status) << c.name << ":\n" << reply;
    if (c.status == 101) {
      EXPECT_NE(reply.find("Sec-WebSocket-Protocol: actioncable-v1-json\r\n"), std::string::npos) << reply;
      // Without a working token: switched, told why and not to come back, closed.
      bool valid = c.target.find("access_token=" + token) != std::string::npos;
      EXPECT_EQ(reply.find(R"({"type":"welcome"})") != std::string::npos, valid) << c.name << ":\n" << reply;
      EXPECT_EQ(reply.find(unauthorized) != std::string::npos, !valid) << c.name << ":\n" << reply;
    } else {
      // A refused upgrade carries a JSON error body with errors_list.
      EXPECT_NE(reply.find("errors_list"), std::string::npos) << c.name << ":\n" << reply;
    }
  }
  // The plain HTTP path is untouched.
  EXPECT_EQ(get("/cable").status, 404u);
  EXPECT_EQ(get_as(token, "/frontend/campaigns.json").status, 200u);
}

TEST_F(CableTest, FramesFollowTheProtocol) {
  std::string gm = token_for("gm");
  std::string other = token_for("other");
  std::string own = campaign(gm);
  std::string foreign = campaign(other);
  // The script gets the user's own campaign and another user's campaign, tries its subscriptions
  // and reports everything in one line.
  NodeScript script("frames.mjs", {"--port", port(), "--token", gm, "--campaign", own, "--foreign", foreign});
  json result = line(script, 15s);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["protocol"], "actioncable-v1-json");
  EXPECT_EQ(result["first"], json({{"type", "welcome"}}));
  EXPECT_EQ(result["anyBinary"], false);
  const json& answers = result["answers"];
  // The expected identifier keeps its odd spacing, so it is compared as exact text, not as parsed
  // JSON.
  std::string own_identifier = "{ \"campaign_id\": \"" + own + "\",  \"channel\": \"CampaignChannel\" }";
  EXPECT_EQ(answers["own"], json({{"identifier", own_identifier}, {"type", "confirm_subscription"}}));
  // Refusals cover another user's campaign, an unknown id, another channel and an identifier that
  // is not JSON.
  for (const char* refused : {"foreign", "unknown", "otherChannel", "notJson"}) {
    EXPECT_EQ(answers[refused]["type"], "reject_subscription") << refused;
  }
  // Across all attempts, exactly one subscription may be confirmed.
  EXPECT_EQ(result["confirmations"], 1);
  EXPECT_EQ(result["ping"]["type"], "ping");
  // The ping message carries the server's Unix time in seconds; 30 s of slack covers clock reading
  // and scheduling.
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  EXPECT_NEAR(result["ping"]["message"].get<double>(), static_cast<double>(now.count()), 30);
  // The script measures when the first ping came; it must fall between 2.5 s and 4.5 s.
  EXPECT_GE(result["pingAfterMs"].get<int>(), 2500);
  EXPECT_LE(result["pingAfterMs"].get<int>(), 4500);
  expect_success(script);
}

TEST_F(CableTest, EverySubscriberOfTheCampaignHearsARollOnce) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string outsider = token_for("outsider");
  std::string id = campaign(gm);
  // Markup characters and quotes in the name must come out escaped in the broadcast.
  std::string hero = member(player, id, "<Mira & \"Co\">");
  // The roller writes Russian; the one message is in the roller's language.
  ASSERT_EQ(call_as(m_port, player, "PATCH", "/frontend/users.json", json{{"user", {{"locale", "ru"}}}}.dump()).status,
            200u);

  // The script subscribes 200 connections as the game master and one as the outsider, then
  // reports.
  NodeScript script("broadcast.mjs",
                    {"--port", port(), "--token", gm, "--outsider", outsider, "--campaign", id, "--count", "200"});
  json ready = line(script, 60s);
  ASSERT_TRUE(ready.is_object());
  EXPECT_EQ(ready["confirmed"], 200);
  EXPECT_EQ(ready["outsider"], "rejected");

  // A character outside every campaign rolls unheard.
  std::string loner = create_character(m_port, player, "dnd5", {{"name", "Loner"}})["id"];
  ASSERT_EQ(roll(player, loner, "/roll d4").status, 200u);
  HttpReply rolled = roll(player, hero, "/roll d20 3");
  ASSERT_EQ(rolled.status, 200u) << rolled.body;
  // The total from the HTTP reply must appear in the broadcast text.
  int total = rolled.json()["result"][0]["result"]["total"];

  json heard = line(script, 60s);
  ASSERT_TRUE(heard.is_object());
  EXPECT_EQ(heard["receivedBy"], 200);
  EXPECT_EQ(heard["outsiderHeard"], 0);
  ASSERT_EQ(heard["messages"].size(), 1u) << heard.dump();
  std::string message = heard["messages"][0]["message"];
  // The text must start with the escaped bold name, the command and the Russian dice line: the
  // roller's locale, not the listener's.
  EXPECT_EQ(message.find("<b>&lt;Mira &amp; &quot;Co&quot;&gt;</b>: /roll d20 3\nКости: d20 = "), 0u) << message;
  EXPECT_NE(message.find("Итог: " + std::to_string(total)), std::string::npos) << message;
  EXPECT_EQ(message.find("Loner"), std::string::npos);
  expect_success(script);
}

TEST_F(CableTest, SignedOutClientIsToldNotToReconnect) {
  std::string player = token_for("player");
  std::string id = campaign(player);
  NodeScript script("disconnect.mjs", {"--port", port(), "--token", player, "--campaign", id});
  json first = line(script, 15s);
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["first"], "connected");
  // The sign-out comes first; go then tells the script to watch for the server's reaction.
  ASSERT_EQ(call_as(m_port, player, "DELETE", "/frontend/signin.json").status, 200u);
  script.write_line("go");
  json result = line(script, 30s);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["disconnect"], json({{"type", "disconnect"}, {"reason", "unauthorized"}, {"reconnect", false}}));
  EXPECT_EQ(result["willAttemptReconnect"], false);
  EXPECT_EQ(result["reopened"], 0);
  EXPECT_EQ(result["monitorRunning"], false);
  expect_success(script);
}

TEST_F(CableTest, ClientWithoutAWorkingTokenIsToldOnceAndStops) {
  // A token made of 43 letters that no user holds.
  NodeScript script("unauthorized.mjs", {"--port", port(), "--token", std::string(43, 'A')});
  json result = line(script, 30s);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["disconnect"], json({{"type", "disconnect"}, {"reason", "unauthorized"}, {"reconnect", false}}));
  EXPECT_EQ(result["willAttemptReconnect"], false);
  EXPECT_EQ(result["welcomed"], false);
  // One open only: the client never reopened after it was told not to come back.
  EXPECT_EQ(result["opened"], 1);
  EXPECT_EQ(result["monitorRunning"], false);
  expect_success(script);
}

// Sign-out, a new password (from another device) or the account's deletion:
// a socket opened with a token that stopped working is closed at once, even
// one that only listens.
TEST_F(CableTest, RevokedTokensLoseTheirLiveChannel) {
  struct Case {
    const char* name;
    std::function<void(const std::string& token, const std::string& other)> revoke;
  };
  const std::string password = "correct horse battery";
  // Each case revokes differently. The password change goes through the second session, so it must
  // revoke the first session's token as well.
  const Case cases[] = {
      {"sign-out", [&](const std::string& token, const std::string&) {
         EXPECT_EQ(call_as(m_port, token, "DELETE", "/frontend/signin.json").status, 200u);
       }},
      {"new password", [&](const std::string&, const std::string& other) {
         json user = {{"password", "a brand new secret"}, {"password_confirmation", "a brand new secret"},
                      {"current_password", password}};
         EXPECT_EQ(call_as(m_port, other, "PATCH", "/frontend/users.json", json{{"user", user}}.dump()).status, 200u);
       }},
      {"account deleted", [&](const std::string& token, const std::string&) {
         EXPECT_EQ(call_as(m_port, token, "DELETE", "/frontend/users.json").status, 200u);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh user per case, so an earlier sign-out or deletion cannot affect the next case.
    std::string name = "player" + std::to_string(n++);
    std::string token = token_for(name, password);
    std::string other = sign_in(name, password).json()["access_token"];
    std::string id = campaign(token);
    NodeScript script("revoked.mjs", {"--port", port(), "--token", token, "--campaign", id});
    json first = line(script, 15s);
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["first"], "connected");
    c.revoke(token, other);
    json result = line(script, 15s);
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["disconnect"], json({{"type", "disconnect"}, {"reason", "unauthorized"}, {"reconnect", false}}));
    EXPECT_EQ(result["willAttemptReconnect"], false);
    expect_success(script);
  }
}

TEST_F(CableTest, ClientComesBackAfterARestart) {
  std::string gm = token_for("gm");
  std::string id = campaign(gm);
  std::string hero = member(gm, id, "Mira");
  NodeScript script("restart.mjs", {"--port", port(), "--token", gm, "--campaign", id});
  ASSERT_EQ(line(script, 15s), json({{"subscribed", true}}));

  // Same port, same data: what a restart of the process looks like to the client.
  std::uint16_t same_port = m_port;
  // Stopping frees the port; the new service opens the same data directory, so the campaign and
  // token survive.
  stop();
  // Another process on the machine may take the freed port for a moment;
  // binding is retried, as a restarting process would be.
  Result<std::uint16_t, std::string> started = Result<std::uint16_t, std::string>::fail("not started");
  // Creation and start are retried every 100 ms for up to 10 s, until a start succeeds.
  for (auto deadline = std::chrono::steady_clock::now() + 10s; !started && std::chrono::steady_clock::now() < deadline;) {
    auto service = app::Service::create({.host = "127.0.0.1", .port = same_port, .data_dir = m_data});
    ASSERT_TRUE(service) << service.error();
    m_service = std::move(*service);
    started = m_service->start();
    if (!started) std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(started) << started.error();
  m_port = *started;

  // The script reports the restart disconnect, which allows a reconnect, and then the new welcome.
  json back = line(script, 45s);
  ASSERT_TRUE(back.is_object());
  EXPECT_EQ(back["disconnect"], json({{"type", "disconnect"}, {"reason", "server_restart"}, {"reconnect", true}}));
  EXPECT_EQ(back["reconnected"], true);
  EXPECT_EQ(back["welcomedAgain"], json({{"type", "welcome"}}));
  // A roll after the restart must reach the client, which shows that its subscription came back
  // too.
  ASSERT_EQ(roll(gm, hero, "/roll d6").status, 200u);
  json received = line(script, 15s);
  ASSERT_TRUE(received.is_object());
  EXPECT_EQ(received["received"].size(), 1u);
  EXPECT_EQ(received["received"][0]["message"].get<std::string>().find("<b>Mira</b>: /roll d6\nDice: d6 = "), 0u);
  expect_success(script);
}

TEST_F(CableTest, ClientRefusesAServerThatPicksAnotherProtocol) {
  // No port is passed, so the service under test plays no part.
  NodeScript script("unsupported_protocol.mjs", {});
  json result = line(script, 15s);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["connections"], 1);
  EXPECT_EQ(result["socketsOpened"], 1);
  EXPECT_EQ(result["monitorRunning"], false);
  expect_success(script);
}

TEST_F(CableTest, ServiceStopsPromptlyWithClientsConnected) {
  std::string gm = token_for("gm");
  std::string id = campaign(gm);
  NodeScript script("restart.mjs", {"--port", port(), "--token", gm, "--campaign", id});
  ASSERT_EQ(line(script, 15s), json({{"subscribed", true}}));
  // Stopping must finish within 1.5 s even though a subscribed client holds a socket open.
  auto before = std::chrono::steady_clock::now();
  stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1500ms);
}

// The channel alone, with a tiny send queue, against a client that never reads.
class SlowClientTest : public ::testing::Test {
protected:
  // A fresh database gets a user, the digest of the fixture's token and a campaign with a fixed
  // id. The cable server answers upgrades on /cable, and every other request gets 404.
  void SetUp() override {
    auto db = pool.acquire();
    store::migrate(*db);
    user_id = store::insert_user(*db, {"gm", "gm", "", "en"});
    store::insert_access_token(*db, user_id, crypto::token_digest(token), std::nullopt);
    store::insert_campaign(*db, {.id = "abcdefghjk", .user_id = user_id, .provider = "dnd5", .name = "Slow"});
    server.set_upgrade_handler("/cable", cable);
    auto started = server.start();
    ASSERT_TRUE(started) << started.error();
    port = *started;
  }
  void TearDown() override {
    cable.stop();
    server.stop();
  }

  using Socket = boost::beast::websocket::stream<boost::asio::ip::tcp::socket>;

  // Connected and subscribed; returns once the confirmation has been read.
  std::unique_ptr<Socket> subscriber(int receive_buffer) {
    auto socket = std::make_unique<Socket>(io);
    socket->next_layer().open(boost::asio::ip::tcp::v4());
    // The receive buffer is set before connecting, so a small value fills at once and pushes
    // frames back into the server's queue.
    socket->next_layer().set_option(boost::asio::socket_base::receive_buffer_size(receive_buffer));
    socket->next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), port});
    // Without this subprotocol the upgrade would be refused with 400.
    socket->set_option(boost::beast::websocket::stream_base::decorator([](boost::beast::websocket::request_type& r) {
      r.set(boost::beast::http::field::sec_websocket_protocol, "actioncable-v1-json");
    }));
    socket->handshake("127.0.0.1", "/cable?access_token=" + token);
    socket->write(boost::asio::buffer(json{{"command", "subscribe"}, {"identifier", identifier}}.dump()));
    // Frames are read and dropped until the confirmation, so the welcome is skipped.
    for (;;) {
      boost::beast::flat_buffer buffer;
      socket->read(buffer);
      if (boost::beast::buffers_to_string(buffer.data()).find("confirm_subscription") != std::string::npos) break;
    }
    return socket;
  }

  TempDir dir;
  store::ConnectionPool pool{dir.path() / "db.sqlite3", 2};
  // Each connection may queue 64 frames; the 60 s ping interval keeps pings out of the counts.
  cable::CableServer cable{pool, {.max_connections = 8, .max_queued_frames = 64, .ping_interval = 60s}};
  http::Server server{http::ServerOptions{}, [](http::Request&) { return http::Response{404}; }};
  boost::asio::io_context io;
  std::string token = crypto::generate_access_token();
  // The identifier names the campaign inserted in SetUp.
  std::string identifier = json{{"channel", "CampaignChannel"}, {"campaign_id", "abcdefghjk"}}.dump();
  std::int64_t user_id = 0;
  std::uint16_t port = 0;
};

TEST_F(SlowClientTest, ASlowReaderIsCutOffWhileOthersGetEverything) {
  // 4 KiB against 1 MiB of receive buffer: only the first can fall a whole queue behind.
  auto slow = subscriber(4096);
  auto healthy = subscriber(1 << 20);
  constexpr int k_messages = 4000;
  // Each 4 KiB message fills the slow client's receive buffer almost alone.
  const std::string markup(4096, 'x');

  // Reads until the socket ends; counts broadcast frames.
  auto count_frames = [](Socket& socket, std::atomic<int>& count, int enough) {
    boost::beast::flat_buffer buffer;
    boost::system::error_code ec;
    while (count < enough) {
      socket.read(buffer, ec);
      if (ec) return;
      // Only broadcast frames contain a message object; other frames are not counted.
      if (boost::beast::buffers_to_string(buffer.data()).find("\"message\":{") != std::string::npos) ++count;
      // The buffer is emptied after each frame, so the next search sees only the new frame.
      buffer.consume(buffer.size());
    }
  };
  // A reader that would hang is unblocked from outside by shutting its socket.
  auto finish = [](std::thread& reader, Socket& socket, std::atomic<int>& count, int enough, auto limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (count < enough && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    ::shutdown(socket.next_layer().native_handle(), SHUT_RDWR);
    reader.join();
  };

  std::atomic<int> heard = 0;
  std::thread healthy_reader([&] { count_frames(*healthy, heard, k_messages); });
  auto before = std::chrono::steady_clock::now();
  for (int i = 0; i < k_messages; ++i) {
    cable.broadcast("abcdefghjk", {user_id}, markup);
    // A real reader keeps up between rolls; here it must only never fall a
    // whole queue behind one burst.
    if (i % 8 == 7) std::this_thread::sleep_for(1ms);
  }
  // Broadcasting only queues: it never waited for the slow client.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 15s);
  // The healthy reader gets up to 30 s to hear all 4000 messages.
  finish(healthy_reader, *healthy, heard, k_messages, 30s);
  EXPECT_EQ(heard, k_messages);

  // The slow one, reading at last, finds what the buffers held and then the
  // end of the connection, well before everything.
  std::atomic<int> slow_heard = 0;
  std::atomic<bool> ended = false;
  std::thread slow_reader([&] {
    count_frames(*slow, slow_heard, k_messages);
    ended = true;
  });
  // The slow reader can end on its own only if the server has closed its connection.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!ended && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(ended) << "the slow client was never cut off";
  // A zero limit shuts the socket at once; the reader has ended or was never going to.
  finish(slow_reader, *slow, slow_heard, k_messages, 0s);
  // Fewer than half arrived: the connection was closed once it fell too far behind.
  EXPECT_LT(slow_heard, k_messages / 2);
}

TEST(RollMessage, NamesTheRollerAndEscapesWhatUsersWrote) {
  struct Case {
    const char* name;
    bot::RollEvent roll;
    i18n::Locale locale;
    std::string expected;
  };
  // Names and commands are HTML-escaped, and a line break in a name becomes a space. Fate dice
  // show as plus, zero or minus, and plot dice get a capitalised name or escaped text. With no
  // result, only the first line remains.
  const std::vector<Case> cases = {
      {"d20 check with a verdict",
       {"id", "Mira", "/check attr str --adv 1",
        json{{"rolls", json::array({json::array({"d20", 20}), json::array({"d20", 4})})}, {"total", 23}, {"status", "crit_success"}, {"final_roll", 20}}},
       i18n::Locale::en,
       "<b>Mira</b>: /check attr str --adv 1\nDice: d20 = 20, d20 = 4\nTotal: 23 — <b>Critical success</b>"},
      {"duality in Spanish",
       {"id", "Ana", "/check attr agility", json{{"rolls", json::array({json::array({"d12", 3}), json::array({"d12", 9})})}, {"total", 14}, {"status", "with_fear"}}},
       i18n::Locale::es, "<b>Ana</b>: /check attr agility\nDados: d12 = 3, d12 = 9\nTotal: 14 — <b>Con miedo</b>"},
      {"2d20 and damage in Russian",
       {"id", "V", "/check skill \"Guns\" --expertise 2",
        json{{"rolls", {{{"total", 1}}, {{"total", 20}}}}, {"successes", 2}, {"complications", 1}}},
       i18n::Locale::ru, "<b>V</b>: /check skill &quot;Guns&quot; --expertise 2\nКости: d20 = 1, d20 = 20\nУспехи: 2, Осложнения: 1"},
      {"fate dice", {"id", "F", "/fateRoll 1", json{{"rolls", {1, 0, -1, 1}}, {"total", 2}}}, i18n::Locale::en,
       "<b>F</b>: /fateRoll 1\nDice: +, 0, −, +\nTotal: 2"},
      {"plot dice", {"id", "P", "/plotRoll 2", json{{"rolls", {"opportunity", "<i>odd</i>"}}}}, i18n::Locale::en,
       "<b>P</b>: /plotRoll 2\nDice: Opportunity, &lt;i&gt;odd&lt;/i&gt;"},
      {"markup and line breaks in the name",
       {"id", "<img src=x onerror=alert(1)>\nEvil", "/roll d4", json{{"rolls", json::array({json::array({"d4", 2})})}, {"total", 2}}},
       i18n::Locale::en, "<b>&lt;img src=x onerror=alert(1)&gt; Evil</b>: /roll d4\nDice: d4 = 2\nTotal: 2"},
      {"no result object", {"id", "N", "/roll d4", nullptr}, i18n::Locale::en, "<b>N</b>: /roll d4"},
  };
  for (const auto& c : cases) EXPECT_EQ(cable::roll_message(c.roll, c.locale), c.expected) << c.name;
}

TEST(CableFrames, CommandsAreReadDefensively) {
  using cable::Command;
  // The identifier is a JSON document held inside a JSON string.
  auto subscribe = cable::parse_command(R"({"command":"subscribe","identifier":"{\"channel\":\"CampaignChannel\",\"campaign_id\":\"abc\"}"})");
  ASSERT_TRUE(subscribe);
  EXPECT_EQ(subscribe->kind, Command::Kind::subscribe);
  EXPECT_EQ(subscribe->campaign_id, "abc");
  // Input that is not an object, lacks an identifier, has another or non-string command, or an
  // identifier that is not a string, gives no command at all.
  for (const char* junk : {"", "[]", "null", R"({"command":"subscribe"})", R"({"command":"perform","identifier":"{}"})",
                           R"({"command":5,"identifier":"{}"})", R"({"command":"subscribe","identifier":{}})"}) {
    EXPECT_FALSE(cable::parse_command(junk)) << junk;
  }
  // A frame that is a command but no campaign's: answered with a rejection.
  for (const char* identifier : {"{}", "x", R"({\"channel\":\"CampaignChannel\",\"campaign_id\":7})",
                                 R"({\"channel\":\"Other\",\"campaign_id\":\"abc\"})"}) {
    auto parsed = cable::parse_command(std::string(R"({"command":"subscribe","identifier":")") + identifier + "\"}");
    ASSERT_TRUE(parsed) << identifier;
    EXPECT_FALSE(parsed->campaign_id) << identifier;
  }
  // Three thousand nested brackets must be turned down without failing: the result is a command
  // with no campaign id.
  std::string deep = R"({"command":"subscribe","identifier":")" + std::string(3000, '[') + "\"}";
  auto nested = cable::parse_command(deep);
  ASSERT_TRUE(nested);
  EXPECT_FALSE(nested->campaign_id);
}

}  // namespace
}  // namespace tomewright::testing
