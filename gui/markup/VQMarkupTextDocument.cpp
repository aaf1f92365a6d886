#include "gui/markup/VQMarkupTextDocument.h"

#include "gui/core/VQGUILibraryStartup.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/EntityBuilder.h"
#include "gui/markup/FormattingEntity.h"
#include "gui/markup/GDIRenderTarget.h"
#include "gui/markup/SimpleFormatter.h"
#include "gui/markup/XMLReaderLease.h"

#include <cstring>
#include <new>
#include <string>

namespace {

const char* const kDefaultFamily = "Zevra Corpid";
const char* const kDefaultSize = "14";
const int kLaidOutCurrent = 0x2;

} // namespace

struct CVQMarkupTextDocument::Record {
    explicit Record(int lang) : language(lang) {}
    int language;
    SmartPointer<IGraphicalEntity> laidOut;
    SmartPointer<IGraphicalEntity> root;
    int flags = 0;
    // Keeps the thread's parser between captions.
    common::general::io::XMLReaderLease parser;
};

CVQMarkupTextDocument::CVQMarkupTextDocument(int language) : m_record(new Record(language)) {}

CVQMarkupTextDocument::~CVQMarkupTextDocument() = default;

CVQMarkupTextDocument::CVQMarkupTextDocument(const CVQMarkupTextDocument& other) = default;

CVQMarkupTextDocument& CVQMarkupTextDocument::operator=(const CVQMarkupTextDocument& other) = default;

unsigned CVQMarkupTextDocument::SetText(const char* text, UINT drawTextFlags, SmartPointer<LOGFONTA> font) {
    if (!m_record) return 1;
    m_record->flags &= ~kLaidOutCurrent;
    return Parse(WrapPlainTextAsMarkup(text, drawTextFlags, font.Get(), m_record->language));
}

std::string CVQMarkupTextDocument::WrapPlainTextAsMarkup(const char* text, UINT drawTextFlags,
                                                         const LOGFONTA* font, int /*language*/) {
    std::string family = kDefaultFamily;
    std::string size = kDefaultSize;
    if (font) {
        size = std::to_string(font->lfHeight);
        family.assign(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
    }
    const std::string attributes = " fontfamily=\"" + family + "\" fontsize=\"" + size + "\" ";

    std::string alignment;
    if (drawTextFlags & DT_CENTER)
        alignment = "center";
    else if (drawTextFlags & DT_RIGHT)
        alignment = "right";
    if (drawTextFlags & DT_BOTTOM) alignment += alignment.empty() ? "bottom" : "|bottom";
    const std::string alignmentAttribute =
        alignment.empty() ? std::string() : "textalignment=\"" + alignment + "\"";

    return "<textblock" + attributes + alignmentAttribute + " >" + (text ? text : "") + "</textblock>";
}

unsigned CVQMarkupTextDocument::Parse(const std::string& markup) {
    if (!m_record) return 0;
    try {
        EntityBuilder builder(CreateLanguageMapper(m_record->language), GetLibraryCharset());
        m_record->root = builder.generateEntities(markup, true);
        return 0;
    } catch (const DefaultException&) {
        return 1;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

SmartPointer<IGraphicalEntity> CVQMarkupTextDocument::Layout(SmartPointer<IRenderTarget> target,
                                                             SmartPointer<IGraphicalEntity> root,
                                                             RECT bounds) {
    SmartPointer<FormattingEntity> result;
    SmartPointer<FormattingEntity> container(root);
    if (container) {
        SmartPointer<IFormatter> f = container->getFormatter();
        if (f)
            result = SmartPointer<FormattingEntity>(new FormattingEntity(SmartPointer<IFormatter>(
                new SimpleFormatter(f->getHorizontalAlignment(), f->getVerticalAlignment()))));
    } else if (root) {
        result = SmartPointer<FormattingEntity>(new FormattingEntity());
    }
    if (result) {
        try {
            result->format(target, root, bounds);
        } catch (const DefaultException&) {
        }
    }
    return SmartPointer<IGraphicalEntity>(result);
}

void CVQMarkupTextDocument::DrawToDC(HDC dc, const RECT& rect, bool alphaText) {
    if (!m_record || !dc) return;
    try {
        SmartPointer<IRenderTarget> target(new GDIRenderTarget(dc, alphaText));
        if (!(m_record->flags & kLaidOutCurrent)) {
            m_record->laidOut = Layout(target, m_record->root, rect);
            m_record->flags |= kLaidOutCurrent;
        }
        if (m_record->laidOut) m_record->laidOut->draw(target, POINT{rect.left, rect.top});
    } catch (const std::bad_alloc&) {
        // Out of memory while painting: the caption is left out of this paint.
    }
}

SmartPointer<IGraphicalEntity> CVQMarkupTextDocument::GetRoot() const {
    return m_record ? m_record->root : SmartPointer<IGraphicalEntity>();
}

SmartPointer<IGraphicalEntity> CVQMarkupTextDocument::GetLaidOut() const {
    return m_record ? m_record->laidOut : SmartPointer<IGraphicalEntity>();
}
