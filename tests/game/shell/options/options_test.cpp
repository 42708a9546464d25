// The options window: pause, the paid name change, the linked e-mail, the report form, languages,
// sound switches, the community reward, the mail link, flags, the backup restore and the soft
// reset offer.

#include <gtest/gtest.h>

#include "engine/services/url.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "game/account/account_looks.h"
#include "game/account/change_name.h"
#include "game/account/register.h"
#include "game/data/country_codes.h"
#include "game/shell/options/flags_list.h"
#include "game/shell/options/options.h"
#include "game/shell/options/soft_reset.h"
#include "game/shell/promo_code.h"
#include "game/state/utils.h"
#include "tests/game/account/account_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// Built on the account fixture, because the window reads the stored account data as well as the
// game state.
class OptionsTest : public AccountTest {
 protected:
  Options* open_options() { return open<Options>("Scenes/Options"); }
  engine::Button* button(Options* window, const std::string& path) { return window->get_node<engine::Button>(path); }
};

// Closing takes effect over a step: the node leaves the tree and the pause ends, and both are
// checked after it.
TEST_F(OptionsTest, OpeningPausesAndClosingResumes) {
  Options* window = open_options();
  EXPECT_TRUE(tree.paused());
  EXPECT_TRUE(window->is_in_group(Options::kGroup));
  ASSERT_TRUE(press(window, "Panel/Close"));
  step();
  EXPECT_FALSE(tree.paused());
  EXPECT_FALSE(tree.root()->get_node("Options"));
}

// A window takes the linked address from the play data when it opens. The guest window is
// therefore closed and stepped away before an account with an address is written and a second
// window opened.
TEST_F(OptionsTest, LinkedEmailDisablesLinking) {
  Options* guest = open_options();
  EXPECT_FALSE(button(guest, "Panel/LinkEmail")->disabled);
  EXPECT_FALSE(guest->get_node<engine::Control>("Panel/LinkedEmail")->visible);
  ASSERT_TRUE(press(guest, "Panel/LinkEmail"));
  auto* registration = guest->get_node<Register>("Register");
  ASSERT_TRUE(registration);
  // The same registration window serves more than one purpose; this flag tells it to link an
  // address.
  EXPECT_TRUE(registration->email_link);
  guest->close();
  step();

  write_play_data("acct-9", "ann@example.org");
  Options* linked = open_options();
  EXPECT_TRUE(button(linked, "Panel/LinkEmail")->disabled);
  EXPECT_TRUE(linked->get_node<engine::Control>("Panel/LinkedEmail")->visible);
  EXPECT_EQ(label_text(linked, "Panel/LinkedEmail/Email"), "ann@example.org");
}

// 49 gems leave the button disabled, and one more makes exactly 50, which is enough and leaves
// zero. Paying opens the name window, and while that is open further calls must take nothing.
TEST_F(OptionsTest, NameChangeCostsFiftyGemsOncePerChange) {
  state->receive_gems(49, false, true);
  Options* poor = open_options();
  EXPECT_TRUE(button(poor, "Panel/ChangeName")->disabled);
  EXPECT_EQ(poor->get_node<engine::Label>("Panel/ChangeName/Cost")->font_color == account_looks::kError, true);
  poor->close();
  step();

  state->receive_gems(1, false, true);
  Options* window = open_options();
  ASSERT_TRUE(press(window, "Panel/ChangeName"));
  EXPECT_EQ(state->get_gems(), 0);
  ASSERT_TRUE(window->get_node<ChangeName>("ChangeName"));
  // More presses while that window is open buy nothing more.
  state->receive_gems(100, false, true);
  // Calls the method itself, so the guard against paying twice has to sit in it and not in the
  // state of the button.
  window->change_name();
  window->change_name();
  EXPECT_EQ(state->get_gems(), 100);
  window->get_node("ChangeName")->queue_free();
  step();
  // With the name window gone the next change is a new purchase: 100 - 50 = 50.
  window->change_name();
  EXPECT_EQ(state->get_gems(), 50);
}

TEST_F(OptionsTest, ReportLengthRule) {
  Options* window = open_options();
  auto* text = window->get_node<engine::LineEdit>("Report/Text");
  auto* counter = window->get_node<engine::Label>("Report/Counter");
  auto* send = button(window, "Report/Send");
  // The values on both sides of each limit. The text is not cut at 254: with 255 characters the
  // counter reads 255/254 and sending is blocked.
  for (int length : {0, 1, 254, 255}) {
    text->set_text(std::string(static_cast<std::size_t>(length), 'x'));
    step();
    bool allowed = length >= 1 && length <= Options::kMaxReportLength;
    EXPECT_EQ(send->disabled, !allowed) << length;
    // The 254 is written out on purpose, so a change of kMaxReportLength shows up here.
    EXPECT_EQ(counter->text, std::to_string(length) + "/254");
    EXPECT_EQ(counter->font_color == account_looks::kError, !allowed) << length;
  }
}

