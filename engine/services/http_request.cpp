/*
 * Starts a request on the tree's transport, keeps its ticket, and polls for the reply in each
 * process pass. A non-null transport_ is what marks the node as busy.
 */
#include "engine/services/http_request.h"

#include <utility>

#include "engine/scene/scene_tree.h"

namespace engine {

HttpRequest::HttpRequest() : HttpRequest("HTTPRequest") {}

HttpRequest::HttpRequest(std::string name) : Node(std::move(name)) { set_process_mode(ProcessMode::Always); }

HttpRequest::~HttpRequest() { cancel_request(); }

HttpRequestError HttpRequest::request(std::string url, std::vector<std::string> headers, HttpMethod method,
                                      std::string body) {
  // The refusals come before any member changes, so a refused call leaves the node as it was and
  // emits nothing.
  if (is_busy()) return HttpRequestError::Busy;
  if (!is_inside_tree()) return HttpRequestError::NotInTree;
  HttpTransport* transport = tree()->service<HttpTransport>();
  if (transport == nullptr) return HttpRequestError::NoTransport;
  ticket_ = transport->start(HttpRequestData{method, std::move(url), std::move(headers), std::move(body)});
  transport_ = transport;
  armed_ = false;
  // Until the next process_frame, process ignores the ticket, so even a reply that is ready at
  // once waits for a later pass.
  tree()->process_frame.connect(this, [this] { armed_ = true; }, ConnectFlags::OneShot);
  return HttpRequestError::Ok;
}

void HttpRequest::cancel_request() {
  if (transport_ == nullptr) return;
  transport_->cancel(ticket_);
  transport_ = nullptr;
}

namespace {

// Checks the ancestors too, since deleting a parent takes this node with it.
bool leaving(const Node* node) {
  for (; node != nullptr; node = node->parent())
    if (node->is_queued_for_deletion()) return true;
  return false;
}

}  // namespace

void HttpRequest::process(double /*delta*/) {
  if (transport_ == nullptr || !armed_) return;
  if (leaving(this)) {
    cancel_request();  // a node on its way out (or inside one) takes no more replies
    return;
  }
  std::optional<HttpResponse> response = transport_->take(ticket_);
  if (!response) return;
  transport_ = nullptr;  // free for the next request before the handlers run: they may send one
  request_completed.emit(std::move(*response));
}

}  // namespace engine
