/*
 * Parses one command line, checks its options and values, and turns it into calls on Content and
 * Documents, which share one Store opened for the length of the command. run_admin takes the first
 * bare word as the command, and the helpers read the second as its argument and refuse options the
 * command does not know. Wrong usage travels as a UsageError and ends in exit code 2 with the
 * usage text, while other standard exceptions end in 1. The adding and setting commands check
 * their input before they write, so a refused one leaves the data as it was.
 */
#include "backend/admin.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "backend/command_line.h"
#include "backend/content.h"
#include "backend/content_json.h"
#include "backend/documents.h"
#include "backend/http_util.h"
#include "backend/json_input.h"

namespace backend {

const char* const kAdminUsage = R"(admin commands (each with --data DIR, a folder the server has run on):
  set-version VERSION                      lowest client version allowed, e.g. 1.75
  set-status open|closed [--en TEXT] [--pt TEXT] [--es TEXT] [--it TEXT]
  add-message --text TEXT [--to PLAYER_ID|all] [--gold N] [--soul N] [--blood N] [--gem N] [--block REASON]
  list-messages | remove-message ID
  add-gift --type gems|blood|gold|dragon_stones --amount N [--en TEXT] [--pt TEXT] [--es TEXT]
  list-gifts | remove-gift ID
  add-promo-code CODE --gems N
  list-documents | remove-document PLAYER_ID
  identity-key                             prints the identity service's web API key
)";

