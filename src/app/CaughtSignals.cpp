/*
 * Installs a handler that stores the signal's number in one variable shared by the whole program,
 * and puts the earlier handlers back on destruction.
 */
#include "app/CaughtSignals.h"

namespace app {

namespace {

// Nothing resets it, so a later object still sees an earlier signal.
volatile std::sig_atomic_t caught = 0;

void Record(int signal) {
    caught = signal;
}

}  // namespace

CaughtSignals::CaughtSignals() {
    struct sigaction recording {};
    recording.sa_handler = Record;
    sigemptyset(&recording.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &recording, &_before[i]);
}

CaughtSignals::~CaughtSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &_before[i], nullptr);
}

int CaughtSignals::Last() const {
    return caught;
}

void CaughtSignals::Note(int signal) {
    Record(signal);
}

}  // namespace app
