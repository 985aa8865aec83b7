// Particle descriptions and the emitters built from them.
#include "platform/gpu/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "platform/core/Random.h"
#include "platform/gpu/BlendMode.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/ParticleDescription.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Texture.h"

namespace {

using platform::gpu::ParticleDescription;
using platform::gpu::ParticleDescriptionError;
using platform::gpu::ParticleSystem;

// Wraps elements in a valid root, so that a case fails for the element it is about and not for its
// surroundings.
std::string pex(const std::string& body) {
    return "<?xml version=\"1.0\"?><particleEmitterConfig>" + body + "</particleEmitterConfig>";
}

// One particle at a time, no variance: its place is the centre of the system's bounds.
ParticleDescription single() {
    ParticleDescription d;
    d.maxParticles = 1;
    // Longer than the callers run, so the particle neither dies nor is followed by a second one
    // while it is measured.
    d.particleLifeSpan = 10;
    d.startParticleSize = d.finishParticleSize = 2;
    return d;
}

// Measured in the system's own coordinates, the same ones the emitter's position is given in.
// There must be a live particle, so callers advance the system first.
platform::Point centreOf(const ParticleSystem& s) {
    auto b = s.getBounds(&s);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

} // namespace

TEST(ParticleDescriptionTest, WhatTheWriterWritesReadsBackTheSame) {
    ParticleDescription d;
    d.textureName = "circle.png";
    d.emitterType = ParticleDescription::RADIAL;
    d.sourcePositionVariance = {24, 4.5};
    d.gravity = {0, -12.25};
    d.particleLifeSpan = 1.2;
    d.angle = 270;
    d.startColor = {1, 0.9, 0.5, 1};
    d.finishColorVariance = {0.1, 0, 0, 0.25};
    d.maxParticles = 48;
    d.finishParticleSizeVariance = 2;
    d.minRadiusVariance = 3;
    d.rotationEnd = -90;
    d.blendFuncSource = 770;
    d.blendFuncDestination = 1;
    const std::string xml = d.toXml();
    // Pins the exact spelling: this element begins with a capital F, unlike speed or angle.
    EXPECT_NE(xml.find("<FinishParticleSizeVariance value=\"2\"/>"), std::string::npos) << xml;
    const auto back = ParticleDescription::parse(xml);
    // Comparing the two texts covers every element the writer puts out. A field the writer left
    // out would go unnoticed here, since both texts would lack it, so the checks below look at
    // some fields directly.
    EXPECT_EQ(back.toXml(), xml);
    EXPECT_EQ(back.textureName, "circle.png");
    EXPECT_EQ(back.emitterType, ParticleDescription::RADIAL);
    EXPECT_EQ(back.gravity.y, -12.25);
    EXPECT_EQ(back.finishColorVariance.alpha, 0.25);
    EXPECT_EQ(back.blendModeName(), platform::gpu::BlendMode::ADD);

    // Missing elements keep the defaults; other tools' elements are left alone.
    const auto sparse = ParticleDescription::parse(pex("<speed value=\" 5 \"/><yCoordFlipped value=\"1\"/>"));
    // The spaces around the 5 in the attribute are accepted.
    EXPECT_EQ(sparse.speed, 5);
    EXPECT_EQ(sparse.maxParticles, ParticleDescription{}.maxParticles);
    // Too many particles are capped, not refused.
    EXPECT_EQ(ParticleDescription::parse(pex("<maxParticles value=\"1e9\"/>")).maxParticles,
              ParticleDescription::MAX_CAPACITY);
}

TEST(ParticleDescriptionTest, BadDescriptionsAreTypedErrorsNamingTheElement) {
    struct Case {
        const char* what;
        std::string xml;
        const char* element;
    };
    // The third column is what element() must return: empty when the text is not XML and there is
    // no element to name, the root's own name when the root is wrong, otherwise the element with
    // the bad value. The two large speeds fail for different reasons: 1e400 does not fit a double,
    // while 2e6 does and is over the reader's own limit. An emitter type of 0.5 must be refused,
    // not cut down to 0.
    const std::vector<Case> cases = {
        {"not XML", "<particleEmitterConfig><speed", ""},
        {"another root", "<emitter/>", "emitter"},
        {"a word for a number", pex("<speed value=\"fast\"/>"), "speed"},
        {"no value at all", pex("<speed/>"), "speed"},
        {"not a number", pex("<angle value=\"nan\"/>"), "angle"},
        {"infinite", pex("<gravity x=\"inf\" y=\"0\"/>"), "gravity"},
        {"beyond any double", pex("<speed value=\"1e400\"/>"), "speed"},
        {"beyond the magnitude", pex("<speed value=\"2e6\"/>"), "speed"},
        {"a negative variance", pex("<speedVariance value=\"-1\"/>"), "speedVariance"},
        {"a negative life", pex("<particleLifeSpan value=\"-0.5\"/>"), "particleLifeSpan"},
        {"a colour above 1", pex("<startColor red=\"1.5\" green=\"0\" blue=\"0\" alpha=\"1\"/>"),
         "startColor"},
        {"a colour without alpha", pex("<finishColor red=\"1\" green=\"0\" blue=\"0\"/>"), "finishColor"},
        {"a third emitter type", pex("<emitterType value=\"2\"/>"), "emitterType"},
        {"a fractional emitter type", pex("<emitterType value=\"0.5\"/>"), "emitterType"},
        {"no blend factor", pex("<blendFuncSource value=\"5\"/>"), "blendFuncSource"},
        {"negative capacity", pex("<maxParticles value=\"-1\"/>"), "maxParticles"},
        {"a duration below -1", pex("<duration value=\"-2\"/>"), "duration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            (void)ParticleDescription::parse(c.xml);
            // Reached only when parse() returns. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const ParticleDescriptionError& e) {
            EXPECT_EQ(e.element(), c.element) << e.what();
        }
    }
}

TEST(ParticleDescriptionTest, BlendFactorsDrawAsTheLayersModes) {
    struct Case {
        std::uint32_t src, dst;
        const char* mode;
    };
    // Different pairs may share a mode: with 1 as destination, sources 770 and 1 both give "add",
    // and with 771 both give "normal".
    for (const auto& c : std::vector<Case>{{770, 1, "add"},
                                           {1, 1, "add"},
                                           {1, 771, "normal"},
                                           {770, 771, "normal"},
                                           {774, 771, "multiply"},
                                           {1, 769, "screen"},
                                           {1, 0, "none"},
                                           {0, 771, "erase"}}) {
        ParticleDescription d;
        d.blendFuncSource = c.src;
        d.blendFuncDestination = c.dst;
        EXPECT_EQ(d.blendModeName(), c.mode) << c.src << ", " << c.dst;
        // The system takes its mode from the description when it is built. No texture is needed
        // for that.
        EXPECT_EQ(ParticleSystem(d, nullptr).blendMode(), c.mode);
    }
}

TEST(ParticleSystemTest, StartTimesEmitForThatLongAndForeverMeansUntilStopped) {
    ParticleDescription d;
    d.maxParticles = 100;
    d.particleLifeSpan = 1; // one particle every 10 ms
    struct Case {
        double start;
        bool emitsAtAll;
    };
    // Zero, negative and NaN durations must not start emission. The 0.1 s step is ten emission
    // intervals long, so a system that did start would have particles to show.
    for (const auto& c : std::vector<Case>{{0, false}, {-3, false}, {std::nan(""), false}, {0.5, true}}) {
        SCOPED_TRACE(c.start);
        ParticleSystem s(d, nullptr);
        s.start(c.start);
        s.advanceTime(0.1);
        EXPECT_EQ(s.numParticles() > 0, c.emitsAtAll);
    }

    ParticleSystem timed(d, nullptr);
    timed.start(0.5);
    // Five steps of 0.1 s use up the half second, so emission is over while the youngest particles
    // are still alive.
    for (int i = 0; i < 5; ++i) {
        timed.advanceTime(0.1);
    }
    EXPECT_FALSE(timed.isEmitting());
    int completes = 0;
    // Added after emission has ended and before the last particle dies, the moment the event is
    // due.
    auto h = timed.addEventListener(ParticleSystem::COMPLETE, [&](platform::Event&) { ++completes; });
    // Two seconds outlast the one-second lifespan, so the system also runs empty for a while.
    // Those empty frames must not send the event again.
    for (int i = 0; i < 20; ++i) {
        timed.advanceTime(0.1);
    }
    EXPECT_EQ(timed.numParticles(), 0);
    EXPECT_EQ(completes, 1) << "once the last particle is gone";

    // Started for ever: a day of frames and then the whole span in one step still emit.
    ParticleSystem forever(d, nullptr);
    forever.start(double(ParticleSystem::START_FOREVER));
    for (int i = 0; i < 24 * 3600; ++i) {
        forever.advanceTime(1.0);
    }
    // Together with the day before it, this takes the clock past 2147483646 seconds. A system that
    // counted the time down from a value of that size would stop here.
    forever.advanceTime(2147483646.0);
    EXPECT_TRUE(forever.isEmitting());
    // 100 particles a second, each living one second, keep about 100 alive. The lower bound leaves
    // room for those just dying or just due.
    EXPECT_GE(forever.numParticles(), 90) << "a fresh second's worth";
    EXPECT_LE(forever.numParticles(), 100);
    // A plain stop only ends emission. The live particles run out their second, which the 2 s step
    // covers.
    forever.stop();
    forever.advanceTime(2);
    EXPECT_EQ(forever.numParticles(), 0);
}

TEST(ParticleSystemTest, TheCapacityBoundsLiveParticlesAndTheBatchHoldsOneQuadEach) {
    ParticleDescription d;
    d.maxParticles = 10;
    // Ten particles per 100 s is one every 10 s. The 1000 steps of 0.5 s below last 500 s, five
    // whole lifespans, so births and deaths overlap many times.
    d.particleLifeSpan = 100;
    ParticleSystem s(d, nullptr);
    s.start();
    int most = 0;
    for (int i = 0; i < 1000; ++i) {
        s.advanceTime(0.5);
        most = std::max(most, s.numParticles());
        // Checked after every step, since a quad left over from a dead particle could be gone
        // again by the end. The assert stops at the first mismatch.
        ASSERT_EQ(s.batch().numQuads(), s.numParticles());
    }
    EXPECT_EQ(most, 10) << "maxParticles per lifespan fills the capacity and never passes it";
    // One place may be empty for a moment, between a death and the next birth.
    EXPECT_GE(s.numParticles(), 9);
    // With true the particles go at once, and the batch must be empty without another step.
    s.stop(true);
    EXPECT_EQ(s.batch().numQuads(), 0);

    // A lifespan whose step between two particles rounds to nothing ends the frame all the same.
    d.maxParticles = 4096;
    // Spread over 4096 particles this is about 2.4e-324, less than half the smallest double above
    // zero, so the interval becomes exactly 0. A loop that adds the interval until the frame is
    // used up would then never end.
    d.particleLifeSpan = 1e-320;
    ParticleSystem brief(d, nullptr);
    brief.start();
    brief.advanceTime(1);
    EXPECT_EQ(brief.numParticles(), 0);

    d.maxParticles = 1 << 30; // as a program could set it, past the reader's cap
    // Setting the field directly goes round the cap in parse(), so the constructor has to apply it
    // too.
    EXPECT_EQ(ParticleSystem(d, nullptr).capacity(), ParticleDescription::MAX_CAPACITY);
}

TEST(ParticleSystemTest, GravityAndRadialEmittersMoveTheirParticles) {
    auto gravity = single();
    gravity.gravity = {0, 100};
    ParticleSystem fall(gravity, nullptr);
    fall.setEmitterX(20);
    fall.setEmitterY(30);
    fall.start();
    // A tiny first step brings the particle out. The hundred steps that follow then make up the
    // one second of falling.
    fall.advanceTime(0.001);
    for (int i = 0; i < 100; ++i) {
        fall.advanceTime(0.01);
    }
    auto p = centreOf(fall);
    EXPECT_NEAR(p.x, 20, 1e-6);
    // The exact fall is 50, to y = 80. Moving in steps of 0.01 s is not exact: adding each step's
    // speed before moving gives 50.5, which the tolerance allows.
    EXPECT_NEAR(p.y, 30 + 0.5 * 100 * 1.0, 1.5) << "half g t squared after a second";

    auto radial = single();
    radial.emitterType = ParticleDescription::RADIAL;
    radial.rotatePerSecond = 90;
    ParticleSystem circle(radial, nullptr);
    circle.setEmitterX(100);
    circle.setEmitterY(100);
    // Equal radii keep the distance at 50 for the whole life, so only the angle changes.
    circle.setMaxRadius(50);
    circle.setMinRadius(50);
    circle.setEmitAngle(0);
    circle.start();
    // Long enough to emit, too short to turn visibly. Angle 0 puts the particle on the left of the
    // emitter, at 100 - 50 = 50.
    circle.advanceTime(1e-9);
    p = centreOf(circle);
    EXPECT_NEAR(p.x, 50, 1e-3);
    EXPECT_NEAR(p.y, 100, 1e-3);
    // 90 degrees on, the offset has moved from x to y: the particle is at x = 100, y = 100 - 50 =
    // 50.
    circle.advanceTime(1);
    p = centreOf(circle);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 50, 1e-3) << "a quarter turn at 90 degrees a second";
}

