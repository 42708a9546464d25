#pragma once
// What the login and registration windows call on the window that opened them.

namespace game {

// The welcome screen: an account was signed in (true) or signed up (false) and written to the
// play-data file.
class SignInHost {
 public:
  virtual void after_register(bool is_login) = 0;

 protected:
  ~SignInHost() = default;
};

// The options window: the guest's progress now lives under the new e-mail account.
class LinkHost {
 public:
  virtual void close() = 0;

 protected:
  ~LinkHost() = default;
};

}  // namespace game
