#pragma once
// An HTTP transport for tests: records every request and answers from a script.
//
// A request is answered by, in this order: the oldest one-shot rule whose pattern occurs in the
// URL (then that rule is used up), the newest standing rule whose pattern occurs in the URL, the
// front of the reply queue. A request that nothing answers completes with RequestFailed.
// While held, requests are recorded but complete only after release().

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/services/http_transport.h"

namespace engine {

class ScriptedTransport final : public HttpTransport {
 public:
  // Shorthand for a successful reply.
  static HttpResponse reply(int code, std::string body, std::vector<std::string> headers = {});

  void on(std::string url_part, HttpResponse response);       // every matching request
  void on_once(std::string url_part, HttpResponse response);  // the next matching request
  void enqueue(HttpResponse response);                         // the next otherwise unanswered one

  void hold() { held_ = true; }
  void release() { held_ = false; }

  const std::vector<HttpRequestData>& requests() const { return requests_; }
  // Recorded requests whose URL holds `url_part`.
  std::vector<HttpRequestData> requests_to(const std::string& url_part) const;
  std::size_t in_flight() const { return pending_.size(); }
  void clear_requests() { requests_.clear(); }

  Ticket start(HttpRequestData request) override;
  std::optional<HttpResponse> take(Ticket ticket) override;
  void cancel(Ticket ticket) override { pending_.erase(ticket); }

 private:
  struct Rule {
    std::string url_part;
    HttpResponse response;
  };

  HttpResponse answer(const std::string& url);

  std::vector<Rule> standing_;
  std::vector<Rule> once_;
  std::deque<HttpResponse> queue_;
  std::vector<HttpRequestData> requests_;
  std::map<Ticket, HttpResponse> pending_;
  Ticket next_ticket_ = 1;
  bool held_ = false;
};

}  // namespace engine
