#pragma once
// One HTTP request as the back end's functions see it, and the reply they fill in.

#include <map>
#include <string>

namespace backend {

struct Request {
  std::string method;  // "GET", "POST", ...
  std::string path;    // the target without its query
  std::multimap<std::string, std::string> params;  // query values, percent-decoded
  std::map<std::string, std::string> headers;      // names in lower case
  std::string body;
  std::string remote_address;  // the peer's IP address as text

  bool has_param(const std::string& name) const { return params.count(name) != 0; }
  // The first value of `name`, "" when absent.
  std::string param(const std::string& name) const;
  // The header `lower_case_name`, "" when absent.
  std::string header(const std::string& lower_case_name) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
};

// The query values of `query` (the text after "?"): "+" and percent escapes decoded.
std::multimap<std::string, std::string> parse_query(const std::string& query);

}  // namespace backend
