/*
 * Supplies the fixed heading and body texts that explain a chart of daily cycle positions spanning
 * days before and after a target day. Each of the four free functions builds a ChartExplanation
 * from a braced pair of strings: the colon-terminated heading first, then the descriptive body.
 * The functions take no input, share no state and can be called in any order.
 */
#include "chart_explanations.h"

namespace kelvra {

// Returns the explanation of the chart's axes: day offsets across the top and the -100% to +100%
// cycle scale. The body joins two literals with a "\r\n" separator, so it holds two paragraphs
// split by a carriage return and line feed. Any code that splits or shows this text on lines must
// allow for that two-character break.
ChartExplanation generalExplanation() {
    return {
        QStringLiteral("General:"),
        QStringLiteral(
            "Chart represents a range of days before and after the target day. The numbers "
            "-14, +14 across the top, indicate the dates ranging from the past to the future.") +
            QStringLiteral("\r\n") +
            QStringLiteral(
                "The numbers from +100% (maximum) to -100% (minimum) indicate the position of "
                "the cycles on a particular day. In general, a rhythm at 0% is thought to have "
                "no real impact on your life, whereas a rhythm at +100% (a high) would give "
                "you an edge in that area, and a rhythm at -100% (low) would make life more "
                "difficult in that area. When the cycle crosses the midline, it is a critical "
                "phase.")};
}

// Returns the physical cycle entry as one literal with no line breaks, unlike the general entry.
ChartExplanation physicalExplanation() {
    return {QStringLiteral("Physical:"),
            QStringLiteral(
                "This cycle indicates your physical strength, vitality and health. When it is "
                "high, you are highly active and energetic. When it is in the critical phase, you "
                "may tire easily. Accidents may occur and you need to exercise caution. When this "
                "cycle is low, all your strength is drained. You may suffer from depression and "
                "exhaustion.")};
}

// Returns the emotional cycle entry, again one unbroken literal describing high, critical and low
// phases.
ChartExplanation emotionalExplanation() {
    return {QStringLiteral("Emotional:"),
            QStringLiteral(
                "This cycle tracks the stability and positive energy of your psyche and outlook "
                "on life, as well as your emotional capability to relate with and build rapport "
                "with other people. When the cycle is at a high level, you are more prone to "
                "building new relationships and increasing your creativity. When it is critical, "
                "you may be emotionally unstable and prone to suicidal tendencies. When at a low, "
                "you may be extremely low on feelings and relaxed.")};
}

// Returns the intellectual cycle entry in the same single-literal form as the other cycle entries.
ChartExplanation intellectualExplanation() {
    return {QStringLiteral("Intellectual:"),
            QStringLiteral(
                "This cycle indicates the verbal, mathematical, symbolic, and creative abilities "
                "and skills, as well as your capacity to apply reason and analysis to the world "
                "around you. At a high in the cycle, your mind is very sharp, analytically, "
                "logically and in concentration. Your creative, writing, decision making skills "
                "are at their peak. At the critical phase, you may avoid making decisions and "
                "there may be some mental indecisiveness. At the low level in the cycle, you may "
                "not be able to judge nor concentrate.")};
}

} // namespace kelvra
