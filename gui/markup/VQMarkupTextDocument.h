// Formatted caption text: plain text wrapped into markup, parsed, laid out in lines and drawn with GDI.
#pragma once

#include "gui/markup/IGraphicalEntity.h"
#include "foundation/SmartPointer.h"
#include "platform/WinCommon.h"

#include <string>

class CVQMarkupTextDocument {
public:
    explicit CVQMarkupTextDocument(int language = 0);
    virtual ~CVQMarkupTextDocument();
    // Copies share the text, its trees and its parser.
    CVQMarkupTextDocument(const CVQMarkupTextDocument& other);
    CVQMarkupTextDocument& operator=(const CVQMarkupTextDocument& other);

    // 0 when the caption parsed, 1 when it did not (the previous caption stays).
    unsigned SetText(const char* text, UINT drawTextFlags, SmartPointer<LOGFONTA> font);

    // Draws into the rendering context's DC (any type with GetDC () -> CDC* and IsTransparent ()),
    // laying out first when the text changed; nothing without a context or DC.
    template <class MemoryRC> void Draw(MemoryRC* rc, const RECT& rect) {
        if (!rc) return;
        auto* dc = rc->GetDC();
        if (!dc || !dc->GetSafeHdc()) return;
        DrawToDC(dc->GetSafeHdc(), rect, rc->IsTransparent());
    }
    void DrawToDC(HDC dc, const RECT& rect, bool alphaText);

    unsigned Parse(const std::string& markup);
    static SmartPointer<IGraphicalEntity> Layout(SmartPointer<IRenderTarget> target,
                                                 SmartPointer<IGraphicalEntity> root, RECT bounds);
    static std::string WrapPlainTextAsMarkup(const char* text, UINT drawTextFlags, const LOGFONTA* font,
                                             int language);

    SmartPointer<IGraphicalEntity> GetRoot() const;
    SmartPointer<IGraphicalEntity> GetLaidOut() const;

private:
    struct Record;
    SmartPointer<Record> m_record;
};
