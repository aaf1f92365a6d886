// A layered tool popup floating over its owner, with observable position, size, opacity and colour key.
#pragma once

#include "foundation/Property.h"
#include "foundation/VqGeometry.h"
#include "gui/graphics/FiringListenerAccu.h"
#include "platform/mfc/Mfc.h"

// Paints the content of a layered window.
class IVQ_LayeredWindowListener {
public:
    virtual ~IVQ_LayeredWindowListener() {}
    virtual void OnLayeredWindowPaint(CPaintDC& dc, const CRect& clientRect) = 0;
};

typedef BOOL(WINAPI* SetLayeredWindowAttributesProc)(HWND, COLORREF, BYTE, DWORD);
typedef BOOL(WINAPI* UpdateLayeredWindowProc)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                              DWORD);

// How the window class loads and frees the system library of the layered-window calls.
struct LayeredLibraryCalls {
    HMODULE(WINAPI* load)(LPCSTR name);
    BOOL(WINAPI* release)(HMODULE module);
};

class CVQ_LayeredWindow : public CWnd, public CFiringListenerAccu<IVQ_LayeredWindowListener> {
    template <class T, int A> using Prop = conceptual::Property<CVQ_LayeredWindow, T, A>;

public:
    // A visible 1 x 1 popup at 0,0 owned by owner (may be null).
    explicit CVQ_LayeredWindow(CWnd* owner);
    // Destroys the window; the last window holding the library frees it.
    ~CVQ_LayeredWindow() override;
    CVQ_LayeredWindow(const CVQ_LayeredWindow&) = delete;
    CVQ_LayeredWindow& operator=(const CVQ_LayeredWindow&) = delete;

    // Moves the window (size kept); the position reads back as the last one set.
    virtual BOOL SetPosition(CVQPoint<int> position);
    virtual CVQPoint<int> GetPosition();
    // Resizes the window (position kept); the size reads back as the last one set.
    virtual BOOL SetSize(CVQSize<int> size);
    virtual CVQSize<int> GetSize();
    // Only the low byte of the opacity counts.
    virtual bool SetOpacity(short opacity);
    virtual short GetOpacity();
    virtual bool SetColorKey(COLORREF key);
    virtual COLORREF GetColorKey();

    bool IsLayeredSupported() const { return m_supported; }

    // Process-wide: windows holding the library, and the calls that load and free it.
    static int GetLibraryHolderCount();
    static LayeredLibraryCalls SetLibraryCalls(const LayeredLibraryCalls& calls);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    DECLARE_MESSAGE_MAP()

    // The library is held and the window can take layered attributes.
    bool CanSetAttributes() const;
    SetLayeredWindowAttributesProc m_setLayeredWindowAttributes;
    UpdateLayeredWindowProc m_updateLayeredWindow;

private:
    void HoldLibrary();
    void ReleaseLibrary();
    // SetWindowPos just over the owner.
    BOOL PlaceOverOwner(int x, int y, int cx, int cy, UINT flags);

    CVQ_LayeredWindow* m_self;
    bool m_supported;
    bool m_holdsLibrary;
    CVQPoint<int> m_position;
    CVQSize<int> m_size;
    // The owner's window, kept from construction: the owner object may go first.
    HWND m_hOwner;

public:
    Prop<bool, 1> LayeredSupported;
    Prop<CVQPoint<int>, 3> Position;
    Prop<CVQSize<int>, 3> Size;
    Prop<short, 3> Opacity;
    Prop<COLORREF, 3> ColorKey;
};