// The failing round comes first and must leave the form open, so the player can try again. The
// record of requests is kept over both rounds and checked after the loop.
TEST_F(OptionsTest, ReportIsPostedAndTheFormClosesOnlyOnSuccess) {
  for (int code : {500, 200}) {
    SCOPED_TRACE(code);
    services.http().on_once("saveReport", ScriptedTransport::reply(code, "{}"));
    Options* window = open_options();
    ASSERT_TRUE(press(window, "Panel/ReportButton"));
    ASSERT_TRUE(engine::ui_testing::type_text(window->get_node<engine::LineEdit>("Report/Text"), "It & broke"));
    step();
    // The reply is held so that the state between the press and the answer can be seen.
    services.http().hold();
    ASSERT_TRUE(press(window, "Report/Send"));
    EXPECT_TRUE(window->get_node<engine::Control>("Report/Sending")->visible);
    services.http().release();
    step(2);
    EXPECT_EQ(window->get_node<engine::Control>("Report")->visible, code != 200);
    EXPECT_EQ(window->get_node<engine::Control>("Report/Sending")->visible, code != 200);
    window->close();
    step();
  }
  auto sent = services.http().requests_to("saveReport");
  ASSERT_EQ(sent.size(), 2u);
  const auto& uuids = services.os().uuids_given();
  ASSERT_EQ(uuids.size(), 2u);
  // Each report draws its own uuid, also when the text is the same as before.
  EXPECT_NE(uuids[0], uuids[1]);
  EXPECT_EQ(sent[1].url, "https://127.0.0.1:8443/saveReport?uuid=" + uuids[1] + "&userId=" + kGuestId);
  auto body = engine::parse_json(sent[1].body);
  ASSERT_TRUE(body);
  const engine::Dictionary& fields = body.value->as_dictionary();
  // The ampersand must come through unchanged: the text travels in the JSON body, not in the
  // address, where it would split the query.
  EXPECT_EQ(fields.find("data")->as_dictionary().find("text")->get_string(""), "It & broke");
  EXPECT_EQ(fields.find("timestamp")->as_dictionary().find("time")->get_string(""), "22:13:20");
  EXPECT_EQ(fields.find("timestamp")->as_dictionary().find("date")->get_string(""), "14/11/2023");
}

TEST_F(OptionsTest, LanguageButtonsSwitchTheLocaleMarkTheEntryAndSave) {
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, R"({"status":1})"));
  Options* window = open_options();
  auto* entries = window->get_node<engine::Node>("Panel/Languages");
  // Italian comes twice in a row: choosing the current language again must keep its mark and still
  // save once.
  for (const char* code : {"pt", "it", "it", "en"}) {
    SCOPED_TRACE(code);
    // Counted before each press, so that the check at the end of the round means exactly one new
    // save.
    std::size_t saves = services.http().requests_to("updateUserInfo").size();
    ASSERT_TRUE(press(window, std::string("Panel/Languages/") + code));
    step();
    EXPECT_EQ(state->options.language, code);
    EXPECT_EQ(services.translation().locale(), code);
    EXPECT_EQ(label_text(window, "Panel/Title"), services.translation().tr("OPTION_TITLE"));
    for (engine::Node* entry : entries->children()) {
      // One entry at full opacity marks the choice, so the entry chosen before must be dimmed
      // again.
      double expected = entry->name() == code ? 1.0 : Options::kOtherLanguageOpacity;
      EXPECT_DOUBLE_EQ(static_cast<engine::Control*>(entry)->modulate.a, expected) << entry->name();
    }
    EXPECT_EQ(services.http().requests_to("updateUserInfo").size(), saves + 1);
  }
  auto saved = bodies_to("updateUserInfo");
  EXPECT_EQ(saved.back().as_dictionary().find("data")->as_dictionary().find("options")->as_dictionary().find("language")->get_string(""),
            "en");
}

