// AMF codec throughput on payloads shaped like the real ones: a large nested server reply in AMF0
// and an asset-bundle-like AMF3 graph (typed records, shared strings and traits, vectors, bytes).
#include <benchmark/benchmark.h>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Value.h"

using namespace platform::amf;

namespace {

// A player-load reply: profile, inventory, quests and friends, about 1 MB in AMF0.
Value makeReply() {
    Value reply = Value::typedObject("com.example.vo.PlayerLoadReply");
    Value profile = Value::typedObject("com.example.vo.PlayerVO");
    // Numbers go in as doubles here because AMF0 has no integer type. makeBundle passes plain ints
    // for its ids instead, since AMF3 has one.
    profile.set("user_id", 123456.0)
        .set("display_name", "Player One")
        .set("level", 42.0)
        .set("coins", 98765.0);
    reply.set("profile", profile);
    Value items = Value::array();
    for (int i = 0; i < 4000; ++i) {
        Value item = Value::typedObject("com.example.vo.InventoryItemVO");
        // The modulos make values recur: item 40 gets type collectible_3, quantity 4 and
        // description number 40. AMF0 can refer back to objects but not to strings, so each repeat
        // is written out in full and the payload stays large.
        item.set("item_id", static_cast<double>(i))
            .set("item_type", "collectible_" + std::to_string(i % 37))
            .set("quantity", static_cast<double>(i % 9))
            .set("acquired_at", Value::date(1.6e12 + i))
            .set("is_new", i % 3 == 0)
            .set("description", "An item from the collection number " + std::to_string(i % 120));
        items.push(item);
    }
    reply.set("inventory", items);
    Value quests = Value::array();
    for (int i = 0; i < 600; ++i) {
        Value q = Value::object();
        // Even quests are "done" and odd ones "active"; the five steps built below run from
        // progress 0 to 0.8.
        q.set("quest_id", static_cast<double>(i)).set("state", i % 2 ? "active" : "done");
        Value steps = Value::array();
        for (int s = 0; s < 5; ++s) {
            Value step = Value::object();
            step.set("step", static_cast<double>(s))
                .set("progress", s * 0.2)
                .set("target", "scene_" + std::to_string(s));
            steps.push(step);
        }
        q.set("steps", steps);
        quests.push(q);
    }
    reply.set("quests", quests);
    Value friends = Value::ecmaArray();
    for (int i = 0; i < 500; ++i) {
        Value f = Value::object();
        f.set("name", "Friend " + std::to_string(i)).set("level", static_cast<double>(i % 80));
        // Keys run from fb_100000 to fb_100499, all different, so no friend replaces another and
        // the array keeps its 500 entries.
        friends.set("fb_" + std::to_string(100000 + i), f);
    }
    reply.set("friends", friends);
    return reply;
}

// An asset bundle: scene records with typed objects, int and double vectors, byte payloads.
Value makeBundle() {
    Value bundle = Value::typedObject("com.example.assets.Bundle");
    Value scenes = Value::vectorObject("com.example.assets.SceneVO");
    for (int i = 0; i < 300; ++i) {
        Value scene = Value::typedObject("com.example.assets.SceneVO");
        // 300 scenes share 40 names (scene 41 is "scene_1" again), which gives AMF3's string
        // reference table repeats to work on.
        scene.set("scene_id", i).set("name", "scene_" + std::to_string(i % 40));
        Value objects = Value::array();
        for (int o = 0; o < 20; ++o) {
            Value h = Value::typedObject("com.example.assets.HiddenObjectVO");
            // The twenty labels come back in each scene, while the two vectors are built anew for
            // each object. The 6,000 objects therefore share strings and traits but carry separate
            // polygon and scale data.
            h.set("object_id", o)
                .set("label", "object_" + std::to_string(o))
                .set("x", o * 12.5)
                .set("y", o * 7.25)
                .set("polygon", Value::vectorInt({0, 0, 10, 0, 10, 10, 0, 10}))
                .set("scale", Value::vectorDouble({1.0, 1.0}));
            objects.push(h);
        }
        scene.set("objects", objects);
        // 512 equal bytes per scene, the value being the scene index cut to eight bits: scene 255
        // is filled with 255 and scene 256 starts again at 0.
        scene.set("thumbnail",
                  Value::byteArray(std::vector<std::uint8_t>(512, static_cast<std::uint8_t>(i))));
        scenes.push(scene);
    }
    bundle.set("scenes", scenes);
    return bundle;
}

void BM_Amf0Encode(benchmark::State& state) {
    // Built once, outside the loop, so the time covers the encoder and not the making of the
    // graph.
    Value reply = makeReply();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = Amf0Writer::encode(reply);
        // The reply doesn't change between iterations, so the size of the last encoding stands for
        // them all.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The library divides this total by the elapsed time: 200 iterations of a 1,000,000-byte
    // payload count as 200,000,000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Amf0Encode)->Unit(benchmark::kMillisecond);

void BM_Amf0Decode(benchmark::State& state) {
    // The input comes from our own writer, so a change to the writer's output also changes what
    // this case decodes. The source graph is a temporary and is gone before the timing starts.
    auto bytes = Amf0Writer::encode(makeReply());
    for (auto _ : state) {
        // The decoded value dies at the end of each iteration, so tearing it down is part of the
        // figure.
        Value v = Amf0Reader::decode(bytes);
        benchmark::DoNotOptimize(v.identity());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["payload_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Amf0Decode)->Unit(benchmark::kMillisecond);

void BM_Amf3DecodeBundle(benchmark::State& state) {
    // The repeated names, labels and type names of the bundle reach the reader in the form our
    // AMF3 writer gives them, so this case also depends on how that writer uses references.
    auto bytes = Amf3Writer::encode(makeBundle());
    for (auto _ : state) {
        Value v = Amf3Reader::decode(bytes);
        benchmark::DoNotOptimize(v.identity());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["payload_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Amf3DecodeBundle)->Unit(benchmark::kMillisecond);

void BM_Amf3EncodeBundle(benchmark::State& state) {
    Value bundle = makeBundle();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh encode call per iteration: the reference tables have to be filled again each
        // time, as for a single message.
        auto out = Amf3Writer::encode(bundle);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Amf3EncodeBundle)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
