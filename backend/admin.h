#pragma once
// "creepline-backend admin --data DIR COMMAND ...": the operator's changes to a data folder, which a running
// server picks up with its next request.

#include <ostream>
#include <string>
#include <vector>

namespace backend {

// Runs one admin command; returns the process exit code. Output goes to `out`, errors to `err`.
int run_admin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kAdminUsage;

}  // namespace backend
