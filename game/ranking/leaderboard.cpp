/*
 * Shows one leaderboard in a window, filled by two requests in turn. ready() asks for the server's
 * time, on_time_reply() keeps it and sends the board's own request, and on_board_reply() turns the
 * answer into rows. Both replies finish through end_loading(), which swaps the loading text for
 * the header and, on failure, the message.
 */
#include "game/ranking/leaderboard.h"

#include <utility>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/http_request.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/creeps/back_request.h"
#include "game/ranking/board_rows.h"
#include "game/ranking/rank_row.h"
#include "game/ranking/ranking_layout.h"
#include "game/state/backend.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace layout = ranking_layout;

namespace {
constexpr double kLoadingPulse = 1.2;  // seconds of one fade of the loading text
}

// The board kind supplies the title, the value column's caption and the request; the rest of the
// layout is common to all boards.
RankingBoard::RankingBoard(std::string name, const ranking::BoardKind& kind)
    : ui::Window(std::move(name), z_layer::kWindow, layout::kBoardPanel), kind_(kind) {
  engine::Panel* panel = this->panel();
  auto* title = captions.bind(kind.title_key, ui_build::add_label(*panel, "Title", layout::kTitle));
  title->font_size = 26;
  captions.bind("DEFAULT_LEADERBOARD", ui_build::add_label(*panel, "Heading", layout::kHeading));
  ui_build::add_button(*panel, "Close", layout::kClose, "X")->pressed.connect(this, [this] { close(); });

  loading_ = ui_build::add<engine::Control>(*panel, layout::kLoading, "Loading");
  loading_->mouse_filter = engine::MouseFilter::Ignore;
  auto* loading_text = captions.bind("DEFAULT_LOADING", ui_build::add_label(*loading_, "Label", {0, 0, layout::kLoading.width, layout::kLoading.height}));
  loading_text->horizontal_alignment = engine::HAlign::Center;
  loading_animation_ = loading_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation pulse;
  pulse.length = kLoadingPulse;
  pulse.loop = true;
  // The opacity climbs from 0.4 to 1 and drops back at each loop: at 0.6 s of 1.2 s it is 0.7.
  pulse.on_update = [loading_text](double at) { loading_text->modulate.a = 0.4 + 0.6 * (at / kLoadingPulse); };
  loading_animation_->add_animation("default", std::move(pulse));

  message_ = captions.bind("RANK_UNAVAILABLE", ui_build::add_label(*panel, "Message", layout::kMessage));
  message_->autowrap = true;
  message_->horizontal_alignment = engine::HAlign::Center;
  message_->visible = false;

  column_header_ = ui_build::add<engine::Control>(*panel, layout::kColumnHeader, "Header");
  column_header_->mouse_filter = engine::MouseFilter::Ignore;
  column_header_->visible = false;
  for (const layout::Column& column : layout::kColumns) {
    engine::Label* label = ui_build::add_label(*column_header_, std::string(column.name), column.box, std::string(column.text));
    // Columns without a key keep the fixed text from the layout.
    if (!column.key.empty()) captions.bind(column.key, label);
  }
  captions.bind(kind.value_key, ui_build::add_label(*column_header_, "Value", layout::kValueColumn));

  auto* scroll = ui_build::add<engine::ScrollContainer>(*panel, layout::kList, "ScrollContainer");
  list_ = scroll->add_child_new<engine::VBoxContainer>("List");

  time_request_ = ui::add_request(*this, "TimeRequest", [this](const engine::HttpResponse& r) { on_time_reply(r); });
  board_request_ = ui::add_request(*this, "BoardRequest", [this](const engine::HttpResponse& r) { on_board_reply(r); });
}

void RankingBoard::ready() {
  Window::ready();
  loading_animation_->play("default");
  ui::close_on_back(*this, [this] { close(); });
  // Only the time is asked for here. The board request has to wait, since its rows need the
  // server's time to judge who is online.
  backend::send(*time_request_, global(*tree()).get_unix_url());
}

// An unreadable body and a body without a time end the same way: the failure message, and no
// second request.
void RankingBoard::on_time_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  std::optional<Number> time = body ? backend::parse_unix_time(*body).time : std::nullopt;
  // Without the server's clock nobody's online state can be told: the board stops here.
  if (!time) {
    end_loading(true);
    return;
  }
  server_time_ms_ = time->whole();
  // `call` is a pointer to a member of Global, so the outer brackets are needed to bind it to the
  // object before calling.
  backend::send(*board_request_, (global(*tree()).*kind_.call)());
}

// The failure is settled first, because the body is moved away below. A readable reply without a
// list is no failure: it leaves the header over an empty list.
void RankingBoard::on_board_reply(const engine::HttpResponse& response) {
  std::optional<engine::Variant> body = json_body(response);
  end_loading(!body);
  if (!body) return;
  for (ranking::RankRowData& row : ranking::board_rows(kind_.board, std::move(*body), server_time_ms_, global(*tree()).player_name)) {
    // Each row is moved into its RankRow, which the list then owns.
    list_->add_child(std::make_unique<RankRow>(std::move(row)));
  }
}

// The header appears even after a failure, above the message. Stopping the animation ends the
// looping pulse, which would not finish by itself.
void RankingBoard::end_loading(bool failed) {
  loading_->visible = false;
  loading_animation_->stop();
  column_header_->visible = true;
  message_->visible = failed;
}

// The board takes ownership, so a window opened from it is freed along with it.
void RankingBoard::add_new_child(std::unique_ptr<engine::Node> window) { add_child(std::move(window)); }

// The X button and the back request both end here; closing_ is the board's own mark for
// close_once(), shared by both ways.
void RankingBoard::close() { close_once(*this, closing_); }

}  // namespace game
