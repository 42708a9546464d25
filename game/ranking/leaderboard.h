#pragma once
// The leaderboard windows: `Raking` (endless dungeon), `PVPRanking` and `DragonRaidRaking`, one
// family told once. On opening it asks the back end for the server's time, then for the board,
// and lists its players with medals, the own row and who is online by the server's clock. A failed
// reply ends the loading with an empty board and a message. A row's details window is a child of
// the board, so closing the board (button or back request) closes it too.

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "game/ranking/board_kinds.h"
#include "game/ui/scene_paths.h"
#include "game/ui/window.h"

namespace engine {
class AnimationPlayer;
class Control;
class HttpRequest;
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class RankingBoard : public ui::Window {
 public:
  RankingBoard(std::string name, const ranking::BoardKind& kind);

  // A details window opened from one of the rows.
  void add_new_child(std::unique_ptr<engine::Node> window);
  // Plays "Close Window" and frees the board, once.
  void close();

  const ranking::BoardKind& kind() const { return kind_; }
  engine::VBoxContainer* list() const { return list_; }
  engine::Control* loading() const { return loading_; }
  engine::Control* column_header() const { return column_header_; }
  engine::Label* message() const { return message_; }

 protected:
  void ready() override;

 private:
  void on_time_reply(const engine::HttpResponse& response);
  void on_board_reply(const engine::HttpResponse& response);
  // Loading over: the header shows, and the message too when the board could not be had.
  void end_loading(bool failed);

  const ranking::BoardKind& kind_;
  engine::Control* loading_;
  engine::AnimationPlayer* loading_animation_;
  engine::Control* column_header_;
  engine::Label* message_;
  engine::VBoxContainer* list_;
  engine::HttpRequest* time_request_;
  engine::HttpRequest* board_request_;
  std::int64_t server_time_ms_ = 0;
  bool closing_ = false;
};

class Raking final : public RankingBoard {
 public:
  static constexpr std::string_view kScenePath = scene_path::kRanking;
  Raking() : RankingBoard("Raking", ranking::kEndlessBoard) {}
};

class PVPRanking final : public RankingBoard {
 public:
  static constexpr std::string_view kScenePath = scene_path::kPvpRanking;
  PVPRanking() : RankingBoard("PVPRanking", ranking::kPvpBoard) {}
};

class DragonRaidRaking final : public RankingBoard {
 public:
  static constexpr std::string_view kScenePath = scene_path::kDragonRaidRanking;
  DragonRaidRaking() : RankingBoard("DragonRaidRaking", ranking::kDragonRaidBoard) {}
};

}  // namespace game
