/*
 * Builds a tabbed shop whose tabs and slots are made in the constructor, given their texts once
 * the scene tree exists, and then refreshed from the Global state every frame. The views share one
 * layout of four slots; kTabs fixes their order, and shop_pack links a paid slot to what it sells.
 * A press on a paid slot leads to a confirmation window, a press on a free deal to a rewarded
 * video. The frame steps write the same button fields, so their order matters.
 */
#include "game/rewards/shop.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card_prize_random.h"
#include "game/rewards/admob.h"
#include "game/rewards/free_deals.h"
#include "game/rewards/shop_packs.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

// The view text is the node name, the key select_tab compares and the ShopPack::view that
// shop_pack looks up, so all of these must be spelled alike.
struct ShopTab {
  std::string_view view;
  std::string_view button;
  std::string_view title_key;  // shown in upper case
  std::string_view note_key;   // "" for none
};

// A row's position is its index into views_ and its tab's place from left to right. kDailyTab and
// the fixed indices 1 (Chest) and 5 (Totem) in the frame steps rely on it, so moving a row means
// changing them too.
constexpr std::array<ShopTab, 6> kTabs = {{
    {"Gold", "GoldButton", translation_key("DEFAULT_GOLD"), translation_key("GOLD_MESSAGE_AMOUNT")},
    {"Chest", "ChestButton", translation_key("DEFAULT_LUCKY_CHEST"), translation_key("DROP_RATE_DESC")},
    {"Daily", "DailyButton", translation_key("DEFAULT_FREE_DEALS"), ""},
    {"Fast", "FastButton", translation_key("FAST_FORWARD_TITLE"), ""},
    {"Cards", "CardsButton", translation_key("CARDS"), ""},
    {"Totem", "TotemButton", translation_key("TOTEMS"), translation_key("TOTEM_MESSAGE_PVP")},
}};
constexpr std::size_t kDailyTab = 2;
constexpr std::string_view kOpeningTab = "Gold";

// The free deals as the shop shows them, small to huge.
struct FreeDealLook {
  std::string_view name_key;
  std::string_view picture;
};
// Indexed like kSlots and free_deals(), so the three must keep one order: index 1 is the "medium"
// slot.
constexpr std::array<FreeDealLook, 4> kFreeDealLooks = {{
    {translation_key("DEFAULT_GOLD"), "Sprites/UI/Shop/gold_1.png"},
    {translation_key("DEFAULT_UNCOMMON"), "Sprites/UI/Shop/chest_2.png"},
    {translation_key("DEFAULT_GEMS"), "Sprites/UI/Misc/shop_btn_icon_gem.png"},
    {translation_key("DEFAULT_BLOOD"), "Sprites/UI/Misc/blood.png"},
}};

constexpr std::string_view kMax = "Max";
constexpr std::int64_t kBoxCap = PlayerResources::kMaxChests;
constexpr double kNoVideoSeconds = 3;
const engine::Color kDaysColour = engine::Color::rgb8(100, 149, 237);  // cornflower blue

namespace layout {
constexpr ui::Box kTitle{0, 72, ui::kViewportWidth, 44};
constexpr ui::Box kNote{24, 116, 528, 56};
constexpr double kPackLeft = 24, kPackTop = 176, kPackWidth = 256, kPackHeight = 300, kPackGap = 16;
constexpr ui::Box kName{0, 8, kPackWidth, 28};
constexpr ui::Box kPicture{68, 40, 120, 120};
constexpr ui::Box kDays{0, 164, kPackWidth, 24};
constexpr ui::Box kAmount{0, 190, kPackWidth, 32};
constexpr ui::Box kPrice{0, 236, kPackWidth, 44};
constexpr ui::Box kFreeIcon{48, 232, 160, 48};
// This box and kFreeCaption are measured inside kFreeIcon, not inside the slot button; 44 + 116
// fills its width of 160.
constexpr ui::Box kFreePicture{0, 4, 40, 40};
constexpr ui::Box kFreeCaption{44, 0, 116, 48};
constexpr ui::Box kGemIcon{76, 244, 28, 28};
constexpr ui::Box kGemPrice{108, 236, 100, 44};
constexpr double kTabRise = 170, kTabHeight = 64;
constexpr int kTabFontSize = 13;
constexpr double kTabWidth = ui::kViewportWidth / 6;
constexpr ui::Box kBadgeIcon{kTabWidth - 26, -10, 28, 28};
constexpr ui::Box kNoVideo{24, 800, 528, 40};
}  // namespace layout

