/*
 * Types into a single text field and checks its text, caret, signals and focus. Typed text goes in
 * as events pushed to the tree, not as calls on the field, so it arrives only while the field has
 * focus; tests therefore press the field, use type_text or call grab_focus first. The fixture
 * records what the two signals emit, which lets tests count changes as well as compare the final
 * text.
 */
#include "engine/ui/line_edit.h"

#include <string>
#include <vector>

#include "engine/ui/ui_testing.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

class LineEditTest : public UiTest {
 protected:
  LineEditTest() {
    edit = place<LineEdit>({{50, 50}, {300, 40}}, nullptr, "Name");
    edit->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
    edit->text_submitted.connect([this](const std::string& t) { submitted.push_back(t); });
  }
  void type(const std::string& text) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = text;
    tree.push_input(event);
    tree.step(1.0 / 60);
  }
  // Owned by the tree, which place() hands it to.
  LineEdit* edit;
  std::vector<std::string> changes, submitted;
};

struct TypingCase {
  const char* name;
  // Zero means no limit, as the no_limit row shows.
  int max_length;
  std::vector<std::string> typed;
  std::string expected;
};

class Typing : public LineEditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, MaxLengthCountsCharacters) {
  const TypingCase& c = GetParam();
  edit->max_length = c.max_length;
  // Gives the field focus; without it the text typed below would go nowhere.
  ASSERT_TRUE(ui_testing::press(edit));
  for (const std::string& t : c.typed) type(t);
  EXPECT_EQ(edit->text(), c.expected);
  EXPECT_EQ(edit->caret_position(), edit->length());
}

// Text over the limit is cut, not refused whole: with limit 4, "abc" leaves one place, so "def"
// adds just "d". Limit 3 keeps three accented letters, which are six bytes. "\xFF" "b" is split
// because b is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(TypingCase{"no_limit", 0, {"abc", "def"}, "abcdef"},
                      TypingCase{"cut_at_limit", 4, {"abc", "def"}, "abcd"},
                      TypingCase{"full_field_takes_nothing", 3, {"abc", "d"}, "abc"},
                      TypingCase{"accents_count_once", 3, {"\xC3\xA9\xC3\xA7\xC3\xA3\xC3\xB5"}, "\xC3\xA9\xC3\xA7\xC3\xA3"},
                      TypingCase{"control_characters_dropped", 0, {"a\nb\tc\x7f"}, "abc"},
                      TypingCase{"broken_utf8_dropped", 0, {"a\xC3", "\xFF" "b"}, "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineEditTest, EditingKeysWorkAtTheCaret) {
  ASSERT_TRUE(ui_testing::type_text(edit, "h\xC3\xA9llo"));
  // Two steps left from the end put the caret between the two l's, so Backspace takes the first
  // and "L" goes in at its place.
  ui_testing::press_key(tree, keys::Left);
  ui_testing::press_key(tree, keys::Left);
  ui_testing::press_key(tree, keys::Backspace);  // removes the first 'l'
  type("L");
  EXPECT_EQ(edit->text(), "h\xC3\xA9Llo");
  ui_testing::press_key(tree, keys::Home);
  ui_testing::press_key(tree, keys::Delete);
  ui_testing::press_key(tree, keys::Backspace);  // nothing before the caret
  EXPECT_EQ(edit->text(), "\xC3\xA9Llo");
  ui_testing::press_key(tree, keys::Enter);
  EXPECT_EQ(submitted, (std::vector<std::string>{"\xC3\xA9Llo"}));
  EXPECT_EQ(changes.back(), "\xC3\xA9Llo");
  EXPECT_EQ(changes.size(), 4u);  // typed, backspace, "L", delete; the idle backspace changed nothing
}

TEST_F(LineEditTest, SecretFieldShowsOneMarkPerCharacter) {
  edit->secret = true;
  edit->placeholder = "PASSWORD";
  // An empty field shows its placeholder readable, even when secret.
  EXPECT_EQ(edit->displayed_text(), "PASSWORD");
  ASSERT_TRUE(ui_testing::type_text(edit, "p\xC3\xA4ss"));
  // The name typed is five bytes but four characters, hence four marks; text() still returns the
  // real characters.
  EXPECT_EQ(edit->displayed_text(), "****");
  EXPECT_EQ(edit->text(), "p\xC3\xA4ss");
}

TEST_F(LineEditTest, FocusFollowsPresses) {
  type("lost");  // not focused yet: nobody takes it
  EXPECT_EQ(edit->text(), "");
  ASSERT_TRUE(ui_testing::press(edit));
  EXPECT_TRUE(edit->has_focus());
  down({500, 900});  // elsewhere
  up({500, 900});
  EXPECT_FALSE(edit->has_focus());
  type("still lost");
  EXPECT_EQ(edit->text(), "");
  edit->grab_focus();
  // Hiding takes the focus away, so the text typed next is lost although grab_focus had just
  // succeeded.
  edit->hide();
  type("hidden");
  EXPECT_EQ(edit->text(), "");
  EXPECT_FALSE(edit->has_focus());
}

TEST_F(LineEditTest, SetTextIsCutAndEmitsNothing) {
  edit->max_length = 5;
  edit->set_text("abcdefgh");
  EXPECT_EQ(edit->text(), "abcde");
  EXPECT_EQ(edit->caret_position(), 5);
  // Text set by code is cut like typed text, but text_changed stays silent.
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace engine::test
