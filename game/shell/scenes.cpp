/*
 * Enters the shell's windows, screens and transitions in the scene registry, so that they can be
 * created from a path alone. A new shell scene needs its line here: for a path the registry can't
 * instance, instance_screen falls back to a placeholder with nothing but a title, which looks like
 * an empty screen rather than an error.
 */
#include "game/shell/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/account/change_name.h"
#include "game/account/login.h"
#include "game/account/register.h"
#include "game/shell/game_scene.h"
#include "game/shell/gift.h"
#include "game/shell/idle_reward.h"
#include "game/shell/options/flags_list.h"
#include "game/shell/options/options.h"
#include "game/shell/options/soft_reset.h"
#include "game/shell/promo_code.h"
#include "game/shell/reset_count_down.h"
#include "game/state/faq.h"
#include "game/state/resources_labels.h"
#include "game/ui/transitions.h"

namespace game {

void register_shell_scenes(engine::SceneRegistry& registry) {
  registry.add<Game>();
  registry.add<IdleReward>();
  registry.add<GiftWindow>();
  registry.add<PromoCode>();
  registry.add<ResetCountDown>();
  registry.add<Resources>();
  registry.add<FAQ>();
  registry.add<FAQItem>();
  registry.add<FullBlackToTransition>();
  registry.add<TrasitionEffect>();
  registry.add<TrasitionShader>();
  registry.add<ChangeName>();
  registry.add<Options>();
  registry.add<Login>();
  registry.add<Register>();
  registry.add<FlagsList>();
  registry.add<SoftReset>();
  registry.add<WelcomePlayerFirstTime>();
}

}  // namespace game
