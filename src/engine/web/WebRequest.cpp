#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/math/Math.h"
#include "engine/storage/SharedLibrary.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr size_t kMostHeaderBytes = 256 << 10;
constexpr int kFirstErrorStatus = 400;
constexpr auto kLongestEndAtExit = std::chrono::seconds(2);

/// The transfers whose threads still run. When the program ends, they are cancelled and waited for, for a while: a
/// thread still at work inside the web library while the libraries under it are shut down brings the program down on
/// its way out. So does one that has done its work but not yet ended, which still lets go of what the libraries kept
/// for it: the threads that have done their work are joined, then and whenever a transfer starts.
class RunningTransfers {
 public:
  /// It is never destroyed, so that a thread that outlasts the wait at the end still finds it.
  static RunningTransfers& Get() {
    static RunningTransfers& running = *new RunningTransfers;
    return running;
  }

  /// Whoever starts the web library's work must call this after: the handlers that end a program run last first, so
  /// the wait then comes before the shutting down of anything the library set up.
  static void EndBeforeTheLibraries() {
    std::atexit([] { Get().CancelAndWait(); });
  }

  /// Runs a transfer on a thread of its own. `cancelled` is its flag, which is raised to cancel it, and which is in
  /// use until `run` has returned.
  void Start(std::atomic<bool>& cancelled, std::function<void()> run) {
    const std::scoped_lock lock(mutex_);
    JoinTheDone();
    Thread& thread = threads_.emplace_back(&cancelled);
    try {
      thread.thread = std::thread([this, &thread, run = std::move(run)] {
        run();
        Done(thread);
      });
    } catch (...) {
      threads_.pop_back();
      throw;
    }
  }

  int Count() {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count(threads_, false, &Thread::done));
  }

 private:
  struct Thread {
    explicit Thread(std::atomic<bool>* cancelled) : cancelled(cancelled) {}
    std::atomic<bool>* cancelled;  ///< Gone once it is done.
    bool done = false;             ///< Its work is over, and it touches nothing here any more.
    std::thread thread;
  };

  RunningTransfers() { EndBeforeTheLibraries(); }

  void Done(Thread& thread) {
    {
      const std::scoped_lock lock(mutex_);
      thread.done = true;
    }
    ended_.notify_all();
  }

  /// Joins the threads whose work is over, which takes no longer than their ending.
  void JoinTheDone() {
    std::erase_if(threads_, [](Thread& thread) {
      if (thread.done) thread.thread.join();
      return thread.done;
    });
  }

  void CancelAndWait() {
    std::unique_lock lock(mutex_);
    for (Thread& thread : threads_) {
      if (!thread.done) *thread.cancelled = true;
    }
    ended_.wait_for(lock, kLongestEndAtExit, [this] { return std::ranges::all_of(threads_, &Thread::done); });
    JoinTheDone();
    // What still runs is left to itself: it is never waited for.
    for (Thread& thread : threads_) thread.thread.detach();
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  std::list<Thread> threads_;
};

struct CurlLibrary {
  CurlLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    RunningTransfers::EndBeforeTheLibraries();
  }

  SharedLibrary library{"libcurl.so.4"};
  IMPORT_FUNCTION(library, curl_easy_cleanup);
  IMPORT_FUNCTION(library, curl_easy_getinfo);
  IMPORT_FUNCTION(library, curl_easy_init);
  IMPORT_FUNCTION(library, curl_easy_setopt);
  IMPORT_FUNCTION(library, curl_easy_strerror);
  IMPORT_FUNCTION(library, curl_global_init);
  IMPORT_FUNCTION(library, curl_multi_add_handle);
  IMPORT_FUNCTION(library, curl_multi_cleanup);
  IMPORT_FUNCTION(library, curl_multi_info_read);
  IMPORT_FUNCTION(library, curl_multi_init);
  IMPORT_FUNCTION(library, curl_multi_perform);
  IMPORT_FUNCTION(library, curl_multi_poll);
  IMPORT_FUNCTION(library, curl_multi_remove_handle);
  IMPORT_FUNCTION(library, curl_slist_append);
  IMPORT_FUNCTION(library, curl_slist_free_all);
};

const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

std::string LowerCaseHeaderName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return lower;
}

