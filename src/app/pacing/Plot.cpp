/*
 * Draws the diaries of several games as one SVG string. `Plot` works out the height and wraps a
 * frame around two fragments: `Stages`, with one line per game, and `Windows`, with one row per
 * milestone and a dot for each game that reached it. Both parts share the left and right edges,
 * and both colour a game by its index in the list, which is how a line, its seed label and its
 * dots are matched. The list must not be empty, because the longest game is looked up in it.
 */
#include "app/pacing/Plot.h"

#include "app/pacing/Report.h"

namespace pacing {

namespace {

constexpr float kWidth = 960.0f;
constexpr float kLeft = 160.0f;
constexpr float kRight = 930.0f;
constexpr float kStagesTop = 50.0f;
constexpr float kStagesBottom = 340.0f;
constexpr float kWindowsTop = 420.0f;
constexpr float kRowHeight = 26.0f;

constexpr int kStagesPerLine = 100;
constexpr int kHoursPerLine = 2;
constexpr int kSamplesPerPoint = 2;
/// The windows run from minutes to hours, so their axis is logarithmic.
constexpr int kWindowTicks[] = {kMinute,   4 * kMinute, 10 * kMinute, 20 * kMinute, kHour,
                                2 * kHour, 5 * kHour,   10 * kHour,   20 * kHour};

// Colours repeat after five games: game 5 is drawn like game 0.
const char* ColorOf(std::size_t game) {
    constexpr const char* kColors[] = {"#2a6fdb", "#e8772e", "#8a4fc7", "#c7395f", "#1f9e89"};
    return kColors[game % std::size(kColors)];
}

// `y` is the baseline, so callers that label a line or a row add 4 to centre the letters on it.
// The text goes in unescaped and must hold no markup characters.
std::string Text(float x, float y, std::string_view anchor, std::string_view text, std::string_view color = "#333") {
    return fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" text-anchor=\"{}\" fill=\"{}\">{}</text>\n", x, y, anchor,
                       color, text);
}

std::string GridLine(float x1, float y1, float x2, float y2) {
    return fmt::format("<path d=\"M{:.0f} {:.0f}L{:.0f} {:.0f}\" stroke=\"#ddd\"/>\n", x1, y1, x2, y2);
}

std::string Stages(const std::vector<Diary>& diaries) {
    // The longest game sets the scale for all, so a shorter one ends before the right edge. `x`
    // divides by this, so it must be above zero.
    const int seconds = std::ranges::max(diaries, {}, &Diary::seconds).seconds;
    const auto x = [&](int second) { return std::lerp(kLeft, kRight, static_cast<float>(second) / seconds); };
    // SVG counts y downwards, so stage 0 lies at 340 and the last stage at 50.
    const auto y = [](int stage) {
        return std::lerp(kStagesBottom, kStagesTop, static_cast<float>(stage) / kLastStage);
    };

    std::string svg = Text(kLeft, kStagesTop - 20, "start", "Stage over play time (each drop is a return)");
    for (int stage = 0; stage <= kLastStage; stage += kStagesPerLine)
        svg +=
            GridLine(kLeft, y(stage), kRight, y(stage)) + Text(kLeft - 10, y(stage) + 4, "end", std::to_string(stage));
    for (int second = 0; second <= seconds; second += kHoursPerLine * kHour)
        svg += GridLine(x(second), kStagesTop, x(second), kStagesBottom) +
               Text(x(second), kStagesBottom + 18, "middle", fmt::format("{} h", second / kHour));

    for (std::size_t game = 0; game < diaries.size(); ++game) {
        const std::vector<Sample>& samples = diaries[game].samples;
        svg += fmt::format("<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"{}\" points=\"", ColorOf(game));
        // Takes samples 0, 2, 4 and so on, which halves the points; the recorder takes at most one
        // sample a minute.
        for (std::size_t i = 0; i < samples.size(); i += kSamplesPerPoint)
            svg += fmt::format("{:.0f},{:.0f} ", x(samples[i].second), y(samples[i].stage));
        // Labels end 70 apart and finish at the right edge: three games give 790, 860 and 930.
        svg += "\"/>\n" + Text(kRight - 70.0f * (diaries.size() - 1 - game), kStagesTop - 20, "end",
                               fmt::format("seed {}", diaries[game].seed), ColorOf(game));
    }
    return svg;
}

float WindowX(int second) {
    const float first = kWindowTicks[0];
    const float last = *std::rbegin(kWindowTicks);
    // Equal ratios get equal widths: one hour is 60 times the first tick, and log 60 / log 1200 is
    // 0.577, so x is about 605. The clamp keeps a window that starts at 0 away from log 0 and puts
    // it on the left edge.
    return std::lerp(kLeft, kRight, std::log(std::clamp<float>(second, first, last) / first) / std::log(last / first));
}

std::string Windows(const std::vector<Diary>& diaries) {
    const float bottom = kWindowsTop + kRowHeight * Milestones().size();
    std::string svg = Text(kLeft, kWindowsTop - 16, "start", "Milestones in their windows");
    for (int tick : kWindowTicks)
        svg += GridLine(WindowX(tick), kWindowsTop, WindowX(tick), bottom) +
               Text(WindowX(tick), bottom + 18, "middle", Duration(tick));

    for (std::size_t row = 0; row < Milestones().size(); ++row) {
        const Milestone& milestone = Milestones()[row];
        // Row 0 has its middle at 433 and its bar from 422 to 444, which leaves 4 between bars.
        const float middle = kWindowsTop + kRowHeight * (row + 0.5f);
        const float from = WindowX(milestone.earliest);
        svg += Text(kLeft - 10, middle + 4, "end", milestone.name);
        svg +=
            fmt::format("<rect x=\"{:.0f}\" y=\"{:.0f}\" width=\"{:.0f}\" height=\"22\" rx=\"4\" fill=\"#cdeedd\"/>\n",
                        from, middle - 11, WindowX(milestone.latest) - from);
        for (std::size_t game = 0; game < diaries.size(); ++game) {
            const int reachedAt = diaries[game].reachedAt[row];
            if (reachedAt == Diary::kNever) continue;
            // Each game has its own height within the bar, so that two reaching a milestone
            // together stay apart: with two games, 5.5 and 16.5 below its top.
            svg += fmt::format("<circle cx=\"{:.0f}\" cy=\"{:.0f}\" r=\"3.5\" fill=\"{}\"/>\n", WindowX(reachedAt),
                               middle - 11 + 22.0f * (game + 0.5f) / diaries.size(), ColorOf(game));
        }
    }
    return svg;
}

}  // namespace

std::string Plot(const std::vector<Diary>& diaries) {
    // The extra row and a half holds the tick labels, written 18 below the last row.
    const float height = kWindowsTop + kRowHeight * (Milestones().size() + 1.5f);
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0:.0f} {1:.0f}\" font-family=\"sans-serif\" "
        "font-size=\"13\">\n"
        "<rect width=\"{0:.0f}\" height=\"{1:.0f}\" fill=\"#fff\"/>\n{2}{3}</svg>\n",
        kWidth, height, Stages(diaries), Windows(diaries));
}

}  // namespace pacing
