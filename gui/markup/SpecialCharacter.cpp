#include "gui/markup/SpecialCharacter.h"

SpecialCharacter::SpecialCharacter(int kind) : m_kind(kind) {
    SimpleString::setText(kind == kTab ? "\t" : kind == kLineBreak ? "\n" : " ");
}
