#include "gui/dialogs/QuestionTextMeasure.h"

QuestionTextMeasure MeasureQuestionText(HDC dc, const char* text) {
    QuestionTextMeasure result = {0, 0};
    if (text == nullptr || *text == 0) return result;
    bool quoted = false;
    const char* start = text;
    for (const char* at = text;; ++at) {
        const char c = *at;
        bool ends = false;
        if (c == 0 || c == '\n') {
            ends = true;
            ++result.lines;
        } else if (c == ' ') {
            ends = !quoted && !(at > text && at[-1] == '\n');
        } else if (c == '"') {
            quoted = !quoted;
        }
        if (ends) {
            SIZE size = {0, 0};
            if (at > start && dc != NULL)
                ::GetTextExtentPoint32A(dc, start, static_cast<int>(at - start), &size);
            if (size.cx > result.widestWord) result.widestWord = size.cx;
            start = at + 1;
            quoted = false;
        }
        if (c == 0) break;
    }
    return result;
}