// Music is heard on bus 1 and effects on bus 2, and each switch must move its own bus alone. After
// the first press bus 2 is still at 0 dB, which is unchanged volume.
TEST_F(OptionsTest, SoundSwitchesFlipSaveAndReachTheBuses) {
  services.http().on("updateUserInfo", ScriptedTransport::reply(200, R"({"status":1})"));
  Options* window = open_options();
  // The presses flip the switches, so the checks below hold only if both start switched on.
  ASSERT_TRUE(state->options.bgm && state->options.sfx);
  ASSERT_TRUE(press(window, "Panel/Bgm"));
  step();
  EXPECT_FALSE(state->options.bgm);
  EXPECT_LE(services.audio().bus_volume_db(1), engine::Audio::kSilentDb);
  EXPECT_DOUBLE_EQ(services.audio().bus_volume_db(2), 0);
  ASSERT_TRUE(press(window, "Panel/Sfx"));
  step();
  EXPECT_LE(services.audio().bus_volume_db(2), engine::Audio::kSilentDb);
  // Each switch shows the picture of its state.
  EXPECT_NE(window->get_node<engine::TextureButton>("Panel/Bgm")->texture_normal.find("off"), std::string::npos);
  ASSERT_TRUE(press(window, "Panel/Bgm"));
  EXPECT_NE(window->get_node<engine::TextureButton>("Panel/Bgm")->texture_normal.find("on"), std::string::npos);
}

// The second press opens the link again but pays nothing more: each totem stays at three pieces
// and level 2, while the count of opened links reaches two.
TEST_F(OptionsTest, CommunityRewardIsGivenOnce) {
  Options* window = open_options();
  for (int press_count = 1; press_count <= 2; ++press_count) {
    ASSERT_TRUE(press(window, "Panel/Community"));
    step();
    EXPECT_EQ(services.os().opened_links().back(), "https://creepline.example/community");
    for (const TotemState& totem : state->totems.values) {
      EXPECT_EQ(totem.quantity, 3);
      EXPECT_EQ(totem.level, 2);
      // The date must be filled in from the test clock, which stands at 22:13 on 14 November 2023.
      ASSERT_TRUE(totem.last_consume_date);
      EXPECT_EQ(totem.last_consume_date->year, 2023);
      EXPECT_EQ(totem.last_consume_date->hour, 22);
    }
    EXPECT_TRUE(state->already_in_discord);
    EXPECT_FALSE(window->get_node<engine::Control>("Panel/Community/FreeTotem")->visible);
  }
  EXPECT_EQ(services.os().opened_links().size(), 2u);
}

// The id holds a space and an ampersand. Left as it is, the ampersand would end the body of the
// mail link and start another field, so the id would arrive cut short.
TEST_F(OptionsTest, SupportMailEncodesEveryPart) {
  write_play_data("id with space&more", "");
  Options* window = open_options();
  ASSERT_TRUE(press(window, "Panel/Contact"));
  const std::string& link = services.os().opened_links().back();
  std::string subject = engine::percent_encode(services.translation().tr("EMAIL_SUBJECT"));
  EXPECT_EQ(link, "mailto:support@creepline.example?subject=" + subject + "&body=" +
                      engine::percent_encode(services.translation().tr("EMAIL_USER_ID") + "id with space&more"));
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(link.find("&more"), std::string::npos);
}

TEST_F(OptionsTest, FlagListHoldsEveryCodeAndChoosingOneHidesThePanel) {
  // Starts without a country, so that choosing one below is what hides the flag button.
  state->country_code = std::nullopt;
  Options* window = open_options();
  auto* loading = window->get_node<engine::Control>("Panel/Flag/Loading");
  ASSERT_TRUE(press(window, "Panel/Flag"));
  // The list is built after a delay. Until then the loading sign shows and the list must not exist
  // yet.
  EXPECT_TRUE(loading->visible);
  EXPECT_FALSE(window->get_node("FlagsList"));
  run_for(Options::kFlagListDelay + 0.2);
  auto* list = window->get_node<FlagsList>("FlagsList");
  ASSERT_TRUE(list);
  // Written out so that a lost or added country code is noticed. The first and last names below,
  // at index 0 and 245, check the order as well.
  EXPECT_EQ(list->ready_flags(), 246);
  EXPECT_FALSE(loading->visible);
  auto* grid = list->get_node<engine::Node>("Panel/Scroll/Flags");
  ASSERT_EQ(grid->child_count(), kCountryCodes.size());
  EXPECT_EQ(grid->get_child(0)->name(), "af");
  EXPECT_EQ(grid->get_child(245)->name(), "zw");
  EXPECT_EQ(static_cast<SetFlag*>(grid->get_child(0))->texture_normal, "Sprites/CountryFlags/af_64.png");

  // The signal is emitted directly, so the flag need not be scrolled into view.
  static_cast<SetFlag*>(grid->get_child(0))->pressed.emit();
  step();
  EXPECT_EQ(state->country_code, "af");
  EXPECT_FALSE(window->get_node("FlagsList"));
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/Flag")->visible);
}

