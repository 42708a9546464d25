/*
 * Copies fields one by one under fixed keys, which need not match the member names: deliver_to
 * goes out as deliverTo.
 */
#include "backend/content_json.h"

namespace backend {

// created_at is not printed here, while gift_json does print it.
OrderedJson message_json(const ServerMessage& m) {
  return {{"id", m.id},
          {"message", m.message},
          {"deliverTo", m.deliver_to},
          {"need_adjust", m.need_adjust},
          {"gold", m.gold},
          {"soul", m.soul},
          {"blood", m.blood},
          {"gem", m.gem},
          {"is_blocked", m.is_blocked},
          {"blocked_reason", m.blocked_reason}};
}

OrderedJson gift_json(const ServerGift& g) {
  return {{"id", g.id}, {"amount", g.amount}, {"type", g.type}, {"createdAt", g.created_at},
          {"en", g.en}, {"pt", g.pt},         {"es", g.es}};
}

}  // namespace backend
