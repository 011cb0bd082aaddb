/*
 * Pins that Vibrate counts each request with the hardware switched off and records clamped values:
 * duration within 0 to 5000 ms, strength within 0 to 1. The counters are static, so they are reset
 * before the first request.
 */
#include <gtest/gtest.h>

#include "engine/services/Vibration.h"

TEST(Vibration, CountsEveryRequestAndKeepsItsValuesInRange) {
    eng::Vibration::SetHardwareEnabled(false);
    eng::Vibration::ResetCounts();
    eng::Vibration::Vibrate(40, 0.5f);
    EXPECT_EQ(eng::Vibration::calls(), 1);
    EXPECT_EQ(eng::Vibration::lastDurationMs(), 40);
    EXPECT_FLOAT_EQ(eng::Vibration::lastStrength(), 0.5f);
    eng::Vibration::Vibrate(60000, 7);
    eng::Vibration::Vibrate(-5, -1);
    EXPECT_EQ(eng::Vibration::calls(), 3) << "counted even when nothing can buzz";
    EXPECT_EQ(eng::Vibration::lastDurationMs(), 0);
    EXPECT_FLOAT_EQ(eng::Vibration::lastStrength(), 0.0f);
    eng::Vibration::Vibrate(10000, 7);
    EXPECT_EQ(eng::Vibration::lastDurationMs(), 5000);
    EXPECT_FLOAT_EQ(eng::Vibration::lastStrength(), 1.0f);
}
