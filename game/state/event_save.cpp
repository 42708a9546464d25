/*
 * Posts tracking events to the back end and builds the body that describes a shop purchase. A
 * caller builds the body with prepare_data_to_event_shop_items and hands it to save, which opens
 * one request node per event and returns without waiting for the reply. A reply, a failed send and
 * the timeout all finish in end_post, which lowers the shared counter and clears the flag in
 * Global once no post is open. Both methods need the node to be in a scene tree.
 */
#include "game/state/event_save.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/http_request.h"
#include "engine/services/os.h"
#include "game/state/backend_call.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/ui/services_access.h"

namespace game {

engine::Dictionary text_timestamp(const engine::DateTime& local) {
  engine::Dictionary stamp;
  stamp.set("time", std::to_string(local.hour) + ":" + std::to_string(local.minute) + ":" + std::to_string(local.second));
  stamp.set("date", std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year));
  return stamp;
}

EventSave::EventSave() : engine::Node("EventSave") {}

void EventSave::save(std::string_view eventType, const engine::Variant& data) {
  engine::SceneTree& scene_tree = *tree();
  global(scene_tree).track_event_state = true;
  ++in_flight_;
  auto* request = add_child_new<engine::HttpRequest>("TrackEvent");
  request->request_completed.connect(this, [this, request](const engine::HttpResponse& response) {
    // Any status but 200 is only logged; the post ends either way and is not sent again.
    if (response.response_code != 200) {
      engine::log_error("shop event not tracked: " + std::string(engine::http_result_name(response.result)) + " " +
                        std::to_string(response.response_code));
    }
    end_post(request);
  });
  // The timer can outlive the request, so it holds a NodeRef, which gives null once the node is
  // gone, rather than the raw pointer.
  engine::NodeRef<engine::HttpRequest> pending(request);
  scene_tree.create_timer(kPostTimeout, {.real_time = true}).timeout.connect(this, [this, pending] {
    // A post that has already ended may still await deletion when the timer fires. Ending it twice
    // would lower the counter twice and clear the flag while another post is open.
    if (engine::HttpRequest* open = pending.get(); open && !open->is_queued_for_deletion()) end_post(open);
  });

  auto* os = scene_tree.service<engine::Os>();
  std::optional<PlayData> play_data = game::save(scene_tree).load_play_data();
  std::string uuid = os ? os->new_uuid() : std::string();
  std::string user_id = play_data ? play_data->id : std::string();
  backend::Call call = backend::describe(&scene_tree, "saveTrackEvent", {{"uuid", uuid}, {"userId", user_id}, {"eventType", eventType}});
  // A send that fails at once is ended here, so the flag does not wait for the timer.
  if (backend::send(*request, std::move(call), engine::HttpMethod::Post, engine::print_json(data)) != engine::HttpRequestError::Ok) {
    end_post(request);
  }
}

void EventSave::end_post(engine::HttpRequest* request) {
  request->cancel_request();
  request->queue_free();
  in_flight_ = std::max(0, in_flight_ - 1);
  if (in_flight_ == 0) global(*tree()).track_event_state = false;
}

engine::Variant EventSave::prepare_data_to_event_shop_items(Number amount, Number gem_spent,
                                                           std::optional<std::string_view> rarity) const {
  const Global& state = global(*tree());
  engine::Dictionary purchase;
  purchase.set("amount", doc::to_variant(amount));
  purchase.set("gem_spent", doc::to_variant(gem_spent));
  // Without a rarity the key is left out altogether, not written as null.
  if (rarity) purchase.set("rarity", std::string(*rarity));

  // Units also holds cards the player lacks, so the owned ones are counted rather than taking the
  // table's size.
  std::int64_t own_cards = std::count_if(state.Units.begin(), state.Units.end(), [](const auto& creep) { return creep.own; });
  engine::Dictionary player;
  player.set("endlessDungeonLevel", state.currentLevel);
  player.set("totalOwnCards", own_cards);
  player.set("pvpScore", state.pvpScore);
  player.set("totalEquipments", static_cast<std::int64_t>(state.available_equips.size()));
  player.set("player_name", state.player_name);

  engine::Dictionary body;
  body.set("data", std::move(purchase));
  body.set("timestamp", text_timestamp(clock_of(*tree()).local_datetime()));
  body.set("additionalInfo", std::move(player));
  return body;
}

}  // namespace game
