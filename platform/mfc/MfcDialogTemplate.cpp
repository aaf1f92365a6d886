#include "platform/mfc/MfcDialogTemplate.h"

#include "platform/mfc/MfcApp.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

// How far a plain or extended template may be walked when only its pointer is known.
const UINT kUnboundedTemplate = 0x100000;

const WORD kExtendedSignature = 0xFFFF;
const size_t kPlainHeader = 18;    // style, ex style, item count, x, y, cx, cy
const size_t kExtendedHeader = 26; // version, signature, help id, ex style, style, count, x, y, cx, cy
const size_t kPlainItem = 18;
const size_t kExtendedItem = 24;

size_t AlignUp(size_t n, size_t to) {
    return (n + to - 1) & ~(to - 1);
}

// Reads a template within its limit; every step fails (ok = false) rather than run past it.
class TemplateReader {
public:
    TemplateReader(const BYTE* p, size_t limit) : m_p(p), m_limit(limit) {}
    bool ok = true;
    size_t pos = 0;

    WORD Word(size_t at) {
        if (at + 2 > m_limit) {
            ok = false;
            return 0;
        }
        WORD w;
        memcpy(&w, m_p + at, 2);
        return w;
    }
    DWORD Dword(size_t at) { return Word(at) | static_cast<DWORD>(Word(at + 2)) << 16; }
    void Skip(size_t n) {
        pos += n;
        if (pos > m_limit) ok = false;
    }
    void Align() { Skip(AlignUp(pos, 4) - pos); }
    // A wide string to its terminator.
    void SkipString() {
        while (ok && Word(pos) != 0)
            pos += 2;
        Skip(2);
    }
    // A name or ordinal (0: none, 0xFFFF: an ordinal follows, else a wide string).
    void SkipNameOrOrdinal() {
        WORD first = Word(pos);
        if (first == 0)
            Skip(2);
        else if (first == 0xFFFF)
            Skip(4);
        else
            SkipString();
    }

private:
    const BYTE* m_p;
    size_t m_limit;
};

struct TemplateLayout {
    bool extended = false;
    DWORD style = 0;
    size_t styleOffset = 0;
    size_t fontOffset = 0; // where the font block is or would be
    size_t fontEnd = 0;    // == fontOffset without a font
    size_t itemsOffset = 0;
    size_t size = 0;
};

bool ReadLayout(const BYTE* p, size_t limit, TemplateLayout& layout) {
    TemplateReader r(p, limit);
    layout.extended = r.Word(2) == kExtendedSignature && r.Word(0) == 1;
    layout.styleOffset = layout.extended ? 12 : 0;
    layout.style = r.Dword(layout.styleOffset);
    WORD items = r.Word(layout.extended ? 16 : 8);
    r.Skip(layout.extended ? kExtendedHeader : kPlainHeader);
    r.SkipNameOrOrdinal(); // menu
    r.SkipNameOrOrdinal(); // class
    r.SkipString();        // title
    layout.fontOffset = r.pos;
    if (layout.style & DS_SETFONT) {
        r.Skip(layout.extended ? 6 : 2);
        r.SkipString();
    }
    layout.fontEnd = r.pos;
    r.Align();
    layout.itemsOffset = r.pos;
    for (WORD i = 0; i < items && r.ok; ++i) {
        r.Align();
        r.Skip(layout.extended ? kExtendedItem : kPlainItem);
        r.SkipNameOrOrdinal(); // class
        r.SkipNameOrOrdinal(); // title
        WORD extra = r.Word(r.pos);
        r.Skip(2 + extra);
    }
    layout.size = r.pos;
    return r.ok;
}

} // namespace

CDialogTemplate::CDialogTemplate(const DLGTEMPLATE* pTemplate)
    : m_hTemplate(NULL), m_dwTemplateSize(0), m_bSystemFont(FALSE) {
    if (pTemplate != NULL) SetTemplate(pTemplate, GetTemplateSize(pTemplate, kUnboundedTemplate));
}

CDialogTemplate::CDialogTemplate(HGLOBAL hGlobal)
    : m_hTemplate(NULL), m_dwTemplateSize(0), m_bSystemFont(FALSE) {
    if (hGlobal == NULL) return;
    const DLGTEMPLATE* p = static_cast<const DLGTEMPLATE*>(::GlobalLock(hGlobal));
    if (p != NULL) SetTemplate(p, static_cast<UINT>(::GlobalSize(hGlobal)));
    ::GlobalUnlock(hGlobal);
}

CDialogTemplate::~CDialogTemplate() {
    Free();
}

void CDialogTemplate::Free() {
    if (m_hTemplate != NULL) ::GlobalFree(m_hTemplate);
    m_hTemplate = NULL;
    m_dwTemplateSize = 0;
    m_bSystemFont = FALSE;
}

UINT CDialogTemplate::GetTemplateSize(const DLGTEMPLATE* pTemplate, UINT cbLimit) {
    TemplateLayout layout;
    if (pTemplate == NULL || !ReadLayout(reinterpret_cast<const BYTE*>(pTemplate), cbLimit, layout)) return 0;
    return static_cast<UINT>(layout.size);
}