// Slots fill row by row: index 3 gives column 1 and row 1, so x is 24 + 256 + 16 = 296 and y is
// 176 + 300 + 16 = 492.
ui::Box pack_box(std::size_t index) {
  const double column = static_cast<double>(index % 2), row = static_cast<double>(index / 2);
  return {layout::kPackLeft + column * (layout::kPackWidth + layout::kPackGap),
          layout::kPackTop + row * (layout::kPackHeight + layout::kPackGap), layout::kPackWidth, layout::kPackHeight};
}

}  // namespace

// The shop is not in a scene tree yet, so this builds nodes and connects handlers but reads no
// state and sets no translated text. The handlers call tree() only when they fire.
Shop::Shop() : engine::Control("Shop") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(34, 28, 46));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  // Has to come before the badge, which hangs on the tab button that build_view stores in
  // views_[kDailyTab].
  for (std::size_t i = 0; i < kTabs.size(); ++i) build_view(views_[i], i);

  engine::Control& daily_tab = *views_[kDailyTab].tab;
  badge_ = ui_build::add<engine::Control>(daily_tab, layout::kBadgeIcon, "Badge");
  badge_->mouse_filter = engine::MouseFilter::Ignore;
  const ui::Box badge_area{0, 0, layout::kBadgeIcon.width, layout::kBadgeIcon.height};
  auto* badge_icon = ui_build::add<engine::ColorRect>(*badge_, badge_area, "BadgeIcon", engine::Color::rgb8(214, 40, 40));
  badge_icon->mouse_filter = engine::MouseFilter::Ignore;
  badge_count_ = ui_build::add_centred_label(*badge_, "Count", badge_area, {.font_size = 14, .middle = true});
  badge_->visible = false;

  no_video_ = ui_build::add_centred_label(*this, "NoVideo", layout::kNoVideo, {.font_size = 18, .middle = true});
  no_video_->visible = false;
  no_video_timer_ = add_child_new<engine::Timer>("NoVideoTimer", kNoVideoSeconds, true);
  no_video_timer_->set_real_time(true);
  no_video_timer_->timeout.connect(this, [this] { no_video_->visible = false; });

  processing_ = add_child_new<engine::ColorRect>("Processing", engine::Color{0, 0, 0, 0.6});
  ui_build::fill(*processing_);
  // The cover only shows the wait: the buy buttons under it are disabled, and an open free deal
  // stays pressable through it.
  processing_->mouse_filter = engine::MouseFilter::Ignore;
  processing_label_ = ui_build::add_centred_label(*processing_, "Label", {0, 480, ui::kViewportWidth, 60}, {.font_size = 28, .middle = true});
  processing_label_->mouse_filter = engine::MouseFilter::Ignore;
  processing_->visible = false;

  auto* save_timer = add_child_new<engine::Timer>("SaveTimer", kSavePeriod, false, true);
  save_timer->set_real_time(true);
  save_timer->timeout.connect(this, [this] { utils(*tree()).save(); });
}

