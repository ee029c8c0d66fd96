/*
 * Pins down how an effect's state is saved and loaded: the exact JSON text and its container,
 * round trips, lenient reading of partial input, and refusal of unusable input. The tests go
 * through getChunk and setChunk or loadChunk and compare the results with packed and unpacked,
 * which call zlib directly. Where it matters, fillWithVariety first gives the effect varied
 * contents, so that a value lost or changed on the way shows in the saved bytes.
 */
#include "tests/framework/SilentEffect.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace sonadrift::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The container, made and opened by zlib's own one-call functions.
std::string packed(std::string_view bytes) {
    // compressBound allows for the worst case; compress2 then overwrites size with the real
    // length, to which the stream is trimmed.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    return "ZIP " + stream.substr(0, size);
}

std::string unpacked(std::string_view chunk) {
    // There is room for 1 MiB of text; a longer one makes uncompress fail with Z_BUF_ERROR. On
    // success size becomes the real length.
    uLongf size = 1 << 20;
    std::string bytes(size, '\0');
    EXPECT_EQ(chunk.substr(0, 4), "ZIP ");
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(&chunk[4]),
                         static_cast<uLong>(chunk.size() - 4)),
              Z_OK);
    return bytes.substr(0, size);
}

void fillWithVariety(PlugBase& effect) {
    for (const int program : {63, 7, 0}) {
        effect.setProgram(program);
        effect.setProgramName("Caf\xC3\xA9 \"" + std::to_string(program) + "\"");
        // Values run from 0 to 100/101: index 3 in program 7 gives (111 + 7) % 101 = 17, hence
        // 17/101, about 0.168.
        for (int index = 0; index < kNumParams; ++index)
            effect.setParameter(index, static_cast<float>((index * 37 + program) % 101) / 101);
        effect.storeABSlot(program % PlugBase::numABSlots);
    }
    // With six decimals, as the layout test shows for kPitchShift, these would round to 1.000000
    // and 0.000000; saving what was loaded must still give the same text.
    effect.setParameter(kGain, 0.9999999F);
    effect.setParameter(kQ, 1.234567e-7F);
}

TEST(State, HasItsLayoutAndContainer) {
    const DecimalCommaLocale locale;
    SilentEffect effect;

    const std::string preset = unpacked(effect.getChunk(true));
    EXPECT_THAT(preset, StartsWith("{\n\t\"parameters\":\t{\n\t\t\"kBypass\":\t0,\n\t\t\"kPitchShift\":\t0.500000,\n"));
    // The inflated text ends with a zero byte. It is appended as a char because a string made from
    // a literal would stop before it.
    EXPECT_THAT(preset, EndsWith(std::string("\t\t\"kSequenceRandom\":\t0\n\t},\n\t\"name\":\t\"-\"\n}") + '\0'));

    const StateChunk chunk = effect.getChunk(false);
    const std::string bank = unpacked(chunk);
    EXPECT_EQ(chunk, packed(bank));
    EXPECT_THAT(bank, StartsWith("{\n\t\"presets\":\t[{\n\t\t\t\"parameters\":\t{\n\t\t\t\t\"kBypass\":\t0,\n"));
    EXPECT_THAT(bank, HasSubstr("\t\t\t\"name\":\t\"-\"\n\t\t}, {\n"));
    EXPECT_THAT(bank, HasSubstr("\t\t}],\n\t\"ab\":\t[{\n"));

    const JSONTree root = parseJSON(bank);
    EXPECT_EQ(getJSONArraySize(getJSONObjectItem(root.get(), "presets")), 64);
    EXPECT_EQ(getJSONArraySize(getJSONObjectItem(root.get(), "ab")), 8);
}

TEST(State, ComesBackByteForByteFromEveryForm) {
    const DecimalCommaLocale locale;
    SilentEffect saved;
    fillWithVariety(saved);

    for (const bool isPreset : {false, true}) {
        const StateChunk chunk = saved.getChunk(isPreset);
        const std::string plain = unpacked(chunk);
        for (const std::string& form : {chunk, plain, plain.substr(0, plain.size() - 1)}) {
            SilentEffect loaded;
            // The return value is the number of bytes used: all of a packed chunk, but for plain
            // text the length without the closing zero byte, whether or not that byte is there.
            EXPECT_EQ(loaded.setChunk(form, isPreset), form == chunk ? chunk.size() : plain.size() - 1);
            EXPECT_EQ(loaded.getChunk(isPreset), chunk);
            EXPECT_NEAR(loaded.getPlainValue(kDelay), saved.getPlainValue(kDelay), 1e-3);
            EXPECT_EQ(loaded.getProgramName(), saved.getProgramName());
        }
    }
}

