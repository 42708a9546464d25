#pragma once
// Builds one value of a JSON text from a streaming parser's events, so a reader that passes over the whole
// text keeps only the parts it wants.

#include <string>
#include <vector>

#include "backend/json_input.h"

namespace backend {

class JsonCapture {
 public:
  // The next value read is built into `target`.
  void begin(OrderedJson& target);
  // Whether a value is being built.
  bool active() const { return root_ != nullptr; }

  void value(OrderedJson scalar);
  void key(const std::string& name) { key_ = name; }
  void open(OrderedJson container);  // an empty object or array
  void close();

 private:
  OrderedJson& place(OrderedJson value);

  OrderedJson* root_ = nullptr;
  std::vector<OrderedJson*> open_;  // the containers being filled, innermost last
  std::string key_;
};

}  // namespace backend
