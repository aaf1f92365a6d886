/*
 * Draws captions with GDI in a stored font, colour, inset and DrawText format, and keeps sets of
 * captions by id with a style per state. A set owns its entries and their styles; whichever of
 * SetFormat and SetText first names an id creates its entry. The set's Draw hands each style its
 * own copy of the rectangle, and the style builds its font on first use. Clone copies deeply, so a
 * copy shares no font or style with its source.
 */
#include "gui/markup/VQTextFormat.h"

#include <cstring>
#include <new>

CVQTextFormat::CVQTextFormat() {
    // The class gives this struct no initializer, so without the memset a draw before SetLogFont
    // would build a font from indeterminate bytes.
    std::memset(&m_font, 0, sizeof m_font);
}

CVQTextFormat::~CVQTextFormat() = default;

void CVQTextFormat::SetLogFont(const LOGFONTA& font) {
    m_font = font;
    // Forces a terminator, so a face name that fills the whole array is cut by one character
    // instead of running on.
    m_font.lfFaceName[LF_FACESIZE - 1] = 0;
}

bool CVQTextFormat::CreateFont() {
    // Dropped first, so after a failure HasFont() is false and the next Draw tries again.
    ReleaseFont();
    std::unique_ptr<CFont> font(new (std::nothrow) CFont);
    if (!font || !font->CreateFontIndirect(&m_font)) return false;
    m_cachedFont = std::move(font);
    return true;
}

void CVQTextFormat::ReleaseFont() {
    m_cachedFont.reset();
}

int CVQTextFormat::Draw(CDC* dc, const CString& caption, RECT* rect) {
    if (!dc || !dc->GetSafeHdc() || !rect) return 0;
    // The caller's rectangle itself shrinks: insets {2, 1, 2, 1} turn {0, 0, 100, 20} into {2, 1,
    // 98, 19}. A second call with the same rectangle would shrink it again.
    rect->left += m_insets.left;
    rect->top += m_insets.top;
    rect->right -= m_insets.right;
    rect->bottom -= m_insets.bottom;
    // If no font can be made, the caption is still drawn, in the font already selected into the
    // DC.
    if (!m_cachedFont) CreateFont();
    CFont* oldFont = m_cachedFont ? dc->SelectObject(m_cachedFont.get()) : nullptr;
    const COLORREF oldColor = dc->SetTextColor(m_color);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const int result = dc->DrawText(caption, caption.GetLength(), rect, m_format);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    // The cached font must not stay selected, because ReleaseFont may delete it while the DC lives
    // on.
    if (oldFont) dc->SelectObject(oldFont);
    return result;
}

IVQTextFormat* CVQTextFormat::Clone() const {
    CVQTextFormat* copy = new (std::nothrow) CVQTextFormat;
    if (!copy) return nullptr;
    copy->m_font = m_font;
    copy->m_color = m_color;
    copy->m_insets = m_insets;
    copy->m_format = m_format;
    // Built from the current description, so after a late SetLogFont the copy can differ from the
    // font still cached here. A failure is ignored; the copy's first Draw tries again.
    if (m_cachedFont) copy->CreateFont();
    return copy;
}

CVQMultipleTextFormat::CVQMultipleTextFormat() = default;

CVQMultipleTextFormat::~CVQMultipleTextFormat() = default;

CVQMultipleTextFormat::TextFormatEntry* CVQMultipleTextFormat::Entry(unsigned int textId) {
    auto found = m_entries.find(textId);
    if (found != m_entries.end()) return found->second.get();
    std::unique_ptr<TextFormatEntry> entry(new (std::nothrow) TextFormatEntry);
    if (!entry) return nullptr;
    // Taken before the move, which empties entry. The pointer stays good while the map grows,
    // since the map holds pointers to the entries.
    TextFormatEntry* raw = entry.get();
    m_entries.emplace(textId, std::move(entry));
    return raw;
}

bool CVQMultipleTextFormat::SetFormat(unsigned int textId, int state, IVQTextFormat* format) {
    // Owned before the checks, so each refusal below also deletes the style.
    std::unique_ptr<IVQTextFormat> owned(format);
    if (!owned || state < 0 || state >= kStates) return false;
    TextFormatEntry* entry = Entry(textId);
    if (!entry) return false;
    // Deletes the style stored there before; a pointer got earlier from GetFormat for this slot
    // then dangles.
    entry->formats[state] = std::move(owned);
    return true;
}

bool CVQMultipleTextFormat::SetText(unsigned int textId, const char* caption) {
    if (!caption) return false;
    TextFormatEntry* entry = Entry(textId);
    if (!entry) return false;
    entry->caption = caption;
    return true;
}

bool CVQMultipleTextFormat::Draw(CDC* dc, const RECT* rect, int state) {
    if (!dc || !rect) return false;
    if (state < 0 || state >= kStates) state = 0;
    for (auto& item : m_entries) {
        TextFormatEntry& entry = *item.second;
        // With styles for states 0 and 1, state 2 draws with style 0; an id without a state-0
        // style is skipped in that case.
        IVQTextFormat* format = entry.formats[state] ? entry.formats[state].get() : entry.formats[0].get();
        if (!format) continue;
        // A fresh copy per caption, or the insets of one style would add up in the next.
        RECT copy = *rect;
        format->Draw(dc, entry.caption, &copy);
    }
    return true;
}

IVQMultipleTextFormat* CVQMultipleTextFormat::Clone() const {
    std::unique_ptr<CVQMultipleTextFormat> copy(new (std::nothrow) CVQMultipleTextFormat);
    if (!copy) return nullptr;
    for (const auto& item : m_entries) {
        std::unique_ptr<TextFormatEntry> entry(new (std::nothrow) TextFormatEntry);
        if (!entry) return nullptr;
        entry->caption = item.second->caption;
        for (int s = 0; s < kStates; ++s) {
            if (!item.second->formats[s]) continue;
            entry->formats[s].reset(item.second->formats[s]->Clone());
            // One failed style gives up the whole copy; the smart pointers free what was built so
            // far.
            if (!entry->formats[s]) return nullptr;
        }
        copy->m_entries.emplace(item.first, std::move(entry));
    }
    return copy.release();
}

IVQTextFormat* CVQMultipleTextFormat::GetFormat(unsigned int textId, int state) const {
    auto found = m_entries.find(textId);
    if (found == m_entries.end() || state < 0 || state >= kStates) return nullptr;
    return found->second->formats[state].get();
}

const char* CVQMultipleTextFormat::GetText(unsigned int textId) const {
    auto found = m_entries.find(textId);
    // Points into the stored caption, so it is good only until SetText changes that id or the set
    // is destroyed.
    return found == m_entries.end() ? nullptr : static_cast<const char*>(found->second->caption);
}
