#include "backend/admin.h"

#include <map>

#include "backend/command_line.h"
#include "backend/content.h"
#include "backend/documents.h"
#include "backend/json_input.h"

namespace backend {

const char* const kAdminUsage = R"(admin commands (each with --data DIR):
  set-version VERSION                      lowest client version allowed, e.g. 1.75
  set-status open|closed [--en TEXT] [--pt TEXT] [--es TEXT] [--it TEXT]
  add-message --text TEXT [--to PLAYER_ID|all] [--gold N] [--soul N] [--blood N] [--gem N] [--block REASON]
  add-gift --type gems|blood|gold|dragon_stones --amount N [--en TEXT] [--pt TEXT] [--es TEXT]
  add-promo-code CODE --gems N
  identity-key                             prints the identity service's web API key
)";

namespace {

const std::map<std::string, std::int64_t> kGiftTypes{{"gems", 1}, {"blood", 2}, {"gold", 3}, {"dragon_stones", 4}};

std::string word(const CommandLine& line, std::size_t index, const char* what) {
  if (line.words().size() <= index) throw UsageError(std::string("missing ") + what);
  return line.words()[index];
}

void set_status(Content& content, const CommandLine& line) {
  line.only({"data", "en", "pt", "es", "it"});
  const std::string state = word(line, 1, "open or closed");
  if (state != "open" && state != "closed") throw UsageError("the status is open or closed");
  ServerStatus status;
  status.open = state == "open";
  for (const char* language : {"en", "pt", "es", "it"}) {
    if (const auto text = line.get(language)) status.notices[language] = *text;
  }
  content.set_server_status(status);
}

std::string add_message(Content& content, Documents& documents, const CommandLine& line) {
  line.only({"data", "text", "to", "gold", "soul", "blood", "gem", "block"});
  ServerMessage m;
  m.message = line.require("text");
  m.deliver_to = line.get("to").value_or("all");
  m.gold = line.integer("gold", 0);
  m.soul = line.integer("soul", 0);
  m.blood = line.integer("blood", 0);
  m.gem = line.integer("gem", 0);
  m.is_blocked = line.get("block").has_value();
  m.blocked_reason = line.get("block").value_or("");
  m.need_adjust = m.gold || m.soul || m.blood || m.gem || m.is_blocked;
  if (m.need_adjust && m.deliver_to == "all") throw UsageError("balances and blocks apply to one player: use --to");
  // The server holds the block itself: the player's own document cannot lift it.
  if (m.is_blocked) documents.block(m.deliver_to, m.blocked_reason);
  return content.add_message(m);
}

std::string add_gift(Content& content, const CommandLine& line) {
  line.only({"data", "type", "amount", "en", "pt", "es"});
  const auto type = kGiftTypes.find(line.require("type"));
  if (type == kGiftTypes.end()) throw UsageError("the gift type is gems, blood, gold or dragon_stones");
  ServerGift g;
  g.type = type->second;
  g.amount = line.integer("amount", 0);
  if (g.amount <= 0) throw UsageError("--amount must be above 0");
  g.en = line.get("en").value_or("");
  g.pt = line.get("pt").value_or(g.en);
  g.es = line.get("es").value_or(g.en);
  return content.add_gift(g);
}

void add_promo_code(Content& content, const CommandLine& line) {
  line.only({"data", "gems"});
  std::string code = word(line, 1, "the code");
  // The game sends codes in upper case.
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::int64_t gems = line.integer("gems", 0);
  if (gems <= 0) throw UsageError("--gems must be above 0");
  content.set_promo_code(code, gems);
}

}  // namespace

int run_admin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const CommandLine line(args);
    const std::string command = word(line, 0, "command");
    Store store(line.require("data"));
    Content content(store);
    Documents documents(store);
    if (command == "set-version") {
      line.only({"data"});
      const std::string text = word(line, 1, "the version");
      const auto version = parse_json<Json>(text);
      if (!version || !version->is_number()) throw UsageError("the version is a number, e.g. 1.75");
      content.set_minimum_version(version->get<double>());
    } else if (command == "set-status") {
      set_status(content, line);
    } else if (command == "add-message") {
      out << "message " << add_message(content, documents, line) << '\n';
    } else if (command == "add-gift") {
      out << "gift " << add_gift(content, line) << '\n';
    } else if (command == "add-promo-code") {
      add_promo_code(content, line);
    } else if (command == "identity-key") {
      line.only({"data"});
      const auto key = content.setting("identity_key");
      const auto value = key ? parse_json<Json>(*key) : std::nullopt;
      if (!value || !value->is_string()) throw UsageError("no identity key yet: start the server once");
      out << value->get<std::string>() << '\n';
    } else {
      throw UsageError("unknown admin command " + command);
    }
    return 0;
  } catch (const UsageError& e) {
    err << e.what() << "\n" << kAdminUsage;
    return 2;
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return 1;
  }
}

}  // namespace backend
