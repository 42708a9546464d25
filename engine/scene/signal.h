#pragma once
// A list of handlers called in connection order. A connection made with a receiver node ends when that
// node is freed; handlers may free nodes, connect or disconnect while the signal is being emitted.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/node_ref.h"

namespace engine {

enum class ConnectFlags { None, OneShot };

struct Connection {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Node* receiver, Handler handler, ConnectFlags flags = ConnectFlags::None) {
    return add(receiver, std::move(handler), flags);
  }
  Connection connect(Handler handler, ConnectFlags flags = ConnectFlags::None) {
    return add(nullptr, std::move(handler), flags);
  }

  bool disconnect(Connection connection) {
    if (!state_) return false;
    for (auto& slot : state_->slots)
      if (slot->active && slot->id == connection.id) {
        slot->active = false;
        state_->compact();
        return true;
      }
    return false;
  }

  void disconnect_all(Node* receiver) {
    if (!state_) return;
    for (auto& slot : state_->slots)
      if (slot->has_receiver && slot->receiver.get() == receiver) slot->active = false;
    state_->compact();
  }

  // Handlers connected during the emit wait for the next one; disconnected ones are skipped at once.
  void emit(Args... args) {
    if (!state_) return;
    std::shared_ptr<State> state = state_;  // survives the signal's owner being destroyed by a handler
    ++state->emitting;
    // While emitting, slots are only added, never dropped, so each one outlives its handler's call.
    const std::size_t count = state->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      Slot& slot = *state->slots[i];
      if (!slot.live()) continue;
      if (slot.one_shot) slot.active = false;
      slot.handler(args...);
    }
    --state->emitting;
    state->compact();
  }

  std::size_t connection_count() const {
    std::size_t n = 0;
    if (state_)
      for (const auto& slot : state_->slots) n += slot->live() ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::uint64_t id = 0;
    bool has_receiver = false;
    bool one_shot = false;
    bool active = true;
    NodeRef<Node> receiver;
    Handler handler;

    bool live() const { return active && (!has_receiver || receiver.get() != nullptr); }
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t next_id = 1;
    int emitting = 0;

    void compact() {
      if (emitting > 0) return;
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->live(); });
    }
  };

  Connection add(Node* receiver, Handler handler, ConnectFlags flags) {
    if (!state_) state_ = std::make_shared<State>();
    auto slot = std::make_shared<Slot>();
    slot->id = state_->next_id++;
    slot->has_receiver = receiver != nullptr;
    slot->one_shot = flags == ConnectFlags::OneShot;
    slot->receiver = NodeRef<Node>(receiver);
    slot->handler = std::move(handler);
    state_->slots.push_back(std::move(slot));
    return Connection{state_->slots.back()->id};
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
