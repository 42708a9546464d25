/*
 * Chooses the reply the moment a request starts, keeps it in pending_ under its ticket, and hands
 * it out once through take. Rules and queued replies must therefore be in place before start;
 * adding them later does not change a pending request. Holding affects only take, so the choice of
 * reply and the use of one-shot rules go on meanwhile.
 */
#include "engine/services/scripted_transport.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

HttpResponse ScriptedTransport::reply(int code, std::string body, std::vector<std::string> headers) {
  return HttpResponse{HttpResult::Success, code, std::move(headers), std::move(body)};
}

void ScriptedTransport::on(std::string url_part, HttpResponse response) {
  standing_.push_back({std::move(url_part), std::move(response)});
}

void ScriptedTransport::on_once(std::string url_part, HttpResponse response) {
  once_.push_back({std::move(url_part), std::move(response)});
}

void ScriptedTransport::enqueue(HttpResponse response) { queue_.push_back(std::move(response)); }

std::vector<HttpRequestData> ScriptedTransport::requests_to(const std::string& url_part) const {
  std::vector<HttpRequestData> out;
  // Plain substring search, so an empty url_part selects every request.
  std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(out),
               [&](const HttpRequestData& r) { return r.url.find(url_part) != std::string::npos; });
  return out;
}

HttpTransport::Ticket ScriptedTransport::start(HttpRequestData request) {
  const Ticket ticket = next_ticket_++;
  // The answer is worked out before the request is moved into the record, since it reads the URL.
  pending_.emplace(ticket, answer(request.url));
  requests_.push_back(std::move(request));
  return ticket;
}

std::optional<HttpResponse> ScriptedTransport::take(Ticket ticket) {
  // The ticket stays pending while held, so the same take succeeds after release().
  if (held_) return std::nullopt;
  const auto found = pending_.find(ticket);
  if (found == pending_.end()) return std::nullopt;
  // Moved out first, because erasing the entry destroys the stored response.
  HttpResponse response = std::move(found->second);
  pending_.erase(found);
  return response;
}

HttpResponse ScriptedTransport::answer(const std::string& url) {
  const auto matches = [&](const Rule& rule) { return url.find(rule.url_part) != std::string::npos; };
  if (const auto once = std::find_if(once_.begin(), once_.end(), matches); once != once_.end()) {
    HttpResponse response = std::move(once->response);
    once_.erase(once);
    return response;
  }
  // Searching backwards lets a later rule override an earlier one: after on("/a", reply 200) and
  // on("/a", reply 500), a URL with "/a" gets 500.
  if (const auto standing = std::find_if(standing_.rbegin(), standing_.rend(), matches);
      standing != standing_.rend()) {
    // Copied, not moved, since a standing rule must answer again.
    return standing->response;
  }
  if (!queue_.empty()) {
    HttpResponse response = std::move(queue_.front());
    queue_.pop_front();
    return response;
  }
  return HttpResponse{};  // RequestFailed, code 0
}

}  // namespace engine