// Fills the View in place; it keeps bare pointers to nodes that belong to their parents.
// Slot::days and Slot::free_icon stay null on tabs that have no use for them, so code that walks
// slots of several tabs must test them first.
void Shop::build_view(View& view, std::size_t index) {
  const ShopTab& tab = kTabs[index];
  view.view = ui_build::add<engine::Control>(*this, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, std::string(tab.view));
  view.view->mouse_filter = engine::MouseFilter::Ignore;
  view.title = ui_build::add_centred_label(*view.view, "Title", layout::kTitle, {.font_size = 30, .middle = true});
  view.note = ui_build::add_centred_label(*view.view, tab.view == "Chest" ? "DropRateInfo" : "Note", layout::kNote, {.font_size = 15, .middle = true});
  view.note->autowrap = true;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    Slot& slot = view.slots[i];
    // The node name is the slot name, and update_totem_days and check_max_chests read it back to
    // find the pack; with another name shop_pack would return null there.
    slot.button = ui_build::add_button(*view.view, std::string(kSlots[i]), pack_box(i));
    slot.button->add_to_group("shop_buttons");
    ui_build::add_centred_label(*slot.button, "Name", layout::kName, {.font_size = 17, .middle = true});
    auto* picture = ui_build::add<engine::TextureRect>(*slot.button, layout::kPicture, "Picture");
    picture->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
    picture->mouse_filter = engine::MouseFilter::Ignore;
    slot.amount = ui_build::add_centred_label(*slot.button, "Amount", layout::kAmount, {.font_size = 22, .middle = true});
    slot.price = ui_build::add_centred_label(*slot.button, "Price", layout::kPrice, {.font_size = 22, .middle = true});
    if (tab.view == "Totem" && kSlots[i] != "huge") {
      slot.days = ui_build::add_centred_label(*slot.button, "Days", layout::kDays, {.font_size = 15, .middle = true});
    }
    if (tab.view == "Daily") {
      slot.free_icon = ui_build::add<engine::Control>(*slot.button, layout::kFreeIcon, "FreeIcon");
      slot.free_icon->mouse_filter = engine::MouseFilter::Ignore;
      slot.free_icon->visible = false;
      auto* video = ui_build::add<engine::TextureRect>(*slot.free_icon, layout::kFreePicture, "Picture", "Sprites/UI/Shop/video_icon.png");
      video->mouse_filter = engine::MouseFilter::Ignore;
      ui_build::add_centred_label(*slot.free_icon, "Free", layout::kFreeCaption, {.font_size = 22, .middle = true});
      const std::string_view slot_name = kSlots[i];
      slot.button->pressed.connect(this, [this, slot_name] { watch_free_deal(slot_name); });
      picture->texture = std::string(kFreeDealLooks[i].picture);
    } else if (const ShopPack* pack = shop_pack(tab.view, kSlots[i])) {
      auto* gem = ui_build::add<engine::TextureRect>(*slot.button, layout::kGemIcon, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png");
      gem->mouse_filter = engine::MouseFilter::Ignore;
      ui_build::place(*slot.price, layout::kGemPrice);
      slot.price->horizontal_alignment = engine::HAlign::Left;
      // The captured pack points into the static table behind shop_packs(), so it stays valid for
      // as long as the handler can fire.
      slot.button->pressed.connect(this, [this, pack] { buy(*pack); });
      picture->texture = std::string(pack_picture(*pack));
    }
  }
  const double tab_top = ui::kViewportHeight - layout::kTabRise;
  view.tab = ui_build::add_button(*this, std::string(tab.button),
                                  {layout::kTabWidth * static_cast<double>(index), tab_top, layout::kTabWidth, layout::kTabHeight});
  view.tab->pressed.connect(this, [this, index] { select_tab(kTabs[index].view); });
}

void Shop::ready() {
  engine::SceneTree& scene_tree = *tree();
  scene_tree.set_time_scale(1);
  // Read before setup_static_strings, which works out the gold and free deal amounts from it. It
  // is not read again, so the amounts on the paid buttons and in their confirmations agree while
  // the shop is open.
  level_ = global(scene_tree).currentLevel;
  utils(scene_tree).play_effect("WindowOpen");
  setup_static_strings();
  select_tab(kOpeningTab);
  process(0);
}

