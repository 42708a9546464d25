/*
 * Builds a value in place inside the caller's target, which must outlive the capture; the capture
 * ends by itself once the outermost value is complete.
 */
#include "backend/json_capture.h"

namespace backend {

void JsonCapture::begin(OrderedJson& target) {
  root_ = &target;
  open_.clear();
}

OrderedJson& JsonCapture::place(OrderedJson value) {
  if (open_.empty()) {
    *root_ = std::move(value);
    return *root_;
  }
  OrderedJson& container = *open_.back();
  if (container.is_array()) {
    container.push_back(std::move(value));
    return container.back();
  }
  OrderedJson& slot = container[key_];
  // A repeated key replaces the earlier value.
  slot = std::move(value);
  return slot;
}

void JsonCapture::value(OrderedJson scalar) {
  place(std::move(scalar));
  if (open_.empty()) root_ = nullptr;
}

// The stored pointer stays valid because a parent container gains no elements until this one is
// closed.
void JsonCapture::open(OrderedJson container) { open_.push_back(&place(std::move(container))); }

void JsonCapture::close() {
  open_.pop_back();
  if (open_.empty()) root_ = nullptr;
}

}  // namespace backend
