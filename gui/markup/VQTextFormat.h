// Text styles: one ready-made way to draw a plain string with GDI, and sets of captions keyed by text
// id with one style per control state.
#pragma once

#include "platform/mfc/Mfc.h"

#include <map>
#include <memory>

class IVQTextFormat {
public:
    virtual ~IVQTextFormat() = default;
    // Draws the caption into rect (shrunk in place by the insets); the DrawText result, 0 without DC
    // or rectangle.
    virtual int Draw(CDC* dc, const CString& caption, RECT* rect) = 0;
    // A new style equal to this one (the caller owns it); null when memory is short.
    virtual IVQTextFormat* Clone() const = 0;
};

class CVQTextFormat : public IVQTextFormat {
public:
    static constexpr UINT kDefaultFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

    CVQTextFormat();
    ~CVQTextFormat() override;
    CVQTextFormat(const CVQTextFormat&) = delete;
    CVQTextFormat& operator=(const CVQTextFormat&) = delete;

    int Draw(CDC* dc, const CString& caption, RECT* rect) override;
    IVQTextFormat* Clone() const override;

    // The font is made once, at the first draw; a later description change does not replace it.
    void SetLogFont(const LOGFONTA& font);
    const LOGFONTA& GetLogFont() const { return m_font; }
    void SetTextColor(COLORREF color) { m_color = color; }
    COLORREF GetTextColor() const { return m_color; }
    void SetFormat(UINT format) { m_format = format; }
    UINT GetFormat() const { return m_format; }
    void SetInsets(const RECT& insets) { m_insets = insets; }
    RECT GetInsets() const { return m_insets; }
    bool CreateFont();
    void ReleaseFont();
    bool HasFont() const { return m_cachedFont != nullptr; }

private:
    LOGFONTA m_font;
    COLORREF m_color = 0;
    RECT m_insets = {0, 0, 0, 0};
    UINT m_format = kDefaultFormat;
    std::unique_ptr<CFont> m_cachedFont;
};

class IVQMultipleTextFormat {
public:
    virtual ~IVQMultipleTextFormat() = default;
    // Takes over the style for the state (0 to 3) of the text id; false (nothing kept, the style
    // deleted) for a missing style or a state outside 0 to 3.
    virtual bool SetFormat(unsigned int textId, int state, IVQTextFormat* format) = 0;
    virtual bool SetText(unsigned int textId, const char* caption) = 0;
    // Draws every caption in ascending id order with the state's style, else the state-0 style.
    virtual bool Draw(CDC* dc, const RECT* rect, int state) = 0;
    virtual IVQMultipleTextFormat* Clone() const = 0;
};

class CVQMultipleTextFormat : public IVQMultipleTextFormat {
public:
    static constexpr int kStates = 4;

    CVQMultipleTextFormat();
    ~CVQMultipleTextFormat() override;
    CVQMultipleTextFormat(const CVQMultipleTextFormat&) = delete;
    CVQMultipleTextFormat& operator=(const CVQMultipleTextFormat&) = delete;

    bool SetFormat(unsigned int textId, int state, IVQTextFormat* format) override;
    bool SetText(unsigned int textId, const char* caption) override;
    bool Draw(CDC* dc, const RECT* rect, int state) override;
    IVQMultipleTextFormat* Clone() const override;

    // The style stored for an id and state (no fallback); null when there is none.
    IVQTextFormat* GetFormat(unsigned int textId, int state) const;
    const char* GetText(unsigned int textId) const;
    size_t GetCount() const { return m_entries.size(); }

private:
    struct TextFormatEntry {
        CString caption;
        std::unique_ptr<IVQTextFormat> formats[kStates];
    };
    TextFormatEntry* Entry(unsigned int textId);

    std::map<unsigned int, std::unique_ptr<TextFormatEntry>> m_entries;
};