// Writes the texts that stay fixed, plus starting values for prices and days that the frame steps
// may rewrite. Name and Free have no field in Slot and are found by the node names from
// build_view.
void Shop::setup_static_strings() {
  const ScreenText text(tree());
  for (std::size_t t = 0; t < kTabs.size(); ++t) {
    View& view = views_[t];
    view.title->text = upper_case(text.tr(kTabs[t].title_key));
    ui_build::set_fitting_caption(*view.tab, text.tr(kTabs[t].title_key), layout::kTabFontSize);
    view.note->visible = !kTabs[t].note_key.empty();
    if (view.note->visible) view.note->text = text.tr(kTabs[t].note_key);
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
      Slot& slot = view.slots[i];
      auto* name = slot.button->get_node<engine::Label>("Name");
      if (kTabs[t].view == "Daily") {
        name->text = text.tr(kFreeDealLooks[i].name_key);
        slot.amount->text = Utils::format_number(free_deals()[i].amount(level_));
        slot.price->text = text.tr("DEFAULT_FREE");
        slot.free_icon->get_node<engine::Label>("Free")->text = text.tr("DEFAULT_FREE");
        continue;
      }
      const ShopPack* pack = shop_pack(kTabs[t].view, kSlots[i]);
      name->text = pack->name_key.empty() ? std::string() : text.tr(pack->name_key);
      // Gold and fast-forward packs have an empty name_key and show their amount instead; boxes,
      // cards and totems show a name and no amount. Small gold at level 3 comes to 20000 * 3 / 3 =
      // 20000 before formatting.
      const bool amount_shown = pack->item == "gold" || pack->item == "fast forward";
      slot.amount->text = amount_shown ? Utils::format_number(pack_quantity(*pack, level_)) : std::string();
      slot.price->text = std::to_string(pack->price);
      if (slot.days) slot.days->text = text.tr("TOTEM_QUANTITY_DAYS") + "0";
    }
  }
  processing_label_->text = text.tr("SHOP_LOADING");
  no_video_->text = text.tr("SHOP_NO_VIDEO");
}

// A known name leaves exactly one view visible; an unknown one hides them all, and selected_tab
// then returns an empty view. The chosen tab's button is disabled, so it cannot be pressed again
// while its view is open.
void Shop::select_tab(std::string_view view) {
  if (tree()) utils(*tree()).play_effect("WindowOpen");
  for (std::size_t t = 0; t < kTabs.size(); ++t) {
    const bool selected = kTabs[t].view == view;
    views_[t].tab->disabled = selected;
    views_[t].view->visible = selected;
  }
}

std::string_view Shop::selected_tab() const {
  for (std::size_t t = 0; t < kTabs.size(); ++t)
    if (views_[t].view->visible) return kTabs[t].view;
  return {};
}

// Both searches stop at the last entry, so an unknown name yields the last tab or slot and never
// an index out of range: "Daily" with an unknown slot gives its huge slot.
const Shop::Slot& Shop::slot(std::string_view view, std::string_view slot_name) const {
  std::size_t t = 0, i = 0;
  while (t + 1 < kTabs.size() && kTabs[t].view != view) ++t;
  while (i + 1 < kSlots.size() && kSlots[i] != slot_name) ++i;
  return views_[t].slots[i];
}

// toggle_all_shop_buttons has to run first: it writes disabled on every slot, and the last two
// steps then adjust it. Run after them, it would enable a full box slot or a waiting free deal
// again.
void Shop::process(double) {
  toggle_all_shop_buttons();
  update_totem_days();
  update_badge();
  update_daily_free_button();
  check_max_chests();
}

void Shop::toggle_all_shop_buttons() {
  const bool in_flight = global(*tree()).track_event_state;
  tree()->call_group_as<engine::Button>("shop_buttons", [in_flight](engine::Button* button) { button->disabled = in_flight; });
  processing_->visible = in_flight;
}

void Shop::update_totem_days() {
  const Global& state = global(*tree());
  const ScreenText text(tree());
  for (const Slot& slot : views_[5].slots) {
    if (!slot.days) continue;
    const ShopPack* pack = shop_pack("Totem", slot.button->name());
    const TotemState* totem = state.totems.find(pack->kind);
    if (!totem || totem->quantity <= 0) continue;
    slot.days->text = text.tr("TOTEM_QUANTITY_DAYS") + std::to_string(totem->quantity);
    slot.days->font_color = kDaysColour;
    slot.days->visible = true;
  }
}

