#pragma once
// Reads JSON text one token at a time without copying it: a key or a text comes as a view of the input
// between its quotes, a number as its characters. Saves are the busiest request and their documents are
// large: a reader that wants a few figures of one builds nothing for the rest. The text is checked as
// strictly as the server's parser checks it (UTF-8, escapes, numbers, nesting).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class JsonScanner {
 public:
  enum class Token { begin_object, end_object, begin_array, end_array, key, text, number, true_, false_, null, end, error };

  // Containers nest at most `max_depth` deep.
  JsonScanner(std::string_view text, std::size_t max_depth);

  // The next token; `end` once the one value of the text is read, `error` (and every call after) when the
  // text is not JSON.
  Token next();

  // A key's or a text's characters between the quotes, as written; a number's characters.
  std::string_view raw() const { return raw_; }
  // Whether the key or text holds escapes (its value is then `unescaped(raw())`).
  bool escaped() const { return escaped_; }
  // The containers open after the token (a key counts inside its object).
  std::size_t depth() const { return open_.size(); }
  // Why the text is not JSON.
  bool too_deep() const { return too_deep_; }

 private:
  enum class Expect { value, first_value_or_end, first_key_or_end, key, comma_or_end, nothing, failed };

  Token value();
  Token key();
  Token open(char container, Token token);
  Token close(char container, Token token);
  Token after_value(Token token);
  Token literal(std::string_view word, Token token);
  bool string();
  Token number();
  Token fail();
  void skip_space();

  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t max_depth_;
  std::vector<char> open_;  // '{' or '[' of each open container, innermost last
  Expect expect_ = Expect::value;
  std::string_view raw_;
  bool escaped_ = false;
  bool too_deep_ = false;
};

// The value of a key or text that holds escapes (its raw characters, as the scanner checked them).
std::string unescaped(std::string_view raw);

}  // namespace backend
