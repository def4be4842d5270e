#pragma once

#include "engine/Engine.h"

namespace sizzlyn {

/// The two numbers that the back end may tune at login.
class Constants {
public:
    /// Events to an analytics batch.
    static int LogBatchSize() { return Current().logBatchSize; }
    static void SetLogBatchSize(int events) { Current().logBatchSize = events; }

    /// The least time between two progress scores, in seconds.
    static int DelayTimeSendScore() { return Current().delayTimeSendScore; }
    static void SetDelayTimeSendScore(int seconds) { Current().delayTimeSendScore = seconds; }

private:
    static Constants& Current() { return Engine::Get().Service<Constants>(); }

    int logBatchSize = 10;
    int delayTimeSendScore = 20;
};

}  // namespace sizzlyn