void Shop::update_badge() {
  const std::int64_t available = global(*tree()).free_deals_to_claim();
  badge_->visible = available > 0;
  badge_count_->text = std::to_string(available);
}

// Replaces the value toggle_all_shop_buttons wrote for these buttons, so a purchase in flight does
// not block a free deal. A deal is open only when no time is left and its goods are not full.
void Shop::update_daily_free_button() {
  const Global& state = global(*tree());
  const auto now = static_cast<std::int64_t>(clock_of(*tree()).unix_time());
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const FreeDeal& deal = free_deals()[i];
    const Slot& slot = views_[kDailyTab].slots[i];
    const std::int64_t left = free_deal_time_left(*state.daily_free.find(deal.daily_slot), now);
    const bool full = state.free_deal_full(deal.daily_slot);
    const bool waiting = left > 0 || full;
    slot.button->disabled = waiting;
    slot.price->visible = waiting;
    // Full wins over the wait: a deal with time left and no room reads Max, not a countdown. When
    // neither holds, this label is hidden and the video icon takes its place.
    slot.price->text = full ? std::string(kMax) : get_formated_time_left(left);
    slot.free_icon->visible = !waiting;
  }
}

void Shop::check_max_chests() {
  const Global& state = global(*tree());
  for (const Slot& slot : views_[1].slots) {
    const ShopPack* pack = shop_pack("Chest", slot.button->name());
    const bool full = state.get_chest(pack->kind) >= kBoxCap;
    // Sets only true, because toggle_all_shop_buttons has just written the in-flight value and a
    // box with room must keep it.
    if (full) slot.button->disabled = true;
    // Rewritten each frame, so Max turns back into the price, 10 for the common box, once the
    // stock drops below the cap.
    slot.price->text = full ? std::string(kMax) : std::to_string(pack->price);
  }
}

// Checks the flag and the box cap again at the press, since the buttons reflect the last refresh.
// The gem balance is not tested here; grant_shop_purchase does that before it grants anything.
// Without a window there is nothing to hang a close area on.
void Shop::buy(const ShopPack& pack) {
  const Global& state = global(*tree());
  if (state.track_event_state) return;
  if (pack.item == "chest" && state.get_chest(pack.kind) >= kBoxCap) return;
  if (ConfirmationWindow* dialog = open_confirmation(*this, confirmation_props(pack, level_))) add_close_area(*dialog);
}

// The area is a child of the dialog, so it goes away with it. It spans the whole viewport, and its
// place under the panel keeps it from covering the panel's own buttons.
void Shop::add_close_area(ConfirmationWindow& dialog) {
  auto* area = ui_build::add<engine::BaseButton>(dialog, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, "CloseArea");
  dialog.move_child(area, 1);  // over the dimming, under the panel
  area->pressed.connect(this, [this] { close(); });
}

void Shop::close() {
  for (engine::Node* child : children()) {
    auto* dialog = dynamic_cast<ConfirmationWindow*>(child);
    // A window that is already closing is left alone, so a second tap neither replays the sound
    // nor closes it twice.
    if (!dialog || dialog->closing()) continue;
    utils(*tree()).play_effect("Close Window");
    dialog->close();
  }
}

void Shop::watch_free_deal(std::string_view slot_name) {
  Global& state = global(*tree());
  const FreeDeal* deal = free_deal(slot_name);
  reset_rewarded_video(state.rewarded_video);
  Admob* ads = find_admob(tree());
  const bool shown = ads && ads->show_reward_video();
  // deal->flag is a pointer to a member, and -> binds before .*, so this sets the one field of
  // rewarded_video that belongs to the pressed deal.
  state.rewarded_video.*deal->flag = true;
  if (!shown) {
    no_video_->visible = true;
    no_video_timer_->start();
  }
}

void Shop::add_card(std::int64_t card_id) {
  auto popup = std::make_unique<CardPrizeRandom>();
  // Set before add_child, so the popup already has its card when it enters the tree; the shop owns
  // it from then on.
  popup->card_id = card_id;
  add_child(std::move(popup));
}

void Shop::show_gems_offer() { select_tab(kTabs[kDailyTab].view); }

}  // namespace game
