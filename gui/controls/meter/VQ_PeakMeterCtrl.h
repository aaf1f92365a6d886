// The skinned level meter: one to fourteen bars, each with a level, a held peak drawn as a marker and a
// timed fall-back of both, on a linear, dB or three-zone scale, with an optional progress strip. Drawn
// by its look, on its own window or windowless through a host.
#pragma once

#include "gui/controls/meter/VQPeakMeterFlags.h"
#include "gui/controls/meter/VQ_PeakMeterCtrlGUIBase.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQPendingPaint.h"
#include "gui/core/VQ_SimpleControl.h"

#include <memory>

class CVQ_PeakMeterCtrl : public CVQMemoryRCDrawer<CVQ_SimpleControl> {
    DECLARE_DYNAMIC(CVQ_PeakMeterCtrl)
public:
    static constexpr UINT_PTR kRecoilTimer = 71478;
    static constexpr UINT kRecoilPeriod = 80;
    // The progress strip's timer: an id of its own.
    static constexpr UINT_PTR kProgressTimer = 71479;
    static constexpr UINT kNoTimer = 0xFFFFFFFFu;

    CVQ_PeakMeterCtrl();
    ~CVQ_PeakMeterCtrl() override;

    template <class T, int Access = 3> using MeterProp = conceptual::Property<CVQ_PeakMeterCtrl, T, Access>;
    MeterProp<float> dbFloor;
    MeterProp<float> dbCeiling;
    MeterProp<int, 1> lowLevel;
    MeterProp<int, 1> highLevel;
    MeterProp<float> range;
    MeterProp<const tagsVQPMBAR*> barValues;
    MeterProp<int> barCount;

    // Non-finite values are refused.
    virtual float GetDbFloor() const;
    virtual void SetDbFloor(float db);
    virtual float GetDbCeiling() const;
    virtual void SetDbCeiling(float db);
    virtual int GetLowLevel() const;
    virtual int GetHighLevel() const;
    virtual float GetRange() const;
    // Non-finite ranges are refused; the magnitude is kept.
    virtual void SetRange(float value);
    virtual const tagsVQPMBAR* GetBarValues() const;
    virtual void SetBarValues(const tagsVQPMBAR* values);
    virtual int GetBarCount() const;
    // Counts outside 1..14 are refused.
    virtual void SetBarCount(int count);

    // Creation and set-up.
    BOOL CreateFromTemplate(CWnd* parent, UINT id, const PeakMeterCtrlOptions* options);
    void Init(float rangeValue, CVQ_DIBBase* background, CVQ_DIBBase* led, UINT flags,
              const CVQRect<int>& placement, BOOL notifyCreated);
    void SetBars(int count, int thickness, int gap, int firstOffset, COLORREF separationColour);
    void SetHighLowPos(int headBufferPixels, int highPosPixels, int lowPosPixels, int highLevelValue,
                       int lowLevelValue);
    void SetRecoilParameters(int delayLevel, int accelerationLevel, int delayPeak, int accelerationPeak);
    void SetMaxColor(COLORREF colour, int thickness);
    void SetMaxColors(const MaxColorEntry* entries, int count);
    CVQRect<int> SetMaxDeflate(const CVQRect<int>& deflate);
    COLORREF SetSeparationColor(COLORREF colour);
    // False without look or, unlike before, when the look refused the image.
    BOOL SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement);
    void SetProgressIndicationDib(CVQ_DIBBase* image, const CVQRect<int>& placement);
    void SetGenericType(int type, const CVQRect<int>* offset);
    void SetGenericOptions(const tagsVQGUIGenericOptions* options);

    // Levels and peaks: i outside 0..barCount-1 reads 0 and writes nothing.
    float GetLevel(short i) const;
    float GetPeak(short i) const;
    void SetPeak(int i, float v);
    // Feeds bar i: the shown length rises at once and falls by the recoil when it runs (else at once), a
    // level above the held peak raises it, the bar's recoil clocks restart and its rectangle is
    // invalidated. False for a bad bar or a level that is not finite.
    bool SetLevel(int i, float level);
    int LevelToPixel(float value);

    // Both invalidate the window (Redraw unless quiet), not again for a part its pending paint covers.
    void Redraw(BOOL erase);
    void InvalidateBarRect(const RECT& rect, BOOL erase);
    void RenderTo(CDC* dc);
    // RenderTo and the copy of the memory RC to client of dc, in one pass.
    void PaintTo(CDC* dc, const RECT& client);
    // One tick of the recoil timer and of the progress timer.
    void RecoilTick();
    void ProgressTick();
    void StartProgressTimer(UINT period);
    void StopProgressTimer();
    bool IsRecoilTimerRunning() const { return m_nRecoilTimer != kNoTimer; }
    bool IsProgressTimerRunning() const { return m_nProgressTimer != kNoTimer; }

    CVQ_PeakMeterCtrlGUIBase* GetLook() const { return m_look.get(); }

    // Control base.
    void OnCreated() override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;

    // Windowless drawing.
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent*, bool) override {}

protected:
    // The recoil clock in milliseconds (timeGetTime); tests replace it.
    virtual DWORD GetClock() const;

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanging(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    void CreateLook();
    void DeleteLook();
    bool IsManaged();
    bool ValidBar(int i) const { return i >= 0 && i < m_nBarCount && i < VQPM_MAX_BARS; }
    // A start time of 0 means idle: a clock reading of 0 counts as 1.
    DWORD StartTime() const;
    void LevelRecoil(DWORD now);
    void PeakRecoil(DWORD now);

    float m_fRange = 1.0f;
    int m_nHighLevel = -10;
    int m_nLowLevel = -70;
    float m_fDbFloor = -50.0f;
    float m_fDbCeiling = 0.0f;
    short m_nBarCount = 1;
    UINT m_nRecoilTimer = kNoTimer;
    UINT m_nProgressTimer = kNoTimer;
    // One level and one peak start time per bar (0: that bar's fall is idle).
    DWORD m_levelRecoilStart[VQPM_MAX_BARS] = {};
    int m_nRecoilDelayLevel = 80;
    int m_nRecoilAccelerationLevel = 1000;
    int m_nLevelRecoilHold = 0;
    DWORD m_peakRecoilStart[VQPM_MAX_BARS] = {};
    int m_nRecoilDelayPeak = 0;
    int m_nRecoilAccelerationPeak = 0;
    int m_nPeakRecoilHold = 0;
    tagsVQPMBAR m_bars[VQPM_MAX_BARS] = {};
    std::unique_ptr<CVQ_PeakMeterCtrlGUIBase> m_look;
    CVQPendingPaint m_pendingPaint;
    CVQ_PeakMeterCtrl* m_self;
};