TEST(ParticleSystemTest, ASeededRandomRepeatsTheRunAndTheJugglerDrivesIt) {
    ParticleDescription d;
    d.maxParticles = 30;
    d.speed = 50;
    d.speedVariance = 40;
    d.angleVariance = 180;
    d.sourcePositionVariance = {10, 10};
    d.particleLifespanVariance = 0.5;
    auto run = [&] {
        // The generator is shared by the whole program. Without seeding it here, the second run
        // would go on from where the first left it and differ.
        platform::Random::instance().seed(42);
        platform::gpu::Juggler juggler;
        auto s = std::make_shared<ParticleSystem>(d, nullptr);
        juggler.add(s);
        s->start();
        for (int i = 0; i < 30; ++i) {
            // The system is never advanced directly, so any particles show that the juggler passes
            // the time on.
            juggler.advanceTime(1.0 / 30);
        }
        auto b = s->getBounds(s.get());
        // The count and the bounding box stand for the whole run: a change in an outermost
        // particle's place shows in the box.
        return std::vector<double>{double(s->numParticles()), b.x, b.y, b.width, b.height};
    };
    const auto first = run();
    // Without this, two runs that emitted nothing would count as equal.
    EXPECT_GT(first[0], 0);
    EXPECT_EQ(run(), first);
}

