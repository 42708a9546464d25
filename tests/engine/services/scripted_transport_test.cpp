/*
 * Checks how ScriptedTransport picks an answer for a request and how its tickets are used up. No
 * scene tree is involved: start() returns a ticket, and take() can fetch the answer straight away.
 */
#include "engine/services/scripted_transport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string answer_body(ScriptedTransport& transport, const std::string& url) {
  const auto ticket = transport.start({HttpMethod::Get, url, {}, {}});
  const auto response = transport.take(ticket);
  // A missing answer and a failed one both read as "<failed>", so the tests below can compare
  // plain strings.
  return response && response->result == HttpResult::Success ? response->body : "<failed>";
}

TEST(ScriptedTransportTest, AnswersOnceRulesThenStandingRulesThenTheQueue) {
  ScriptedTransport transport;
  // The two kinds of rule treat repeats differently: a later standing rule replaces an earlier
  // one, while once rules are used up in the order they were added.
  transport.on("getRank", ScriptedTransport::reply(200, "standing old"));
  transport.on("getRank", ScriptedTransport::reply(200, "standing new"));
  transport.on_once("getRank", ScriptedTransport::reply(200, "once 1"));
  transport.on_once("getRank", ScriptedTransport::reply(200, "once 2"));
  transport.enqueue(ScriptedTransport::reply(200, "queued"));

  EXPECT_EQ(answer_body(transport, "https://b/getRank"), "once 1");
  EXPECT_EQ(answer_body(transport, "https://b/getRank"), "once 2");
  EXPECT_EQ(answer_body(transport, "https://b/getRank"), "standing new");
  EXPECT_EQ(answer_body(transport, "https://b/getRank?x=1"), "standing new");
  // No rule matches getGift, so only now is the queue used.
  EXPECT_EQ(answer_body(transport, "https://b/getGift"), "queued");
  EXPECT_EQ(answer_body(transport, "https://b/getGift"), "<failed>");  // nothing left for it

  const auto rank_requests = transport.requests_to("getRank");
  EXPECT_EQ(rank_requests.size(), 4u);
  EXPECT_EQ(rank_requests.back().url, "https://b/getRank?x=1");
  EXPECT_EQ(transport.requests().size(), 6u);
}

TEST(ScriptedTransportTest, TicketsAreSpentOnceAndCancelledOnesVanish) {
  ScriptedTransport transport;
  transport.enqueue(ScriptedTransport::reply(200, "a"));
  transport.enqueue(ScriptedTransport::reply(200, "b"));
  const auto first = transport.start({HttpMethod::Get, "https://b/1", {}, {}});
  const auto second = transport.start({HttpMethod::Get, "https://b/2", {}, {}});
  transport.cancel(first);
  EXPECT_FALSE(transport.take(first));
  // take() spends the ticket, so this check itself uses it up and the next call finds nothing.
  ASSERT_TRUE(transport.take(second));
  EXPECT_FALSE(transport.take(second));
  EXPECT_EQ(transport.in_flight(), 0u);
}

}  // namespace
}  // namespace engine
