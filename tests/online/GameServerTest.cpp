/*
 * Drives the game server client against an HTTP server on this machine and checks what it sends,
 * which errors it reports, what it caches and what it logs. A test sets the server's answer, sends
 * through Send or CreateAccount, which step frames until the callback has run, and then looks at
 * the response, the token provider, the log and the cache folder. Client, settings and network
 * state are shared by the process, so the constructor sets them up afresh and the destructor puts
 * the settings and the network back. Handlers run on the server's threads, hence the atomic
 * counters and switches.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/storage/Base64.h"
#include "engine/storage/Files.h"
#include "engine/web/Network.h"
#include "host/DesktopHost.h"
#include "host/ServiceSettings.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/KeloServerCache.h"
#include "online/server/WexoTokenProvider.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"
#include "tests/support/Transfers.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Response = KeloServerAPI::Response;

/// A token whose payload names these ids; its signature is not looked at.
std::string TokenFor(std::string_view accountId) {
  // The doubled braces are literal ones to fmt: for "first" the payload is
  // {"accountId":"first","profileId":"p-first"}.
  const std::string payload = fmt::format(R"({{"accountId":"{}","profileId":"p-{}"}})", accountId, accountId);
  std::string encoded = Base64::Encode({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()});
  // Tokens of this shape carry no padding. The 43 bytes for "first" encode to 60 characters, of
  // which the two '=' at the end go, leaving 58; the 39 bytes for "old" need no padding at all.
  std::erase(encoded, '=');
  return "header." + encoded + ".signature";
}

/// The client on a data folder of its own, talking to a server on this machine.
class GameServer : public testing::Test {
 protected:
  GameServer() {
    // A new folder for each test, so that no token and no cached answer carries over from the one
    // before.
    Files::SetDataFolder(MakeTemporaryFolder());
    ServiceSettings::Current() = {};
    Host::Install(std::make_unique<DesktopHost>());
    Network::Pretend(Reachability::LocalAreaNetwork);
    KeloServerAPI::Init(provider);
    // Status and body are looked up at each request, so a test changes the answer by assigning the
    // fields before it calls CreateAccount.
    server.Post("/api/accounts", [this](const httplib::Request&, httplib::Response& answer) {
      ++accountRequests;
      answer.status = accountStatus;
      answer.body = accountAnswer;
    });
    serving.emplace(server);
    // The address is known only once the server is serving, so this comes last. With the /api
    // prefix, the endpoint "/gifts" reaches the handler registered for "/api/gifts".
    ServiceSettings::Current().GameServer = serving->Url("/api");
  }
  ~GameServer() override {
    Network::Pretend({});
    ServiceSettings::Current() = {};
  }

  /// Runs frames until the client calls back, letting the game's time pass, each once the transfers under way but
  /// the `held` ones have ended.
  static Response Send(KeloServerAPI::Request request, int cacheMaxAge = 0, const std::function<int()>& held = {}) {
    // Filled by the callback and watched by the wait below, so a callback made at once, inside
    // SendRequest, is noticed as well.
    std::optional<Response> answer;
    KeloServerAPI::SendRequest(std::move(request), [&](const Response& response) { answer = response; }, cacheMaxAge);
    StepAfterTransfersUntil([&] { return answer.has_value(); }, 10000, held);
    EXPECT_TRUE(answer) << "no answer";
    return answer.value_or(Response{});
  }

  static std::optional<KeloServerAPI::Error> CreateAccount() {
    std::optional<KeloServerAPI::Error> result;
    // An empty result means success as well as no answer yet, so a flag of its own tells when the
    // callback has run.
    bool done = false;
    KeloServerAPI::CreateAccount([&](const std::optional<KeloServerAPI::Error>& error) {
      result = error;
      done = true;
    });
    StepAfterTransfersUntil([&] { return done; }, 10000);
    EXPECT_TRUE(done) << "no answer";
    return result;
  }

  /// A port of the loopback address that no socket holds.
  static int FreePort() {
    // Binding to port 0 makes the system choose a free port, which getsockname then writes into
    // the address. Closing the socket gives the port back, so that a connection to it finds no
    // listener.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(socket);
    // The port is in network byte order and must be turned to the host's before it is printed in
    // an address.
    return ntohs(address.sin_port);
  }

  static size_t CachedAnswers() {
    const std::filesystem::path folder = KeloServerCache::GetCacheRootDirectory();
    // A directory_iterator throws on a missing folder, so a cache that was never written to is
    // counted as empty here.
    if (!exists(folder)) return 0;
    return std::ranges::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
  }

  static std::string CacheText() {
    std::string text;
    const std::filesystem::path folder = KeloServerCache::GetCacheRootDirectory();
    if (!exists(folder)) return text;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) text += Files::Read(entry.path());
    return text;
  }

  std::shared_ptr<WexoTokenProvider> provider = std::make_shared<WexoTokenProvider>();
  std::atomic<int> accountRequests = 0;
  std::atomic<int> accountStatus = 200;
  // Not atomic, unlike the two above: tests set it only while no account request is under way.
  std::string accountAnswer = fmt::format(R"({{"token": "{}"}})", TokenFor("first"));
  httplib::Server server;
  // Declared after the server and so destroyed before it, while the server it was given still
  // exists.
  std::optional<Serving> serving;
};

TEST_F(GameServer, WithNoAddressNothingIsSentAndNothingLogged) {
  // The network is still pretended to be up, so the empty address alone is what gives
  // kNoConnection.
  ServiceSettings::Current().GameServer.clear();
  LogCapture log;
  std::optional<Response> answer;
  KeloServerAPI::SendRequest("/version", [&](const Response& response) { answer = response; });
  ASSERT_TRUE(answer);  // at once, without waiting for anything
  EXPECT_EQ(answer->error->code, KeloServerAPI::Error::kNoConnection);
  EXPECT_EQ(CreateAccount()->code, KeloServerAPI::Error::kNoConnection);
  EXPECT_EQ(accountRequests, 0);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(GameServer, AnAccountKeepsItsTokenPrivateAndOutOfTheCache) {
  LogCapture log;
  // CreateAccount returns the error, so an empty result is success.
  EXPECT_FALSE(CreateAccount());
  EXPECT_EQ(KeloServerAPI::GetToken(), TokenFor("first"));
  EXPECT_EQ(provider->GetAccountId(), "first");
  // The answer to this request holds the token itself, so it must leave no file in the cache.
  EXPECT_EQ(CachedAnswers(), 0u);
  EXPECT_FALSE(log.Contains(TokenFor("first")));
  using std::filesystem::perms;
  // The permissions are compared whole, 0600 for the file and 0700 for its folder, so one bit more
  // for the group or for others fails the test.
  EXPECT_EQ(status(Files::DataFolder() / "private/token").permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(status(Files::DataFolder() / "private").permissions(), perms::owner_all);
}

TEST_F(GameServer, AnAccountWithoutATokenIsAnUnreadableAnswer) {
  const std::pair<const char*, int> cases[] = {
      {R"({"name": ""})", KeloServerAPI::Error::kUnreadableAnswer},
      {R"({"token": ""})", KeloServerAPI::Error::kUnreadableAnswer},
      {"", KeloServerAPI::Error::kUnreadableAnswer},
  };
  for (const auto& [text, code] : cases) {
    // The status stays 200, so it is the body alone that makes the client refuse the answer.
    // Neither a token in memory nor a file may be left behind.
    accountAnswer = text;
    LogCapture log;
    const std::optional<KeloServerAPI::Error> error = CreateAccount();
    ASSERT_TRUE(error) << text;
    EXPECT_EQ(error->code, code) << text;
    EXPECT_EQ(KeloServerAPI::GetToken(), "") << text;
    EXPECT_FALSE(exists(Files::DataFolder() / "private/token")) << text;
  }
}

TEST_F(GameServer, AnUnreadableAccountAnswerIsNeverQuoted) {
  // Cut short after the token, so that parsing fails with the secret in the text. An error message
  // that quoted its input would give it away, in the log or to the caller.
  accountAnswer = R"({"token": "leaky-secret-token", )";
  LogCapture log;
  const std::optional<KeloServerAPI::Error> error = CreateAccount();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, KeloServerAPI::Error::kUnreadableAnswer);
  EXPECT_FALSE(log.Contains("leaky-secret-token"));
  EXPECT_THAT(error->message, Not(HasSubstr("leaky-secret-token")));
  EXPECT_EQ(KeloServerAPI::GetToken(), "");
}

TEST_F(GameServer, AnotherUnreadableAnswerIsQuotedWithoutTheToken) {
  KeloServerAPI::SetToken(TokenFor("first"));
  server.Get("/api/version", [](auto&, httplib::Response& answer) { answer.body = "not json at all"; });
  LogCapture log;
  const Response response = Send({.endpointPath = "/version"});
  EXPECT_EQ(response.error->code, KeloServerAPI::Error::kUnreadableAnswer);
  // Even after a failed parse the body is a map, so a caller can look up a key without asking for
  // its type first.
  EXPECT_TRUE(response.body.IsMap());
  EXPECT_TRUE(log.Contains("not json at all"));
  EXPECT_FALSE(log.Contains(TokenFor("first")));
  EXPECT_EQ(CachedAnswers(), 0u);
}

// A reply that makes no sense may be long, and hold anything: the log quotes a short part of it, as plain text.
TEST_F(GameServer, AnUnreadableAnswerIsQuotedInPartAndAsText) {
  KeloServerAPI::SetToken(TokenFor("first"));
  const std::string answer = "<html>\x1b[31m" + std::string(100'000, 'z') + "</html>";
  server.Get("/api/version", [&](auto&, httplib::Response& reply) { reply.body = answer; });
  LogCapture log;
  const Response response = Send({.endpointPath = "/version"});
  EXPECT_EQ(response.error->code, KeloServerAPI::Error::kUnreadableAnswer);
  ASSERT_EQ(log.warnings.size(), 1u);
  // The bound is twice the excerpt's length, which leaves room for the message's own words around
  // it. The answer quoted whole would be over 100,000 characters.
  EXPECT_LT(log.warnings[0].size(), 2 * Log::kExcerptLength);
  // The escape character has become a '?', while the printable rest of the colour sequence stays
  // as it was.
  EXPECT_TRUE(log.Contains("<html>?[31mzzz"));
  EXPECT_FALSE(log.Contains("\x1b"));
}

TEST_F(GameServer, ARefusedAccountIsReportedOnceAndNotRenewed) {
  accountStatus = 401;
  accountAnswer = R"({"message": "no"})";
  LogCapture log;
  const std::optional<KeloServerAPI::Error> error = CreateAccount();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 401);
  // A 401 on another request makes the client ask for a new account. On the account request itself
  // it must not, or each refusal would bring the next request.
  EXPECT_EQ(accountRequests, 1);
  EXPECT_EQ(CachedAnswers(), 0u);
}

TEST_F(GameServer, AnUnauthorizedRequestRenewsTheTokenOnceAndRetries) {
  KeloServerAPI::SetToken(TokenFor("old"));
  // Asking for the id here makes the provider read the old token, so that the check after the
  // renewal would notice ids kept from it.
  EXPECT_EQ(provider->GetAccountId(), "old");
  std::vector<std::string> authorizations;
  std::atomic<int> refusals = 1;
  server.Get("/api/gifts", [&](const httplib::Request& request, httplib::Response& answer) {
    authorizations.push_back(request.get_header_value("Authorization"));
    // The value before the decrement decides: the first request finds 1 and gets 401, the retry
    // finds 0 and gets 200.
    answer.status = refusals-- > 0 ? 401 : 200;
    answer.body = R"({"unlockableGifts": []})";
  });
  const Response renewed = Send({.endpointPath = "/gifts"});
  EXPECT_FALSE(renewed.HasError());
  EXPECT_EQ(renewed.httpStatusCode, 200);
  EXPECT_EQ(authorizations, (std::vector<std::string>{"Bearer " + TokenFor("old"), "Bearer " + TokenFor("first")}));
  EXPECT_EQ(accountRequests, 1);
  // The ids are the new account's, not those parsed from the old token.
  EXPECT_EQ(provider->GetAccountId(), "first");
  EXPECT_EQ(provider->GetProfileId(), "p-first");

  // Now the request and its one retry are both refused, so the 401 reaches the caller. The renewal
  // between them brings the account requests from 1 to 2, and there is no third try.
  refusals = 2;
  const Response refused = Send({.endpointPath = "/gifts"});
  EXPECT_EQ(refused.error->code, 401);
  EXPECT_EQ(accountRequests, 2);
}

TEST_F(GameServer, OnlyAnAnswerWithoutAnErrorIsCached) {
  std::atomic<int> status = 503;
  std::atomic<int> asked = 0;
  server.Get("/api/gifts", [&](auto&, httplib::Response& answer) {
    ++asked;
    answer.status = status;
    answer.body = R"({"unlockableGifts": [1]})";
  });
  EXPECT_EQ(Send({.endpointPath = "/gifts"}, 600).error->code, 503);
  EXPECT_EQ(CachedAnswers(), 0u);
  // Asked again, the server is asked again, and its error is not taken for a success.
  EXPECT_EQ(Send({.endpointPath = "/gifts"}, 600).error->code, 503);
  EXPECT_EQ(asked, 2);

  status = 200;
  EXPECT_EQ(Send({.endpointPath = "/gifts"}, 600).httpStatusCode, 200);
  EXPECT_EQ(CachedAnswers(), 1u);
  // The server would fail from here on, so a success can come only from the cache. Of the four
  // requests three reach the server: two that failed and the one whose answer was kept.
  status = 503;
  const Response cached = Send({.endpointPath = "/gifts"}, 600);
  EXPECT_FALSE(cached.HasError());
  EXPECT_EQ(cached.body["unlockableGifts"].AsArray().size(), 1u);
  EXPECT_EQ(asked, 3);
}

TEST_F(GameServer, TheServersOwnFaultCarriesItsMessage) {
  server.Get("/api/gifts", [](auto&, httplib::Response& answer) {
    answer.status = 500;
    answer.body = R"({"code": 1001, "message": "The shelf is closed"})";
  });
  LogCapture log;
  const Response response = Send({.endpointPath = "/gifts"});
  EXPECT_EQ(response.error->code, KeloServerAPI::Error::kServerFault);
  // The caller gets the text of the body, while the log names the status.
  EXPECT_EQ(response.error->message, "The shelf is closed");
  EXPECT_TRUE(log.Contains("InternalServerError"));
  EXPECT_EQ(CachedAnswers(), 0u);
}

TEST_F(GameServer, TheLogNamesAFailedStatusByItsReasonPhraseOrElseByItsNumber) {
  int status = 0;
  server.Get("/api/gifts", [&](auto&, httplib::Response& answer) { answer.status = status; });
  // The phrase is written without its spaces, so Not Found becomes NotFound. 418 has no name here
  // and stands as its number.
  for (const auto& [code, name] :
       {std::pair{404, "NotFound"}, {414, "URITooLong"}, {503, "ServiceUnavailable"}, {418, "418"}}) {
    status = code;
    LogCapture log;
    EXPECT_TRUE(Send({.endpointPath = "/gifts"}).HasError()) << code;
    // The colon and the spaces are part of what is looked for, so the name must stand alone and
    // not within a longer word or number.
    EXPECT_TRUE(log.Contains(fmt::format(": {} ", name))) << code;
  }
}

TEST_F(GameServer, ASlowServerTimesOutAndASilentOneFails) {
  // It holds the request until the game has given up on it.
  std::atomic<int> held = 0;
  std::atomic<bool> released = false;
  server.Get("/api/slow", [&](auto&, httplib::Response& answer) {
    ++held;
    while (!released) std::this_thread::yield();
    --held;
    answer.body = "{}";
  });
  {
    LogCapture log;
    // The count of held requests tells the wait which transfers not to wait for. Without it the
    // frames would wait for an answer that comes only after `released` is set, and that happens
    // after this call.
    const Response slow = Send({.endpointPath = "/slow", .timeout = 0.5f}, 0, [&] { return held.load(); });
    // Lets the handler leave its loop, so that the server's thread is free again and can end with
    // the fixture.
    released = true;
    EXPECT_EQ(slow.error->code, KeloServerAPI::Error::kTimeout);
    EXPECT_EQ(slow.error->message, "Request timed out after 0.5 seconds");
    // No answer came in time, so there is no HTTP status to report.
    EXPECT_EQ(slow.httpStatusCode, 0);
  }

  // A port where nothing listens: one that was free a moment ago, and is free again.
  const int port = FreePort();
  ServiceSettings::Current().GameServer = fmt::format("http://127.0.0.1:{}/api", port);
  LogCapture log;
  const Response silent = Send({.endpointPath = "/gifts"});
  ASSERT_TRUE(silent.HasError());
  // Which error a refused connection gives is left open; it must only be one.
  EXPECT_NE(silent.error->code, 0);
  EXPECT_EQ(CachedAnswers(), 0u);
}

TEST_F(GameServer, WithoutATokenNoAuthorizationIsSent) {
  // Not empty to begin with, so the check below also shows that the handler ran and wrote to it.
  std::string authorization = "unset";
  server.Get("/api/gifts", [&](const httplib::Request& request, httplib::Response& answer) {
    authorization = request.get_header_value("Authorization");
    answer.body = "";
  });
  const Response response = Send({.endpointPath = "/gifts"});
  EXPECT_FALSE(response.HasError());
  EXPECT_TRUE(response.body.IsMap());
  EXPECT_EQ(authorization, "");
  EXPECT_EQ(CachedAnswers(), 0u);
}

}  // namespace
