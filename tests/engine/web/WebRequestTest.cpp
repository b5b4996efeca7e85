/*
 * Sends real requests to servers that run inside the test and checks what a finished request
 * reports: status, headers, body and error. A request runs while the test goes on, so its results
 * are read only after waiting for it to end. Further tests cover requests that must fail, a
 * program that ends during a transfer, and a server with a self-signed certificate.
 */
#include <httplib.h>

#include "engine/web/WebRequest.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"

namespace {

using namespace std::chrono_literals;

// Polls every millisecond and has no time limit of its own, so it returns only once the request
// has ended.
WebRequest Finished(WebRequest request) {
  while (request.KeepWaiting()) std::this_thread::sleep_for(1ms);
  return request;
}

TEST(WebRequest, PostsAndGivesStatusHeadersAndBody) {
  httplib::Server server;
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 418;
    response.set_header("X-Echo", request.get_header_value("X-Token"));
    response.set_content(request.body, "text/plain");
  });
  server.Get("/old", [](const auto&, httplib::Response& response) { response.set_redirect("/new"); });
  server.Get("/new", [](const auto&, httplib::Response& response) { response.set_content("here", "text/plain"); });
  const Serving serving(server);

  // The length is given because the body holds a zero byte, where a plain C string would end.
  const std::string body("a\0b", 3);
  const auto post = Finished(WebRequest::Post(serving.Url("/echo"), body, {.Headers = {{"X-Token", "t"}}}));
  EXPECT_EQ(post.Status(), 418);
  // A status like 418 counts as an error, yet its headers and body can still be read.
  EXPECT_THAT(post.Error(), testing::StartsWith("418 "));
  // Header names match whatever their case.
  EXPECT_EQ(post.Header("x-ECHO"), "t");
  EXPECT_EQ(post.Body(), body);

  const auto get = Finished(WebRequest::Get(serving.Url("/old")));
  EXPECT_EQ(get.Error(), "");
  EXPECT_EQ(get.StatusLine(), "HTTP/1.1 200 OK");
  EXPECT_EQ(get.Body(), "here");
  // The redirect was followed, and only the last answer's headers are kept, so the first one's
  // Location is gone.
  EXPECT_FALSE(get.Header("Location"));
}

TEST(WebRequest, RefusesWhatIsTooBigTooSlowCutShortOrNotTheWeb) {
  httplib::Server server;
  server.Get("/big", [](const auto&, httplib::Response& response) { response.set_content("12345", "text/plain"); });
  server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(600ms); });
  server.Get("/file", [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  server.Get("/cut", [](const auto&, httplib::Response& response) {
    // Promises 100 bytes, writes 2 and then returns false, which breaks the answer off.
    response.set_content_provider(100, "text/plain", [](size_t, size_t, auto& sink) { return !sink.write("ab", 2); });
  });
  const Serving serving(server);

  auto cancelled = WebRequest::Get(serving.Url("/slow"));
  cancelled.Cancel();
  // All requests are made before the first is waited for. The 5 bytes of "/big" exceed the limit
  // of 4, the line break in a header value would begin a second header, and 0.05 seconds run out
  // long before the 600 milliseconds of "/slow". NAN is no usable timeout, as every comparison of
  // order with it is false.
  for (const WebRequest& request : {
           cancelled,
           WebRequest::Get(serving.Url("/big"), {.MaxBytes = 4}),
           WebRequest::Get(serving.Url("/big"), {.Headers = {{"A", "b\r\nC: d"}}}),
           WebRequest::Get(serving.Url("/slow"), {.Timeout = 0.05f}),
           WebRequest::Get(serving.Url("/slow"), {.Timeout = NAN}),
           WebRequest::Get(serving.Url("/file")),
           WebRequest::Get(serving.Url("/cut")),
           WebRequest::Get("file:///etc/passwd"),
       }) {
    // The waiting is done on a copy, and the results are then read from the original, so both must
    // stand for the same transfer.
    Finished(request);
    EXPECT_NE(request.Error(), "") << request.Url();
    // Even where the server did answer, a refused request shows no status and no partial body.
    EXPECT_EQ(request.Status(), 0) << request.Url();
    EXPECT_EQ(request.Body(), "") << request.Url();
  }
}

// Ending with a transfer under way once crashed: its thread was still setting up the web library while the program's
// end shut down the libraries under it.
TEST(WebRequest, EndingTheProgramCancelsTheTransfersUnderWayAndWaitsForThem) {
  // This style starts the test program afresh for the child instead of going on from a bare fork,
  // which matters once other threads have run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits while the handler still sleeps. std::exit does not destroy local objects, so
  // the server and the request are not taken down first; only the exit handlers can end the
  // transfer. Code 3 would mean that one was left.
  EXPECT_EXIT(
      {
        // Handlers that end a program run in the reverse order of their making: this one, made before the first
        // transfer, runs after the web has ended what it was doing, just before the libraries are shut down.
        std::atexit([] { std::_Exit(WebRequest::Unfinished() == 0 ? 0 : 3); });
        httplib::Server server;
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(5s); });
        const Serving serving(server);
        const WebRequest request = WebRequest::Get(serving.Url("/slow"));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(WebRequest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, so no known authority
  // stands behind it, though its dates are valid for an hour.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const Serving serving(server);

  EXPECT_THAT(Finished(WebRequest::Get(serving.Url("/", "https"))).Error(), testing::HasSubstr("certificate"));
}

}  // namespace
