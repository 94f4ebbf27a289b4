// The twin journey and velocity addition checked by their physics on the whole
// grid of the scroll bars: each clock ticks once per second of its own time,
// the journey's ages agree with the construction, w stays below 1, and the
// relayed flash runs on one light line from Einstein to Dreistein.
#include <gtest/gtest.h>

#include <cmath>

#include "logic/physics/KCalculus.h"
#include "logic/physics/TwinJourney.h"
#include "logic/physics/VelocityAddition.h"

namespace {

using teaching::Event;

// The proper time between two events on one straight world line.
double Interval(Event a, Event b) {
    const double dt = double(b.time) - a.time, dx = double(b.place) - a.place;
    return std::sqrt(dt * dt - dx * dx);
}

TEST(TwinJourneyLogic, ClocksTickEverySecondOfTheirOwnTime) {
    for (int vPos = 1; vPos <= 99; vPos += 7) {
        for (int TPos = 10; TPos <= 100; TPos += 9) {
            const float v = kcalc::SpeedFromPosition(vPos);
            const float k = kcalc::DopplerFromSpeed(v);
            const float T = kcalc::IntervalFromPosition(TPos);
            SCOPED_TRACE(testing::Message() << "v " << v << " T " << T);
            const teaching::TwinJourney j = teaching::TwinJourneyOf(T, v, k, 20.0f);
            // The ages and their ratio, and the turn where the construction puts R.
            EXPECT_FLOAT_EQ(j.zweisteinAge, 2 * kcalc::ZweisteinReception(T, k));
            EXPECT_NEAR(double(j.ratio) * j.zweisteinAge, j.einsteinAge, 1e-5 * j.einsteinAge);
            EXPECT_NEAR(j.ratio, 1.0 / std::sqrt(1.0 - double(v) * v), 1e-5 / (1 - v));
            EXPECT_NEAR(j.turn.place, double(v) * j.turn.time, 1e-5 * j.turn.time);
            EXPECT_NEAR(j.turn.time, j.einsteinAge / 2.0, 1e-5 * j.einsteinAge);
            EXPECT_EQ(j.echo, kcalc::EchoTime(T, k));
            // An event on the edge t = 20 counts as inside.
            EXPECT_EQ(j.backInside, j.turn.time <= 20.0f && j.einsteinAge <= 20.0f);

            // Zweistein's ticks: one per second from his start, up to the
            // meeting, as far as the diagram reaches (t <= 20).
            const int whole = int(std::floor(double(j.zweisteinAge) + 1e-6));
            const int out = int(std::floor(double(k) * T + 1e-6));
            const double kT = double(k) * T;
            auto timeOf = [&](int n) {
                return n <= out ? j.turn.time * (n / kT)
                                : j.turn.time + (j.einsteinAge - j.turn.time) * ((n - kT) / kT);
            };
            std::size_t surely = 0, maybe = 0;  // ticks clearly inside, and near the edge too
            for (int n = 1; n <= whole; ++n) {
                if (timeOf(n) < 20.0 - 1e-4) ++surely;
                if (timeOf(n) <= 20.0 + 1e-4) ++maybe;
            }
            ASSERT_GE(j.zweisteinTicks.size(), surely);
            ASSERT_LE(j.zweisteinTicks.size(), maybe);
            ASSERT_EQ(j.zweisteinFlashes.size(), j.zweisteinTicks.size());
            Event before{0.0f, 0.0f};
            for (std::size_t i = 0; i < j.zweisteinTicks.size(); ++i) {
                const teaching::ClockTick& t = j.zweisteinTicks[i];
                EXPECT_EQ(t.second, int(i) + 1);
                EXPECT_EQ(t.velocity, t.second <= out ? v : -v);
                // One second since the last tick (across the turn: both legs).
                const double since = (i > 0 && t.second == out + 1)
                                         ? Interval(before, j.turn) + Interval(j.turn, t.at)
                                         : Interval(before, t.at);
                EXPECT_NEAR(since, 1.0, 2e-3) << t.second;
                EXPECT_LE(t.at.time, 20.0f);
                // His flash leaves at the tick and reaches Einstein on a light line.
                const teaching::Segment& f = j.zweisteinFlashes[i];
                EXPECT_EQ(f.from.place, t.at.place);
                EXPECT_EQ(f.from.time, t.at.time);
                EXPECT_EQ(f.to.place, 0.0f);
                EXPECT_NEAR(double(f.to.time) - f.from.time, f.from.place, 1e-6 * f.to.time);
                before = t.at;
            }
            // Einstein's: at every whole second up to the meeting, inside.
            for (std::size_t i = 0; i < j.einsteinTicks.size(); ++i)
                EXPECT_EQ(j.einsteinTicks[i].at.time, float(i + 1));
            const std::size_t einstein =
                std::min<std::size_t>(20, std::size_t(std::floor(double(j.einsteinAge))));
            EXPECT_EQ(j.einsteinTicks.size(), einstein);
            if (HasFailure()) return;
        }
    }
}

TEST(VelocityAdditionLogic, KMultipliesAndWStaysBelowOne) {
    for (int vPos = 1; vPos <= 99; ++vPos) {
        for (int uPos = 1; uPos <= 99; ++uPos) {
            const float v = kcalc::SpeedFromPosition(vPos), u = kcalc::SpeedFromPosition(uPos);
            const float k = kcalc::DopplerFromSpeed(v);
            const float T = 2.0f;
            SCOPED_TRACE(testing::Message() << "v " << v << " u " << u);
            const float k2 = kcalc::DopplerFromSpeed(u);
            const teaching::VelocityAddition a =
                teaching::VelocityAdditionOf(v, k, k2, T, u, 20.0f);
            // Faster than either, slower than light.
            EXPECT_LT(a.w, 1.0f);
            EXPECT_GT(a.w, std::max(v, u));
            // k3 = k * k2, and w is the speed of that Doppler factor.
            EXPECT_NEAR(a.k3, double(k) * std::sqrt((1.0 + u) / (1.0 - u)), 1e-6 * a.k3);
            const double kk = double(a.k3) * a.k3;
            EXPECT_NEAR(a.w, (kk - 1) / (kk + 1), 1e-4 * (1 - v) + 1e-6);
            // One light line from Einstein's flash at T through Zweistein to Dreistein.
            const Event d = a.receptionEvent;
            EXPECT_NEAR(double(a.relay.time) - a.relay.place, T, 1e-5 * a.relay.time);
            EXPECT_NEAR(double(d.time) - d.place, T, 1e-5 * d.time);
            // Dreistein's clock at the reception: the proper time along x = w t.
            EXPECT_NEAR(std::sqrt(double(d.time) * d.time - double(d.place) * d.place),
                        double(a.k3) * T, 1e-5 * d.time);
            EXPECT_EQ(a.receptionInside, a.relay.time <= 20.0f && d.time <= 20.0f);
            if (HasFailure()) return;
        }
    }
}

// The lessons' examples, exactly as the fields show them.
TEST(LessonExamples, TwinsAtSixTenthsAndAdditionOfSixTenths) {
    const teaching::TwinJourney j = teaching::TwinJourneyOf(3.0f, 0.6f, 2.0f, 20.0f);
    EXPECT_EQ(j.zweisteinAge, 12.0f);
    EXPECT_EQ(j.einsteinAge, 15.0f);
    EXPECT_EQ(j.ratio, 1.25f);
    EXPECT_FLOAT_EQ(j.turn.place, 4.5f);
    EXPECT_FLOAT_EQ(j.turn.time, 7.5f);
    EXPECT_TRUE(j.backInside);
    EXPECT_EQ(j.zweisteinTicks.size(), 12u);
    EXPECT_EQ(j.einsteinTicks.size(), 15u);
    // At v = 0.6, T = 4 they meet at exactly (0; 20): on the edge, inside.
    const teaching::TwinJourney edge = teaching::TwinJourneyOf(4.0f, 0.6f, 2.0f, 20.0f);
    EXPECT_EQ(edge.back.time, 20.0f);
    EXPECT_TRUE(edge.backInside);
    EXPECT_EQ(edge.zweisteinTicks.size(), 16u);
    EXPECT_EQ(edge.einsteinTicks.size(), 20u);
    const teaching::VelocityAddition a =
        teaching::VelocityAdditionOf(0.6f, 2.0f, 2.0f, 2.0f, 0.6f, 20.0f);
    EXPECT_FLOAT_EQ(a.w, 15.0f / 17.0f);
    EXPECT_FLOAT_EQ(a.k3, 4.0f);
    EXPECT_FLOAT_EQ(a.receptionEvent.time, 17.0f);
    EXPECT_FLOAT_EQ(a.receptionEvent.place, 15.0f);
    EXPECT_TRUE(a.receptionInside);
}

}  // namespace