BOOL CDialogTemplate::SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb) {
    Free();
    TemplateLayout layout;
    if (pTemplate == NULL || !ReadLayout(reinterpret_cast<const BYTE*>(pTemplate), cb, layout)) return FALSE;
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, layout.size);
    if (copy == NULL) return FALSE;
    void* p = ::GlobalLock(copy);
    if (p == NULL) {
        ::GlobalFree(copy);
        return FALSE;
    }
    memcpy(p, pTemplate, layout.size);
    ::GlobalUnlock(copy);
    m_hTemplate = copy;
    m_dwTemplateSize = static_cast<DWORD>(layout.size);
    m_bSystemFont = (layout.style & DS_SETFONT) == 0;
    return TRUE;
}

BOOL CDialogTemplate::Load(LPCSTR lpDialogTemplateID) {
    HINSTANCE hInst = AfxFindResourceHandle(lpDialogTemplateID, RT_DIALOG);
    HRSRC resource = ::FindResourceA(hInst, lpDialogTemplateID, RT_DIALOG);
    if (resource == NULL) return FALSE;
    HGLOBAL loaded = ::LoadResource(hInst, resource);
    const DLGTEMPLATE* p = loaded != NULL ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : NULL;
    return p != NULL && SetTemplate(p, static_cast<UINT>(::SizeofResource(hInst, resource)));
}

BOOL CDialogTemplate::HasFont() const {
    return m_hTemplate != NULL && !m_bSystemFont;
}

BOOL CDialogTemplate::GetFont(CString& strFaceName, WORD& nFontSize) const {
    if (m_hTemplate == NULL) return FALSE;
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(m_hTemplate));
    BOOL result = FontOf(p, m_dwTemplateSize, strFaceName, nFontSize);
    ::GlobalUnlock(m_hTemplate);
    return result;
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName, WORD& nFontSize) {
    return FontOf(reinterpret_cast<const BYTE*>(pTemplate), kUnboundedTemplate, strFaceName, nFontSize);
}

BOOL CDialogTemplate::FontOf(const BYTE* p, size_t cbLimit, CString& strFaceName, WORD& nFontSize) {
    TemplateLayout layout;
    if (p == NULL || !ReadLayout(p, cbLimit, layout) || !(layout.style & DS_SETFONT)) return FALSE;
    memcpy(&nFontSize, p + layout.fontOffset, 2);
    size_t face = layout.fontOffset + (layout.extended ? 6 : 2);
    int wide = static_cast<int>((layout.fontEnd - face) / 2);
    std::vector<wchar_t> text(static_cast<size_t>(wide));
    memcpy(text.data(), p + face, text.size() * 2);
    int n = ::WideCharToMultiByte(CP_ACP, 0, text.data(), -1, NULL, 0, NULL, NULL);
    if (n <= 0) return FALSE;
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), -1, strFaceName.GetBuffer(n), n, NULL, NULL);
    strFaceName.ReleaseBuffer();
    return TRUE;
}

BOOL CDialogTemplate::SetFont(LPCSTR lpFaceName, WORD nFontSize) {
    if (m_hTemplate == NULL || lpFaceName == NULL) return FALSE;
    int wide = ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, NULL, 0);
    if (wide <= 0) return FALSE;
    std::vector<wchar_t> face(static_cast<size_t>(wide));
    ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, face.data(), wide);

    const BYTE* old = static_cast<const BYTE*>(::GlobalLock(m_hTemplate));
    TemplateLayout layout;
    if (!ReadLayout(old, m_dwTemplateSize, layout)) {
        ::GlobalUnlock(m_hTemplate);
        return FALSE;
    }
    // Header and names, the new font block, padding, then the items as they were.
    std::vector<BYTE> font(layout.extended ? 6 : 2);
    memcpy(font.data(), &nFontSize, 2);
    if (layout.extended) {
        WORD weight = FW_NORMAL;
        BYTE italic = 0, charset = DEFAULT_CHARSET;
        if (layout.style & DS_SETFONT) {
            memcpy(&weight, old + layout.fontOffset + 2, 2);
            italic = old[layout.fontOffset + 4];
            charset = old[layout.fontOffset + 5];
        }
        memcpy(font.data() + 2, &weight, 2);
        font[4] = italic;
        font[5] = charset;
    }
    const BYTE* faceBytes = reinterpret_cast<const BYTE*>(face.data());
    font.insert(font.end(), faceBytes, faceBytes + face.size() * 2);

    size_t itemsAt = AlignUp(layout.fontOffset + font.size(), 4);
    size_t itemBytes = layout.size - layout.itemsOffset;
    size_t size = itemsAt + itemBytes;
    HGLOBAL fresh = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (fresh == NULL) {
        ::GlobalUnlock(m_hTemplate);
        return FALSE;
    }
    BYTE* p = static_cast<BYTE*>(::GlobalLock(fresh));
    memcpy(p, old, layout.fontOffset);
    memcpy(p + layout.fontOffset, font.data(), font.size());
    memcpy(p + itemsAt, old + layout.itemsOffset, itemBytes);
    DWORD style = layout.style | DS_SETFONT;
    memcpy(p + layout.styleOffset, &style, 4);
    ::GlobalUnlock(fresh);
    ::GlobalUnlock(m_hTemplate);

    ::GlobalFree(m_hTemplate);
    m_hTemplate = fresh;
    m_dwTemplateSize = static_cast<DWORD>(size);
    m_bSystemFont = FALSE;
    return TRUE;
}

HGLOBAL CDialogTemplate::Detach() {
    HGLOBAL h = m_hTemplate;
    m_hTemplate = NULL;
    m_dwTemplateSize = 0;
    m_bSystemFont = FALSE;
    return h;
}