std::string_view TrimHeaderText(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

struct WebRequest::Answer {
  std::string error;
  int status = 0;
  std::string statusLine;
  std::map<std::string, std::string> headers;
  std::string body;
};

/// What the requests hold. The thread shares only the job, so nobody but the program's end ever waits for its work.
class WebRequest::Transfer {
 public:
  Transfer(std::string url, std::optional<std::string> body, WebOptions options)
      : job_(std::make_shared<Job>(std::move(url), std::move(body), std::move(options))) {
    RunningTransfers::Get().Start(job_->cancelled, [job = job_] { job->Run(); });
  }
  ~Transfer() { Cancel(); }

  void Cancel() { job_->cancelled = true; }
  bool IsDone() const { return job_->done; }
  const std::string& Url() const { return job_->url; }
  const Answer& Result() const {
    static const Answer kNone;
    return IsDone() ? job_->answer : kNone;
  }

 private:
  struct Job {
    Job(std::string url, std::optional<std::string> body, WebOptions options)
        : url(std::move(url)), body(std::move(body)), options(std::move(options)) {}

    const std::string url;
    const std::optional<std::string> body;
    const WebOptions options;
    Answer answer;
    size_t headerBytes = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;

    void Run() {
      try {
        Exchange();
      } catch (const std::exception& error) {
        answer = {.error = error.what()};
      }
      done = true;
    }

    void Exchange() {
      const std::unique_ptr<CURL, void (*)(CURL*)> easy(Curl().curl_easy_init(), Curl().curl_easy_cleanup);
      if (!easy) throw std::bad_alloc();
      const auto headers = RequestHeaders();
      Configure(easy.get(), headers.get());
      if (const CURLcode result = Perform(easy.get())) throw std::runtime_error(Curl().curl_easy_strerror(result));

      long status = 0;
      (Curl().curl_easy_getinfo)(easy.get(), CURLINFO_RESPONSE_CODE, &status);
      answer.status = static_cast<int>(status);
      if (status >= kFirstErrorStatus) answer.error = answer.statusLine.substr(answer.statusLine.find(' ') + 1);
    }

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> RequestHeaders() const {
      std::unique_ptr<curl_slist, void (*)(curl_slist*)> list(nullptr, Curl().curl_slist_free_all);
      for (const auto& [name, value] : options.Headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("A header holds a line break");
        list.reset(Curl().curl_slist_append(list.release(), line.c_str()));
      }
      return list;
    }

    void Configure(CURL* easy, curl_slist* headers) {
      const auto set = [&](CURLoption option, auto value) { (Curl().curl_easy_setopt)(easy, option, value); };
      set(CURLOPT_URL, url.c_str());
      set(CURLOPT_PROTOCOLS_STR, "http,https");
      set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
      set(CURLOPT_FOLLOWLOCATION, 1L);
      set(CURLOPT_MAXREDIRS, kMostRedirects);
      set(CURLOPT_TIMEOUT_MS, std::max(1L, long{ToInt(options.Timeout * 1000)}));
      set(CURLOPT_NOSIGNAL, 1L);
      set(CURLOPT_ACCEPT_ENCODING, "");
      set(CURLOPT_HTTPHEADER, headers);
      set(CURLOPT_HEADERFUNCTION, &Job::OnHeader);
      set(CURLOPT_HEADERDATA, this);
      set(CURLOPT_WRITEFUNCTION, &Job::OnBody);
      set(CURLOPT_WRITEDATA, this);
      if (!body) return;
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      set(CURLOPT_POSTFIELDS, body->data());
    }

    CURLcode Perform(CURL* easy) const {
      constexpr int kCancelCheckMilliseconds = 50;
      const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(Curl().curl_multi_init(), Curl().curl_multi_cleanup);
      Curl().curl_multi_add_handle(multi.get(), easy);
      int count = 0;
      while (!cancelled && Curl().curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        Curl().curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
      }
      const CURLMsg* message = Curl().curl_multi_info_read(multi.get(), &count);
      const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
      Curl().curl_multi_remove_handle(multi.get(), easy);
      return result;
    }

    static size_t OnHeader(char* data, size_t, size_t size, Job* job) {
      if ((job->headerBytes += size) > kMostHeaderBytes) return 0;
      const std::string_view line = TrimHeaderText({data, size});
      if (line.starts_with("HTTP/")) {
        job->answer = {.statusLine = std::string(line)};  // Each redirection starts a new answer.
      } else if (const size_t colon = line.find(':'); colon != line.npos) {
        job->answer.headers[LowerCaseHeaderName(line.substr(0, colon))] = TrimHeaderText(line.substr(colon + 1));
      }
      return size;
    }

    static size_t OnBody(char* data, size_t, size_t size, Job* job) {
      if (job->answer.body.size() + size > job->options.MaxBytes) return 0;
      job->answer.body.append(data, size);
      return size;
    }
  };

  std::shared_ptr<Job> job_;
};

WebRequest WebRequest::Get(std::string url, WebOptions options) {
  return WebRequest(std::make_shared<Transfer>(std::move(url), std::nullopt, std::move(options)));
}

WebRequest WebRequest::Post(std::string url, std::string body, WebOptions options) {
  return WebRequest(std::make_shared<Transfer>(std::move(url), std::move(body), std::move(options)));
}

int WebRequest::Unfinished() { return RunningTransfers::Get().Count(); }

bool WebRequest::IsDone() const { return transfer_->IsDone(); }

void WebRequest::Cancel() { transfer_->Cancel(); }

const std::string& WebRequest::Url() const { return transfer_->Url(); }

const std::string& WebRequest::Error() const { return transfer_->Result().error; }

int WebRequest::Status() const { return transfer_->Result().status; }

const std::string& WebRequest::StatusLine() const { return transfer_->Result().statusLine; }

const std::map<std::string, std::string>& WebRequest::Headers() const { return transfer_->Result().headers; }

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  const auto entry = Headers().find(LowerCaseHeaderName(name));
  return entry == Headers().end() ? std::nullopt : std::optional(entry->second);
}

const std::string& WebRequest::Body() const { return transfer_->Result().body; }

}  // namespace engine
