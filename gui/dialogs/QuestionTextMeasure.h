// Measures a question's message for the question dialogs' sizing.
#pragma once

#include "platform/WinCommon.h"

struct QuestionTextMeasure {
    int widestWord; // pixels, on the DC given
    int lines;      // line feeds plus one for the end; 0 for an empty text
};

// A word ends before a blank that neither follows a line feed nor stands inside double quotes, before
// a line feed and at the end; the quotes state ends with every word.
QuestionTextMeasure MeasureQuestionText(HDC dc, const char* text);
