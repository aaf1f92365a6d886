// A blank, a tab or a line break: a text entity whose text follows from its kind.
#pragma once

#include "gui/markup/SimpleString.h"

class SpecialCharacter : public SimpleString {
public:
    enum Kind { kBlank = 0, kTab = 1, kLineBreak = 2 };

    // A blank that is measured only after it gets a format.
    SpecialCharacter() : SimpleString(" "), m_kind(kBlank) {}
    // The kind's text with the default format (unknown kinds are blanks).
    explicit SpecialCharacter(int kind);

    bool isLineBreak() const override { return m_kind == kLineBreak; }
    // The text stays that of the kind.
    void setText(const std::string& /*text*/) override {}
    int getKind() const { return m_kind; }

private:
    int m_kind;
};
