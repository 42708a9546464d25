// Compiled only by the layering tests: the rewards folder's library builds it, the state
// folder's library must refuse it, since the state sits below the subsystems.
#include "game/rewards/free_deals.h"
