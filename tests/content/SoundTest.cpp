/*
 * Measures the baked sound files with the SoX command line tool and holds them to limits of level,
 * length and silence. Every figure goes through Measure, which runs one command and reads one
 * number from its report; the effects passed along first cut out the part of the sound that
 * matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Command.h"

namespace {

std::vector<std::string> BakedSounds(const std::string& extension) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(BAKED_SOUNDS))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Without this check, the loops over an empty list would pass without testing anything.
    EXPECT_FALSE(files.empty());
    return files;
}

/// One figure of SoX's `stats`, taken after some effects.
double Measure(const std::string& file, const std::string& figure, const std::string& effects = "") {
    // SoX prints these statistics to standard error, which RunCommand merges into the output.
    const std::string report = RunCommand(fmt::format("sox '{}' -n {} stats", file, effects)).output;
    const size_t at = report.find(figure);
    if (at == std::string::npos) throw std::runtime_error(report);
    // The number right after the label is the first column, which covers all channels together.
    // Complete silence reads as "-inf", which stod accepts and which lies below every limit.
    return std::stod(report.substr(at + figure.size()));
}

double Peak(const std::string& file, const std::string& effects = "") {
    return Measure(file, "Pk lev dB", effects);
}

TEST(BakedSounds, EverySoundThatTheGamePlaysIsThere) {
    for (const auto* name :
         {"Sunshine.ogg", "prolog.ogg", "enemy_damaged.wav", "merge_create.wav", "snd_enemy_destroy.wav"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BAKED_SOUNDS) / name)) << name;
}

TEST(BakedSounds, MusicIsLongAndLoudButDoesNotClip) {
    for (const std::string& file : BakedSounds(".ogg")) {
        SCOPED_TRACE(file);
        const double peak = Peak(file);
        EXPECT_GE(peak, -6);
        EXPECT_LE(peak, -1);
        EXPECT_GE(Measure(file, "Length s"), 60);
    }
}

TEST(BakedSounds, MusicLoopsWithoutAClick) {
    // A jump in the wave reaches far above the instruments' range, where it stands out.
    constexpr double kInaudibleDb = -54;
    for (const std::string& file : BakedSounds(".ogg")) {
        // The first and last 0.1 s are joined and played twice, and the middle 0.2 s kept, so the
        // end runs into the start at 0.1 s. After the high-pass at 12 kHz, only 1 ms on either
        // side of that seam is measured.
        const std::string seam = "trim 0 0.1 -0.1 repeat 1 trim 0.1 0.2 sinc 12k trim 0.099 0.002";
        EXPECT_LT(Peak(file, seam), kInaudibleDb) << file;
    }
}

TEST(BakedSounds, TheBattleTuneLoopsWithoutAGap) {
    const std::string file = BAKED_SOUNDS "/Sunshine.ogg";
    // The limit follows the tune's own level: at -18 dB overall, both edges must stay above -33
    // dB.
    const double usual = Measure(file, "RMS lev dB");
    // The first instant comes before any note has sounded, so it holds only the last bar's ring.
    for (const auto* edge : {"trim -0.02", "trim 0 0.001"})
        EXPECT_GT(Measure(file, "RMS lev dB", edge), usual - 15) << edge;
}

TEST(BakedSounds, EffectsAreShortAndSoftAndStartAndEndInSilence) {
    for (const std::string& file : BakedSounds(".wav")) {
        SCOPED_TRACE(file);
        EXPECT_LT(Measure(file, "Length s"), 0.5);
        EXPECT_GT(Peak(file), -20);
        EXPECT_LT(Peak(file), -9);
        // These are the first two and the last two samples, where a sudden level would be heard as
        // a click.
        for (const auto* edge : {"trim 0 2s", "trim -2s"}) EXPECT_LT(Peak(file, edge), -50) << edge;
    }
}

}  // namespace
