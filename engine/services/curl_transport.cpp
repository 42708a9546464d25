/*
 * Runs HTTP requests on one background thread that drives a curl multi handle. Callers queue a
 * request and get a ticket; the thread moves the request into its active set, lets curl work on
 * it, and files the outcome under the ticket until it is taken. One mutex guards what both sides
 * touch, and a wakeup cuts the thread's wait short after a start or a cancel.
 */
#include "engine/services/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Curl's global setup has to come before its other calls; the once-flag lets several transports be
// created, even on different threads, with a single setup.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool has_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// One request on its way: the easy handle and everything it points into.
struct Transfer {
  HttpTransport::Ticket ticket = 0;
  HttpRequestData request;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  std::size_t max_body = 0;
  bool body_too_big = false;
  HttpResponse response;

  // The easy handle goes first because it still points to the header list, which curl does not
  // copy. A handle added to the multi handle must be removed from it before this runs.
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    curl_slist_free_all(header_list);
  }
};

// Curl may deliver the body in many pieces, so the limit is checked against the running total.
// With a limit of 100 and 90 bytes held, a piece of 10 is accepted and a piece of 11 ends the
// transfer.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->response.body.size() + bytes > transfer->max_body) {
    transfer->body_too_big = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  std::string line(data, bytes);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // An interim reply such as 100 Continue brings its own header block; clearing here leaves only
  // the headers of the last block.
  if (line.rfind("HTTP/", 0) == 0) {
    transfer->response.headers.clear();  // a new status line starts the final header block
  } else if (!line.empty()) {
    transfer->response.headers.push_back(std::move(line));
  }
  // Curl treats a count other than the one it passed in as an error and aborts the transfer.
  return bytes;
}

HttpResult result_of(CURLcode code, bool body_too_big) {
  switch (code) {
    case CURLE_OK: return HttpResult::Success;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpResult::CantResolve;
    case CURLE_COULDNT_CONNECT: return HttpResult::CantConnect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED: return HttpResult::TlsError;
    case CURLE_OPERATION_TIMEDOUT: return HttpResult::Timeout;
    // on_body stops an oversized transfer by provoking this very code, so the flag is needed to
    // tell the size limit from other write errors.
    case CURLE_WRITE_ERROR: return body_too_big ? HttpResult::BodySizeLimitExceeded : HttpResult::RequestFailed;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return HttpResult::ConnectionError;
    default: return HttpResult::RequestFailed;
  }
}

}  // namespace

struct CurlTransport::Worker {
  explicit Worker(CurlOptions opts) : options(std::move(opts)) {
    init_curl_once();
    multi = curl_multi_init();
    thread = std::thread([this] { run(); });
  }