// The player's own flag is dimmed and the others keep full opacity.
TEST_F(OptionsTest, CurrentFlagIsDimmedAndAButtonWithoutCodeGoes) {
  state->country_code = "pt";
  auto* list = tree.root()->add_child_new<FlagsList>();
  step();
  auto* grid = list->get_node<engine::Node>("Panel/Scroll/Flags");
  EXPECT_DOUBLE_EQ(grid->get_node<engine::Control>("pt")->modulate.a, SetFlag::kCurrentOpacity);
  EXPECT_DOUBLE_EQ(grid->get_node<engine::Control>("es")->modulate.a, 1.0);
  grid->add_child_new<SetFlag>(std::nullopt);
  step();
  EXPECT_EQ(grid->child_count(), kCountryCodes.size());
  // The button without a code removes itself but still reports ready, so the count is 246 + 1
  // while the grid is back to one child per code.
  EXPECT_EQ(list->ready_flags(), 247);
}

TEST_F(OptionsTest, BackupRestoreWithAndWithoutABackup) {
  Options* without = open_options();
  EXPECT_TRUE(button(without, "BackupPanel/Yes")->disabled);
  EXPECT_EQ(label_text(without, "BackupPanel/Description"), services.translation().tr("BACKUP_NONE"));
  without->close();
  step();

  PlayData backup;
  backup.id = kGuestId;
  backup.backup = true;
  state->currentLevel = 33;
  // Level 33 is in the state just while this snapshot is taken, and then goes back to 1. A 33 in
  // the play data later can therefore come only from the backup.
  backup.data = state->prepare_data_to_update();
  state->currentLevel = 1;
  std::string when = backup.data.as_dictionary().find("data")->as_dictionary().find("mobile_updated_time_human")->get_string("");
  // An empty time would let the description check below pass without showing when the backup was
  // made.
  ASSERT_FALSE(when.empty());
  ASSERT_TRUE(save(tree).save_play_data_backup(backup));
  Options* window = open_options();
  ASSERT_TRUE(press(window, "Panel/Backup"));
  EXPECT_EQ(label_text(window, "BackupPanel/Description"), services.translation().tr("BACKUP_DESCRIPTION") + when);
  ASSERT_TRUE(press(window, "BackupPanel/Yes"));
  // The restore writes the stored play data at once, and the game quits about a second later. The
  // restored level is looked for in the file, not in the running state.
  EXPECT_EQ(save(tree).load_play_data()->data.as_dictionary().find("data")->as_dictionary().find("level")->as_dictionary().find("level")->get_int(0), 33);
  EXPECT_FALSE(tree.quit_requested());
  run_for(1.2);
  EXPECT_TRUE(tree.quit_requested());
}

TEST_F(OptionsTest, PromoCodeWindowOpensInside) {
  Options* window = open_options();
  ASSERT_TRUE(press(window, "Panel/PromoCode"));
  EXPECT_TRUE(window->get_node<PromoCode>("PromoCode"));
}

// Of 1000 souls 700 are spent, which leaves 300. Accepting pays the 700 back and sets the unit
// from level 9 to 1; declining leaves both as they are.
TEST_F(OptionsTest, SoftResetRefundsSpentSoulsOrOnlyNotesTheOffer) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    engine::TestServices local;
    install_game(local.tree);
    Global& g = global(local.tree);
    g.receive_souls(1000, false);
    g.spend_player_souls(700);
    g.Units.find(1)->level = Utils::encrypt(9);
    // A leftover from an earlier reset. Opening the offer must clear it, or it would mix with the
    // amount noted on accepting.
    g.soft_reset_soul_spent = 55;
    auto* offer = local.tree.root()->add_child_new<SoftReset>();
    local.step();
    EXPECT_EQ(g.soft_reset_soul_spent, Number(0));
    EXPECT_NE(offer->get_node<engine::Label>("Panel/Description")->text.find("700"), std::string::npos);
    accept ? offer->accept() : offer->decline();
    local.step();
    EXPECT_FALSE(local.tree.root()->get_node("SoftReset"));
    ASSERT_EQ(g.used_soft_resets.size(), 1u);
    // Either answer notes the current version as used, once.
    EXPECT_EQ(g.used_soft_resets[0], g.current_version);
    EXPECT_EQ(g.get_soul(), accept ? 1000 : 300);
    EXPECT_EQ(Utils::decrypt(g.Units.find(1)->level), accept ? 1 : 9);
    // Accepting moves the 700 from the spent counter to this field, so the same souls cannot be
    // refunded from the counter a second time.
    EXPECT_EQ(g.soft_reset_soul_spent, Number(accept ? 700 : 0));
    EXPECT_EQ(g.track.find("soul")->spent, Number(accept ? 0 : 700));
  }
}

}  // namespace
}  // namespace game
