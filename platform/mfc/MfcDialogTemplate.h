// CDialogTemplate: a dialog template (plain or extended) copied into global memory, with its font
// replaced. Templates are read within their known size; a damaged one is refused, never overrun.
#pragma once

#include "platform/mfc/MfcString.h"

class CDialogTemplate {
public:
    // A copy of the template (its size found by walking it); none when NULL or damaged.
    explicit CDialogTemplate(const DLGTEMPLATE* pTemplate = NULL);
    // A copy of the template in global memory (the block's size bounds it).
    explicit CDialogTemplate(HGLOBAL hGlobal);
    // Frees the copy unless it was detached.
    ~CDialogTemplate();
    CDialogTemplate(const CDialogTemplate&) = delete;
    CDialogTemplate& operator=(const CDialogTemplate&) = delete;

    // A copy of cb bytes; FALSE (and no template) when they do not hold a whole template.
    BOOL SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb);
    // The dialog resource of the resource module (else the instance).
    BOOL Load(LPCSTR lpDialogTemplateID);
    // Sets DS_SETFONT with this face and point size, moving the items behind the new font block.
    BOOL SetFont(LPCSTR lpFaceName, WORD nFontSize);
    BOOL HasFont() const;
    BOOL GetFont(CString& strFaceName, WORD& nFontSize) const;
    // The template memory for the caller to free; the object no longer owns it.
    HGLOBAL Detach();

    // The size of a whole template of at most cbLimit bytes; 0 when it runs past them.
    static UINT GetTemplateSize(const DLGTEMPLATE* pTemplate, UINT cbLimit);
    static BOOL GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName, WORD& nFontSize);

    HGLOBAL m_hTemplate;
    DWORD m_dwTemplateSize;
    BOOL m_bSystemFont; // the template has no font of its own

private:
    void Free();
    static BOOL FontOf(const BYTE* p, size_t cbLimit, CString& strFaceName, WORD& nFontSize);
};