TEST(State, APresetLandsInTheCurrentProgramAndKeepsWhatItDoesNotName) {
    SilentEffect effect;
    effect.setProgram(5);
    effect.setParameter(kFreq, 0.25F);
    // Keys match whatever their case, 1e999 is clamped to 1 and -3 to 0, a text value ends up as
    // 0, and an unknown key does not make the load fail.
    ASSERT_TRUE(effect.loadChunk(
        R"({"NAME":"Odd","Parameters":{"KGAIN":1e999,"kQ":-3,"kWetDry":"loud","kUnheardOf":1}})", true));

    EXPECT_EQ(effect.getProgramNameIndexed(0, 5), "Odd");
    EXPECT_EQ(effect.getParameter(kGain), 1);
    EXPECT_EQ(effect.getParameter(kQ), 0);
    EXPECT_EQ(effect.getParameter(kWetDry), 0);
    EXPECT_EQ(effect.getParameter(kFreq), 0.25F);
    effect.setProgram(0);
    EXPECT_EQ(effect.getParameter(kGain), 0.5F);
}

TEST(State, ABankMayBeShortOrLongAndLackItsSlots) {
    std::string presets = R"({"name":"First","parameters":{"kGain":0.75}})";
    SilentEffect effect;
    effect.setProgramNameIndexed("Kept", 1);
    ASSERT_TRUE(effect.loadChunk(R"({"presets":[)" + presets + "]}", false));
    EXPECT_EQ(effect.getProgramNameIndexed(0, 1), "Kept");
    // The bank has no "ab" list, so recalling a slot must still leave the gain that was just
    // loaded.
    effect.recallABSlot(7);
    EXPECT_EQ(effect.getParameter(kGain), 0.75F);

    // Together with "First" this makes 70 presets for 64 programs; the last six have nowhere to go
    // and must not spoil the load.
    for (int program = 1; program < 70; ++program)
        presets += R"(,{"name":")" + std::to_string(program) + R"("})";
    ASSERT_TRUE(effect.loadChunk(R"({"presets":[)" + presets + "]}", false));
    EXPECT_EQ(effect.getProgramNameIndexed(0, 63), "63");
}

TEST(State, WhatCannotBeLoadedIsReportedAndChangesNothing) {
    SilentEffect effect;
    const StateChunk defaults = effect.getChunk(false);
    fillWithVariety(effect);
    const StateChunk before = effect.getChunk(false);

    std::string damaged = defaults;
    // A zlib stream ends with its checksum, so flipping a bit of the last byte leaves the
    // compressed data itself intact.
    damaged.back() ^= 1;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"half a header", "ZI"},
        {"no stream", "ZIP not a stream"},
        {"cut short", defaults.substr(0, defaults.size() / 2)},
        {"wrong checksum", damaged},
        {"inflates too far", packed(std::string(maxInflatedBytes, ' ') + unpacked(defaults))},
        {"nested too deeply",
         R"({"presets":[{"name":"Deep"}],"x":)" + std::string(300, '[') + std::string(300, ']') + "}"},
        {"nothing in it", "{}"},
        {"lists of something else", R"({"presets":[1,{}],"ab":[{"name":"A slot has none"}]})"},
        {"another effect's parameters", R"({"presets":[{"parameters":{"cutoff":0.5}}]})"},
        {"a preset", effect.getChunk(true)},
    };
    // One effect takes all the cases in turn, so even a partial load would show as a difference
    // from before.
    for (const auto& [name, chunk] : cases) {
        EXPECT_FALSE(effect.loadChunk(chunk, false)) << name;
        EXPECT_EQ(effect.getChunk(false), before) << name;
    }
}

} // namespace
} // namespace sonadrift::test