namespace {

// The number is what add_gift stores as the gift's type. Changing one here leaves gifts already
// stored under the old number.
const std::map<std::string, std::int64_t> kGiftTypes{{"gems", 1}, {"blood", 2}, {"gold", 3}, {"dragon_stones", 4}};

// Balances a message may change by, either way.
constexpr std::int64_t kMaxAdjustment = 1'000'000'000'000;

// Index 0 is the command and index 1 its argument, with options not counted: in "--data d
// remove-gift X", X is word 1. `what` names the missing piece in the error.
std::string word(const CommandLine& line, std::size_t index, const char* what) {
  if (line.words().size() <= index) throw UsageError(std::string("missing ") + what);
  return line.words()[index];
}

// Text that players will read: UTF-8, with line breaks and tabs the only control characters.
std::string checked_text(const std::string& text, const std::string& what) {
  // Bytes are looked at as unsigned char so that those of multi-byte characters, 0x80 and up, pass
  // the `>= 0x20` test; as signed chars they would be negative and fail it. A carriage return is
  // refused, and so is 0x7f, the control character above the printable range.
  bool clean = valid_utf8(text);
  for (const unsigned char c : text) clean = clean && (c >= 0x20 || c == '\n' || c == '\t') && c != 0x7f;
  if (!clean) throw UsageError(what + " must be UTF-8 text without control characters");
  return text;
}

// An absent option gives nullopt instead of an error, which lets each caller choose its own
// fallback. `name` comes without the dashes.
std::optional<std::string> text_option(const CommandLine& line, const char* name) {
  const auto value = line.get(name);
  if (!value) return std::nullopt;
  return checked_text(*value, std::string("--") + name);
}

// A player id, message id or code as clients send them.
std::string checked_id(const std::string& id, const std::string& what) {
  // The length limit named in the message has to agree with what clean_text accepts.
  if (!clean_text(id)) throw UsageError(what + " must be 1 to 128 characters of UTF-8 without control characters");
  return id;
}

void set_version(Content& content, const CommandLine& line) {
  line.only({"data"});
  const auto version = parse_json<Json>(word(line, 1, "the version"));
  // The negated comparison also refuses NaN, for which `> 0` is false. The word is read as JSON,
  // so 1.75 passes, while a value that carries its own quotes is a string and is refused.
  if (!version || !version->is_number() || !(version->get<double>() > 0) || !std::isfinite(version->get<double>())) {
    throw UsageError("the version is a number above 0, e.g. 1.75");
  }
  content.set_minimum_version(version->get<double>());
}

// Builds a fresh status that replaces the stored one whole, notices included. After "set-status
// closed --en Soon", a plain "set-status open" leaves no English notice behind.
void set_status(Content& content, const CommandLine& line) {
  line.only({"data", "en", "pt", "es", "it"});
  const std::string state = word(line, 1, "open or closed");
  if (state != "open" && state != "closed") throw UsageError("the status is open or closed");
  ServerStatus status;
  status.open = state == "open";
  for (const char* language : {"en", "pt", "es", "it"}) {
    if (const auto text = text_option(line, language)) status.notices[language] = *text;
  }
  content.set_server_status(status);
}

std::string add_message(Content& content, Documents& documents, const CommandLine& line) {
  line.only({"data", "text", "to", "gold", "soul", "blood", "gem", "block"});
  ServerMessage m;
  m.message = checked_text(line.require("text"), "--text");
  // Without --to the message goes to "all", the same word that Content::messages_for matches for
  // every player.
  m.deliver_to = checked_id(line.get("to").value_or("all"), "--to");
  // Amounts are changes, not new balances: -500 takes 500 away, and 0, the fallback, leaves that
  // balance out.
  m.gold = line.integer("gold", 0, -kMaxAdjustment, kMaxAdjustment);
  m.soul = line.integer("soul", 0, -kMaxAdjustment, kMaxAdjustment);
  m.blood = line.integer("blood", 0, -kMaxAdjustment, kMaxAdjustment);
  m.gem = line.integer("gem", 0, -kMaxAdjustment, kMaxAdjustment);
  // The presence of --block decides the block and its value is only the reason, so an empty reason
  // still blocks.
  m.is_blocked = line.get("block").has_value();
  m.blocked_reason = text_option(line, "block").value_or("");
  m.need_adjust = m.gold || m.soul || m.blood || m.gem || m.is_blocked;
  // This comes before the block below, so a refused command has blocked nobody. "--gold 100"
  // without --to is refused here, while a message of text alone may go to all.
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
  // The fallback 0 lies below the lowest amount, 1, so leaving --amount out fails the range check;
  // this is what makes the option mandatory.
  g.amount = line.integer("amount", 0, 1, kMaxAdjustment);
  g.en = text_option(line, "en").value_or("");
  // Portuguese and Spanish fall back to the English text: with only --en given, all three hold the
  // same words.
  g.pt = text_option(line, "pt").value_or(g.en);
  g.es = text_option(line, "es").value_or(g.en);
  return content.add_gift(g);
}

void add_promo_code(Content& content, const CommandLine& line) {
  line.only({"data", "gems"});
  std::string code = checked_id(word(line, 1, "the code"), "the code");
  // The game sends codes in upper case.
  for (char& c : code) {
    // Only ASCII letters change, so "gift10" is stored as "GIFT10" and the bytes of accented
    // letters stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // As with gifts, the fallback 0 is out of range, so --gems must be given. Adding a code that
  // exists changes its gems.
  content.set_promo_code(code, line.integer("gems", 0, 1, kMaxAdjustment));
}

// One JSON object a line, so a listing reads back unambiguously whatever its texts hold.
void list_messages(Content& content, std::ostream& out) {
  for (const auto& m : content.all_messages()) {
    OrderedJson entry = message_json(m);
    // The creation time, in Unix milliseconds, is added here to the fields that message_json
    // writes.
    entry["createdAt"] = m.created_at;
    out << print_json(entry) << '\n';
  }
}

void list_gifts(Content& content, std::ostream& out) {
  for (const auto& g : content.all_gifts()) out << print_json(gift_json(g)) << '\n';
}

void list_documents(Documents& documents, std::ostream& out) {
  for (const auto& d : documents.list()) {
    out << print_json(OrderedJson{{"id", d.id},
                                  {"player_name", d.player_name},
                                  {"updatedAt", d.updated_at},
                                  {"storedBytes", d.stored_bytes},
                                  {"blocked", d.blocked}})
        << '\n';
  }
}

// Runs a remove command: `remove` says whether the row was there.
template <class Remove>
void remove_one(const CommandLine& line, const char* what, Remove remove) {
  line.only({"data"});
  const std::string id = word(line, 1, what);
  // A missing row is not a usage mistake: the plain runtime_error makes run_admin print one line
  // and return 1, without the usage text.
  if (!remove(id)) throw std::runtime_error(std::string("no ") + what + " " + id);
}

void print_identity_key(Content& content, const CommandLine& line, std::ostream& out) {
  line.only({"data"});
  const auto key = content.setting("identity_key");
  // Settings hold JSON text, so the key is stored as a quoted string and has to be parsed before
  // it is printed bare. A missing setting, unreadable JSON and a value of another type all end in
  // the same error.
  const auto value = key ? parse_json<Json>(*key) : std::nullopt;
  if (!value || !value->is_string()) throw UsageError("no identity key yet: start the server once");
  out << value->get<std::string>() << '\n';
}

// The admin command changes a server's data: a folder without it is a mistyped path, never a new store.
std::string existing_data_folder(const CommandLine& line) {
  const std::string folder = line.require("data");
  // The database file itself is looked for, so an existing but unrelated folder is refused too.
  if (!std::filesystem::exists(folder + "/backend.db")) {
    throw UsageError("no back-end data in " + folder + " (start the server once with --data " + folder + ")");
  }
  return folder;
}

}  // namespace

int run_admin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const CommandLine line(args);
    const std::string command = word(line, 0, "command");
    // The folder is checked before the Store is constructed on it; the other order would let a
    // mistyped path reach the Store first. Content and Documents refer to this one store, so it is
    // declared before them and outlives them.
    Store store(existing_data_folder(line));
    Content content(store);
    Documents documents(store);
    if (command == "set-version") {
      set_version(content, line);
    } else if (command == "set-status") {
      set_status(content, line);
    } else if (command == "add-message") {
      // The new id is printed because remove-message needs it; add-gift does the same for
      // remove-gift.
      out << "message " << add_message(content, documents, line) << '\n';
    } else if (command == "list-messages") {
      line.only({"data"});
      list_messages(content, out);
    } else if (command == "remove-message") {
      remove_one(line, "message", [&](const std::string& id) { return content.remove_message(id); });
    } else if (command == "add-gift") {
      out << "gift " << add_gift(content, line) << '\n';
    } else if (command == "list-gifts") {
      line.only({"data"});
      list_gifts(content, out);
    } else if (command == "remove-gift") {
      remove_one(line, "gift", [&](const std::string& id) { return content.remove_gift(id); });
    } else if (command == "add-promo-code") {
      add_promo_code(content, line);
    } else if (command == "list-documents") {
      line.only({"data"});
      list_documents(documents, out);
    } else if (command == "remove-document") {
      remove_one(line, "document", [&](const std::string& id) { return documents.remove(id); });
    } else if (command == "identity-key") {
      print_identity_key(content, line, out);
    } else {
      throw UsageError("unknown admin command " + command);
    }
    // Flushing and closing happen inside the try, so an exception from either is reported with
    // exit code 1 instead of counting as success.
    out.flush();
    store.close();
    return 0;
  } catch (const UsageError& e) {
    // UsageError derives from std::runtime_error, so its handler has to stand before the general
    // one, which would otherwise catch it and return 1 without the usage text.
    err << e.what() << "\n" << kAdminUsage;
    return 2;
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return 1;
  }
}

}  // namespace backend