namespace {

// Particle tests that need a real picture. The particle tests before it use no texture and need no
// GL context.
class ParticleRenderTest : public gputest::GpuGl {
protected:
    void releaseGl() override { stage->removeChildren(0, -1, true); }
};

} // namespace

TEST_F(ParticleRenderTest, TheDescriptionsBlendFactorsReachThePicture) {
    struct Case {
        std::uint32_t src, dst;
        std::uint32_t argb;
    };
    // Blue over the dark red 800000: adding keeps both, 8000FF, while normal blending with an
    // opaque particle leaves only the blue.
    for (const auto& c : std::vector<Case>{{770, 1, 0xFF8000FF}, {1, 771, 0xFF0000FF}}) {
        SCOPED_TRACE(c.dst);
        // Clears the previous case's background and particle, which would otherwise show through.
        stage->removeChildren(0, -1, true);
        stage->addChild(std::make_shared<platform::gpu::Quad>(W, H, 0x800000));
        auto d = single();
        // A 16 pixel particle centred on 32 covers 24..40, so (4, 4) shows the bare background.
        d.startParticleSize = d.finishParticleSize = 16;
        d.startColor = d.finishColor = {0, 0, 1, 1};
        d.blendFuncSource = c.src;
        d.blendFuncDestination = c.dst;
        auto s = std::make_shared<ParticleSystem>(d, platform::gpu::Texture::fromColor(8, 8, 0xFFFFFFFF));
        s->setEmitterX(32);
        s->setEmitterY(32);
        s->start();
        // No juggler drives this system. Without the step there would be no particle to draw.
        s->advanceTime(0.01);
        stage->addChild(s);
        auto img = frame();
        gputest::expectPixels(img, {{"under the particle", 32, 32, c.argb}, {"beside it", 4, 4, 0xFF800000}});
    }
}
