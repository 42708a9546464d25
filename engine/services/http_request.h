#pragma once
// A node that runs one HTTP request at a time through the tree's HttpTransport service.
//
// The completion is looked for in every frame (the node processes even while the tree is paused),
// from the tree's next process pass on: `request_completed` never fires inside request() nor in
// the process pass during which the request was made, and always on the main thread. Freeing the node, or queueing it (or a parent) for deletion, drops a
// completion still on its way.
// The transport service must not be replaced while a request is in flight.

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "engine/services/http_transport.h"

namespace engine {

enum class HttpRequestError {
  Ok,
  Busy,         // a request of this node is still in flight
  NotInTree,    // the node needs the tree to find the transport and to be polled
  NoTransport,  // the tree provides no HttpTransport
};

class HttpRequest : public Node {
 public:
  HttpRequest();
  explicit HttpRequest(std::string name);
  ~HttpRequest() override;

  HttpRequestError request(std::string url, std::vector<std::string> headers = {},
                           HttpMethod method = HttpMethod::Get, std::string body = {});
  bool is_busy() const { return transport_ != nullptr; }
  // Drops the request in flight, if any; no completion is emitted for it.
  void cancel_request();

  Signal<HttpResponse> request_completed;

 protected:
  void process(double delta) override;

 private:
  HttpTransport* transport_ = nullptr;  // set while a request is in flight
  HttpTransport::Ticket ticket_ = 0;
  bool armed_ = false;  // a process pass has begun since the request was made
};

}  // namespace engine
