#include "engine/services/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

// Written by the handler, so only a lock-free flag type is safe here.
volatile std::sig_atomic_t stop_received = 0;

extern "C" void on_stop_signal(int) { stop_received = 1; }

}  // namespace

void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stop_signal_received() { return stop_received != 0; }

}  // namespace engine
