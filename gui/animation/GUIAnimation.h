// Timed image effects on a button's picture: an effect image, prepared once, blended over a plain copy
// of the picture with a level that ramps up over the duration, pulses, and falls again after Stop.
#pragma once

#include "gui/animation/GuiFadeMix.h"

#include <cstdint>

struct IplImage;

class CGUIAnimation {
public:
    // Milliseconds of the effects' clock (timeGetTime unless replaced).
    typedef uint32_t (*Clock)();
    // Replaces the clock of every effect (null restores timeGetTime); returns the previous one.
    static Clock SetClock(Clock clock);
    static uint32_t Now();

    CGUIAnimation();
    virtual ~CGUIAnimation();
    CGUIAnimation(const CGUIAnimation&) = delete;
    CGUIAnimation& operator=(const CGUIAnimation&) = delete;

    // Fades out from the current level.
    virtual void Stop();
    virtual bool IsFullyShown();
    // Writes one frame into the output pixels; true when the effect has ended.
    virtual bool Step(int level, unsigned elapsed);
    // Makes the effect image from the plain image.
    virtual void Prepare() {}
    // 0 .. 255: see the ramp, the pulse and the fall in GUIAnimation.cpp.
    virtual int GetLevel();
    virtual void SetParameters(int first, int second) {
        (void)first;
        (void)second;
    }

    // Takes the three buffers (output, effect, plain; same size and format; rows padded to 4 bytes,
    // bottom-up) and starts the ramp. While fading out it only asks for a restart once the fade ends.
    void Start(unsigned char* output, unsigned char* effect, unsigned char* plain, int width, int height,
               unsigned duration, int first, int second, int bitsPerPixel);
    // One tick; true when the fade-out has ended.
    bool OnTimer();
    // Forgets a fade-out and a pending restart.
    void Reset();

    int GetLowLevel() const { return m_lowLevel; }
    unsigned GetDuration() const { return m_duration; }

protected:
    // Bytes of one padded row and of the whole picture.
    int Stride() const;
    long long ImageBytes() const;
    bool HasImages() const;
    // Copies the plain pixels into the output.
    void ShowPlain();

    CGuiFadeMix m_mix;
    IplImage* m_output;
    IplImage* m_effect;
    IplImage* m_plain;
    int m_width;
    int m_height;
    int m_bitsPerPixel;
    uint32_t m_startTime;
    uint32_t m_duration;
    int m_stopping;
    int m_stopLevel;
    int m_lowLevel;
    int m_restartPending;

private:
    void FreeImages();
};
