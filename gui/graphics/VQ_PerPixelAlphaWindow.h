// A layered window with an alpha value per pixel: on every position change that does not hide it, its
// listeners draw the whole content into a 32-bit layer, which is handed to UpdateLayeredWindow.
#pragma once

#include "gui/graphics/VQ_LayeredWindow.h"

class IVQ_PerPixelAlphaWindowListener {
public:
    virtual ~IVQ_PerPixelAlphaWindowListener() {}
    // Draws premultiplied 32-bit pixels into the layer, or plain colours with the key colour where the
    // window is to be transparent after setting *useKey.
    virtual void OnPerPixelAlphaWindowPaint(CDC* dc, RECT* clientRect, bool* useKey) = 0;
    // Draws over the finished layer; nothing drawn here is keyed or premultiplied.
    virtual void OnPerPixelAlphaWindowPainted(CDC* dc, RECT* clientRect) = 0;
};

class CVQ_PerPixelAlphaWindow : public CVQ_LayeredWindow,
                                public CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener> {
public:
    explicit CVQ_PerPixelAlphaWindow(CWnd* owner);
    ~CVQ_PerPixelAlphaWindow() override;

    // Both lists: the layered window's paint listeners and the per-pixel ones.
    using CFiringListenerAccu<IVQ_LayeredWindowListener>::Add;
    using CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener>::Add;
    using CFiringListenerAccu<IVQ_LayeredWindowListener>::Remove;
    using CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener>::Remove;

    // Only store the value; it takes effect at the next update.
    bool SetOpacity(short opacity) override;
    short GetOpacity() override;
    bool SetColorKey(COLORREF key) override;
    COLORREF GetColorKey() override;

    void OnWindowPosChanged(WINDOWPOS* windowPos);
    // Renders the content and updates the window. A position change that arrives while an update runs
    // (from a listener or from the update itself) does not re-enter: the running update then leaves
    // its stale layer and one more update follows.
    void UpdateContent();
    // UpdateLayeredWindow with the window's colour key and ULW_ALPHA; without a blend function the
    // stored opacity with per-pixel alpha. 0 without the call or with a missing argument.
    BOOL UpdateLayered(HDC screenDC, POINT* destination, SIZE* size, HDC sourceDC, POINT* sourcePoint,
                       BLENDFUNCTION* blend = nullptr);

protected:
    DECLARE_MESSAGE_MAP()

private:
    typedef CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener> PerPixelListeners;
    // False when a listener destroyed the window meanwhile.
    bool Render(bool lastPass);

    BYTE m_opacity;
    COLORREF m_colorKey;
    bool m_updating;
    bool m_updateAgain;
};
