/*
 * Checks the pipe-flow arithmetic against worked numbers: converting between flow and velocity for
 * a pipe diameter, head loss with its Reynolds number and friction factor per roughness class,
 * sorting Reynolds numbers into trusted, inaccurate and unusable bands, and deciding which states
 * can be computed at all. Each test starts from StartState and changes only the fields it is
 * about, so the expected numbers depend on that start state staying as it is.
 */
#include "hydraulics/flow_model.h"
#include "tests/start_state.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace hydraulics;

TEST(FlowModel, VelocityAndFlowAtFiftyMillimetres)
{
    const FlowState s = StartState();
    // At 1 m/s through 50 mm the flow is π·(0.025 m)² = 0.0019635 m³/s; times 3600 that is 7.06858
    // m³/h, and dividing by 3.6 gives 1.96350 l/s. The reverse, 1/7.06858, gives 0.14147 m/s.
    EXPECT_NEAR(FlowFromVelocity(s, 1), 7.06858, 5e-6);
    EXPECT_NEAR(FlowFromVelocity(s, 1) / 3.6, 1.96350, 5e-6);
    EXPECT_NEAR(VelocityFromFlow(s, 1), 0.14147, 5e-6);
}

TEST(FlowModel, FlowAndVelocityRoundTrip)
{
    FlowState s = StartState();
    for (float d : {5.0f, 20.0f, 50.0f, 80.0f, 1000.0f}) {
        s.diameter = d;
        for (double q : {0.005, 1.0, 7.07, 123.456, 98765.0}) {
            const double back = FlowFromVelocity(s, VelocityFromFlow(s, q));
            // The tolerance is four double epsilons relative to q. The two conversions must
            // therefore be near-exact inverses for every diameter and flow tried, from 5 mm to
            // 1000 mm and from 0.005 to 98765.
            EXPECT_NEAR(back, q, q * 4 * std::numeric_limits<double>::epsilon()) << d << " mm, " << q;
        }
    }
}

TEST(FlowModel, HeadLossAtStartForEachRoughnessClass)
{
    struct Case {
        std::uint8_t cls;
        double lambda;
        double h;
    };
    // Reynolds 50 000 comes from 1 m/s through 50 mm at 1 mm²/s. The head loss is the same
    // multiple of λ in every class, about 101.94 (2.2014 / 0.021596), so only λ changes between
    // the cases.
    const Case cases[] = {{1, 0.021596, 2.2014},
                          {2, 0.025271, 2.5761},
                          {3, 0.031015, 3.1616},
                          {4, 0.034461, 3.5128}};
    for (const Case& c : cases) {
        FlowState s = StartState();
        s.roughnessClass = c.cls;
        const HeadLossResult r = HeadLoss(s, 1);
        EXPECT_DOUBLE_EQ(r.reynolds, 50000);
        EXPECT_NEAR(r.lambda, c.lambda, 5e-7) << int(c.cls);
        EXPECT_NEAR(r.headLoss, c.h, 5e-5) << int(c.cls);
        EXPECT_EQ(JudgeReynolds(r.reynolds), ReynoldsBand::Trusted);
    }
}

TEST(FlowModel, UnknownRoughnessClassCountsOnlyLocalLosses)
{
    FlowState s = StartState();
    s.roughnessClass = 0;
    s.zetaSum = 2;
    // With class 0 the friction term drops out and only ζ·v²/2g remains: 2 · 2² / 2 / 9.81 ≈
    // 0.408.
    EXPECT_DOUBLE_EQ(HeadLoss(s, 2).headLoss, 4 * 2 / 2 / 9.81);
}

TEST(FlowModel, LocalLossesAloneWithZeroLength)
{
    FlowState s = StartState();
    s.pipeLength = 0;
    s.zetaSum = 5;
    for (double v : {0.1, 1.0, 3.7})
        EXPECT_NEAR(HeadLoss(s, v).headLoss, v * v * 5 / 19.62, 1e-12) << v;
    s.zetaSum = 0;
    s.pipeLength = 100;
    const double friction = HeadLoss(s, 1).headLoss;
    s.zetaSum = 5;
    // The local loss adds to the friction-only loss found just before. The extra part is the same
    // 5/19.62 at 1 m/s.
    EXPECT_NEAR(HeadLoss(s, 1).headLoss, friction + 5 / 19.62, 1e-12);
}

TEST(FlowModel, FarTooFastFlowIsJudgedUnusable)
{
    FlowState s = StartState();
    // 1000 m/s through the start pipe gives 1000 · 50 / 1 · 1000 = 50 000 000, far above 10 000
    // 000.
    EXPECT_EQ(JudgeReynolds(HeadLoss(s, 1000).reynolds), ReynoldsBand::Unusable);
}

TEST(FlowModel, ReynoldsBandsAreClosedAtTheirLimits)
{
    struct Case {
        double re;
        ReynoldsBand band;
    };
    // Trusted covers 8000 to 3 000 000 with both ends included. Inaccurate covers 2300 to 10 000
    // 000 outside that, again with both ends included. Everything else is unusable, including 0,
    // NaN and infinity.
    const Case cases[] = {
        {8000, ReynoldsBand::Trusted},
        {3000000, ReynoldsBand::Trusted},
        {50000, ReynoldsBand::Trusted},
        {7999.9, ReynoldsBand::Inaccurate},
        {3000000.5, ReynoldsBand::Inaccurate},
        {2300, ReynoldsBand::Inaccurate},
        {10000000, ReynoldsBand::Inaccurate},
        {2299, ReynoldsBand::Unusable},
        {10000000.5, ReynoldsBand::Unusable},
        {0, ReynoldsBand::Unusable},
        {std::numeric_limits<double>::quiet_NaN(), ReynoldsBand::Unusable},
        {std::numeric_limits<double>::infinity(), ReynoldsBand::Unusable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeReynolds(c.re), c.band) << c.re;
}

TEST(FlowModel, ReynoldsExactlyAtTheLowerTrustedLimitThroughHeadLoss)
{
    FlowState s = StartState();
    s.diameter = 8; // 1 m/s · 8 mm / 1 mm²/s · 1000 = 8000
    // The product must land exactly on the limit. Any rounding in HeadLoss that moved it just
    // below 8000 would turn the band to inaccurate and fail this check.
    EXPECT_EQ(JudgeReynolds(HeadLoss(s, 1).reynolds), ReynoldsBand::Trusted);
    s.diameter = 1000; // 3 m/s → 3 000 000
    EXPECT_EQ(JudgeReynolds(HeadLoss(s, 3).reynolds), ReynoldsBand::Trusted);
}

TEST(FlowModel, ComputableStates)
{
    FlowState s = StartState();
    // A zero diameter, a negative viscosity and an infinite diameter each make the state not
    // computable. The state is reset before each change so that only one field is off at a time.
    EXPECT_TRUE(IsComputable(s));
    s.diameter = 0;
    EXPECT_FALSE(IsComputable(s));
    s = StartState();
    s.viscosity = -1;
    EXPECT_FALSE(IsComputable(s));
    s = StartState();
    s.diameter = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(IsComputable(s));
}