  // The flag is set before the wakeup so that the loop sees it when its wait ends. Only after the
  // join may this thread touch the active set; handles then leave the multi handle before they are
  // destroyed, and the multi handle goes last.
  ~Worker() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    curl_multi_cleanup(multi);
  }

  // Called on the worker thread only.
  void run() {
    while (!stopping) {
      // Admitting comes before dropping, so a request cancelled just after it left the queue is
      // already in the active set when the marks are checked.
      admit_new_requests();
      drop_cancelled();
      int running = 0;
      curl_multi_perform(multi, &running);
      collect_finished();
      // Sleeps until a socket needs attention, a wakeup arrives or a second has passed. A wakeup
      // sent while the loop is busy makes the next poll return at once, so it is not lost.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  void admit_new_requests() {
    std::deque<std::unique_ptr<Transfer>> batch;
    {
      std::lock_guard lock(mutex);
      // Swapping keeps the lock short: the requests are configured without blocking callers of
      // start, take or cancel.
      batch.swap(incoming);
    }
    for (auto& transfer : batch) {
      if (!configure(*transfer)) {
        finish(std::move(transfer), HttpResult::RequestFailed);
        continue;
      }
      // The raw handle is copied out first because the transfer itself is moved into the map,
      // where the handle serves as the key.
      CURL* easy = transfer->easy;
      curl_multi_add_handle(multi, easy);
      active.emplace(easy, std::move(transfer));
    }
  }

  bool configure(Transfer& t) const {
    const HttpRequestData& request = t.request;
    if (has_line_break(request.url) || std::any_of(request.headers.begin(), request.headers.end(), has_line_break)) {
      return false;  // a line break would let a value forge extra header lines
    }
    t.easy = curl_easy_init();
    if (t.easy == nullptr) return false;
    for (const std::string& header : request.headers) t.header_list = curl_slist_append(t.header_list, header.c_str());
    // A header name with nothing after the colon tells curl to leave that header out.
    t.header_list = curl_slist_append(t.header_list, "Expect:");  // no wait for "100 Continue" before large bodies
    t.max_body = options.max_body_bytes;

    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect reply therefore reaches the caller as a success with its 3xx code and headers.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.ca_file.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connect_timeout_ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.total_timeout_ms);
    // Keeps curl from using signals for its timeouts, which would be unsuitable in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.header_list);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    // The address stays valid while the transfer is handed around, since only the owning
    // unique_ptr moves and not the object.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (request.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // Curl reads the body from this memory without copying it, so the request must live as long
      // as the handle. The explicit size lets a body contain zero bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    return true;
  }

  void drop_cancelled() {
    std::lock_guard lock(mutex);
    for (auto it = active.begin(); it != active.end();) {
      // Erasing the mark and testing for it are one step, so a mark is used up by the transfer it
      // stops.
      if (cancelled.erase(it->second->ticket) > 0) {
        curl_multi_remove_handle(multi, it->first);
        it = active.erase(it);
      } else {
        ++it;
      }
    }
  }

  void collect_finished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = active.find(message->easy_handle);
      if (found == active.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      active.erase(found);
      curl_multi_remove_handle(multi, transfer->easy);
      const HttpResult result = result_of(message->data.result, transfer->body_too_big);
      // Success means that an exchange took place, whatever the status: a 404 reply arrives here
      // as Success with response_code 404.
      if (result == HttpResult::Success) {
        long code = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &code);
        transfer->response.response_code = static_cast<int>(code);
      }
      finish(std::move(transfer), result);
    }
  }

  void finish(std::unique_ptr<Transfer> transfer, HttpResult result) {
    HttpResponse response = std::move(transfer->response);
    response.result = result;
    // A failed request gives no partial data: headers and body received before the failure are
    // discarded.
    if (result != HttpResult::Success) response = HttpResponse{result, 0, {}, {}};
    std::lock_guard lock(mutex);
    // The mark is checked and the outcome stored under one lock, so a concurrent cancel either
    // finds the outcome in done or leaves its mark in time to be seen here.
    if (cancelled.erase(transfer->ticket) == 0) done.emplace(transfer->ticket, std::move(response));
  }

  const CurlOptions options;
  // While the thread runs, other threads use this handle for curl_multi_wakeup only, which curl
  // allows from any thread.
  CURLM* multi = nullptr;
  std::atomic<bool> stopping = false;

  std::mutex mutex;  // guards the three containers below and next_ticket
  std::deque<std::unique_ptr<Transfer>> incoming;
  std::set<Ticket> cancelled;
  std::map<Ticket, HttpResponse> done;
  // Counting starts at 1, so the first tickets handed out differ from the 0 of an unset ticket.
  Ticket next_ticket = 1;

  std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread thread;
};

CurlTransport::CurlTransport(CurlOptions options) : worker_(std::make_unique<Worker>(std::move(options))) {}

// Defaulted here, where Worker is a complete type, as the unique_ptr needs to destroy it.
CurlTransport::~CurlTransport() = default;

// Returns without waiting for the network; even a request that cannot be configured gets a ticket,
// and its failure comes through take.
HttpTransport::Ticket CurlTransport::start(HttpRequestData request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  Ticket ticket = 0;
  {
    std::lock_guard lock(worker_->mutex);
    ticket = worker_->next_ticket++;
    transfer->ticket = ticket;
    worker_->incoming.push_back(std::move(transfer));
  }
  curl_multi_wakeup(worker_->multi);
  return ticket;
}

// Hands out an outcome once: the entry is erased, so a second call with the same ticket gives
// nothing, just as for a request still running.
std::optional<HttpResponse> CurlTransport::take(Ticket ticket) {
  std::lock_guard lock(worker_->mutex);
  const auto found = worker_->done.find(ticket);
  if (found == worker_->done.end()) return std::nullopt;
  HttpResponse response = std::move(found->second);
  worker_->done.erase(found);
  return response;
}

// Looks where the ticket can be: a finished outcome or a queued request is erased on the spot,
// while one already with the worker is marked for it to drop.
void CurlTransport::cancel(Ticket ticket) {
  {
    std::lock_guard lock(worker_->mutex);
    if (worker_->done.erase(ticket) > 0) return;
    const auto waiting = std::find_if(worker_->incoming.begin(), worker_->incoming.end(),
                                      [&](const auto& t) { return t->ticket == ticket; });
    if (waiting != worker_->incoming.end()) {
      worker_->incoming.erase(waiting);
      return;
    }
    worker_->cancelled.insert(ticket);
  }
  curl_multi_wakeup(worker_->multi);
}

}  // namespace engine
