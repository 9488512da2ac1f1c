#include "app/StopSignal.h"

#include "engine/core/System.h"

#include <csignal>

namespace lanerunner {

namespace {

volatile std::sig_atomic_t pendingSignal = 0;

void noteSignal(int signal) { pendingSignal = signal; }

class SignalStop final : public engine::System {
public:
    void onInput(engine::World&) override {
        if (const int signal = pendingSignal) throw StoppedBySignal{signal};
    }
};

} // namespace

void stopOnSignals(engine::World& world) {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks; should the end hang, the second one takes the default way out.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
    world.addSystem<SignalStop>();
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}

} // namespace lanerunner
