// The numbers of the teaching views checked by their physics: radar light paths
// run at 45 degrees and meet the world lines, the product of the radar times is
// the same for both observers, Zweistein's clock reads k*T at each reception.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "logic/physics/FlashTrain.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/RadarCoordinates.h"

namespace {

using teaching::Event;

TEST(RadarLogic, PathsRunAtFortyFiveDegreesBetweenWorldLinesAndEvent) {
    std::mt19937 rng(14);
    std::uniform_real_distribution<float> speed(0.01f, 0.99f), coord(-3.0f, 22.0f);
    for (int i = 0; i < 20000; ++i) {
        const float v = speed(rng), x = coord(rng), t = coord(rng);
        const teaching::Radar r = teaching::RadarOf(v, x, t);
        SCOPED_TRACE(testing::Message() << "v " << v << " x " << x << " t " << t);
        // Scale of the float rounding in the values involved.
        const double tol = 1e-5 * (1.0 + std::fabs(t) + std::fabs(x)) / std::sqrt(1.0 - v * v);
        for (const Event& e : {r.einsteinSent, r.zweisteinSent}) {  // light goes out...
            EXPECT_NEAR(std::fabs(double(x) - e.place), double(t) - e.time, tol * 4);
        }
        for (const Event& e : {r.einsteinBack, r.zweisteinBack}) {  // ...and comes back
            EXPECT_NEAR(std::fabs(double(x) - e.place), e.time - double(t), tol * 4);
        }
        // Zweistein's events lie on his world line x = v t.
        EXPECT_NEAR(r.zweisteinSent.place, double(v) * r.zweisteinSent.time, tol * 4);
        EXPECT_NEAR(r.zweisteinBack.place, double(v) * r.zweisteinBack.time, tol * 4);
        // t1 * t2 = t * t - x * x = t1' * t2'.
        const double inv = double(t) * t - double(x) * x;
        EXPECT_NEAR(r.product, inv, tol * 40 * (1.0 + std::fabs(t) + std::fabs(x)));
        EXPECT_NEAR(double(r.zweistein.t1) * r.zweistein.t2, inv,
                    tol * 40 * (1.0 + std::fabs(t) + std::fabs(x)));
        if (HasFailure()) return;
    }
}

TEST(RadarLogic, ExactValues) {
    // t - |x| and t + |x| are single roundings: 10 - 5 exactly, and a float
    // difference that is not representable rounds once.
    EXPECT_EQ(teaching::RadarTimesOf(10.0f, -5.0f).t1, 5.0f);
    EXPECT_EQ(teaching::RadarTimesOf(10.0f, -5.0f).t2, 15.0f);
    EXPECT_EQ(teaching::RadarTimesOf(1.0f, 1e-8f).t1, 1.0f);
    EXPECT_EQ(teaching::RadarProduct({3.0f, 7.0f}), 21.0f);
    EXPECT_EQ(teaching::RadarProduct({16777217.0f, 3.0f}), float(16777216.0L * 3));
    // At v = 0.6, g = 0.8: his clock at 4 stands at (3, 5).
    const Event e = teaching::ZweisteinAt(0.6f, 4.0f);
    EXPECT_FLOAT_EQ(e.place, 3.0f);
    EXPECT_FLOAT_EQ(e.time, 5.0f);
}

TEST(FlashTrainLogic, ReceptionsEveryKTAndEchoesEveryKSquaredT) {
    for (const float v : {0.01f, 0.2f, 0.5f, 0.6f, 0.9f}) {
        const float k = kcalc::DopplerFromSpeed(v);
        const auto train = teaching::FlashTrainOf(1.5f, v, k, 20.0f);
        ASSERT_EQ(train.size(), 13u) << v;  // 1.5 n < 20
        const double g = std::sqrt(1.0 - double(v) * v);
        for (const teaching::Flash& f : train) {
            SCOPED_TRACE(testing::Message() << "v " << v << " n " << f.n);
            // Zweistein's clock at the reflection: tR * g = k * n * T.
            EXPECT_NEAR(f.tR * g, double(k) * 1.5 * f.n, 1e-4 * f.n);
            EXPECT_NEAR(f.TR, double(k) * k * 1.5 * f.n, 1e-4 * f.n);
            EXPECT_EQ(f.received, f.tR < 20.0f);
            EXPECT_EQ(f.echoed, f.received && f.TR < 20.0f);
        }
    }
}

TEST(FlashTrainLogic, NoIntervalNoTrainAndATrainHasAnEnd) {
    EXPECT_TRUE(teaching::FlashTrainOf(0.0f, 0.5f, 1.7321f, 20.0f).empty());
    EXPECT_TRUE(teaching::FlashTrainOf(-1.0f, 0.5f, 1.7321f, 20.0f).empty());
    EXPECT_TRUE(
        teaching::FlashTrainOf(std::numeric_limits<float>::quiet_NaN(), 0.5f, 1.7321f, 20.0f)
            .empty());
    EXPECT_TRUE(teaching::FlashTrainOf(2.0f, 0.5f, 1.7321f, 2.0f).empty());  // 2 is not < 2
    EXPECT_EQ(teaching::FlashTrainOf(1e-6f, 0.5f, 1.7321f, 20.0f).size(),
              std::size_t(teaching::kMaxFlashes));
}

TEST(FlashTrainLogic, TicksCrossTheWorldLinesAtRightAngles) {
    const teaching::Segment e = teaching::TickOnEinstein(6.0f, 0.25f);
    EXPECT_EQ(e.from.place, -0.25f);
    EXPECT_EQ(e.to.place, 0.25f);
    EXPECT_EQ(e.from.time, 6.0f);
    EXPECT_EQ(e.to.time, 6.0f);
    for (const float v : {0.01f, 0.5f, 0.99f}) {
        const Event at{v * 8.0f, 8.0f};
        const teaching::Segment z = teaching::TickOnZweistein(v, at, 0.25f);
        const double dx = double(z.to.place) - z.from.place, dt = double(z.to.time) - z.from.time;
        EXPECT_NEAR(dx * v + dt * 1.0, 0.0, 1e-6) << v;                  // across (v, 1)
        EXPECT_NEAR(std::hypot(dx, dt), 0.5, 1e-6) << v;                 // 2 * half long
        EXPECT_NEAR((z.from.place + z.to.place) / 2.0, at.place, 1e-6);  // centred
        EXPECT_NEAR((z.from.time + z.to.time) / 2.0, at.time, 1e-6);
    }
}

}  // namespace
