/*
 * Drives a timed blend between an effect image and a plain copy of the picture. After Start, the
 * caller runs OnTimer repeatedly; it turns the clock into a level and passes that to Step, which
 * writes the output pixels. Stop switches the level to a fall, and OnTimer returns true once it
 * reaches 0 with no restart pending. The pixel buffers belong to the caller and must stay valid as
 * long as frames are drawn.
 */
#include "gui/animation/GUIAnimation.h"

#include "platform/WinCommon.h"
#include "platform/ipl/Ipl.h"

#include <cstring>
#include <initializer_list>

namespace {

uint32_t SystemClock() {
    return ::timeGetTime();
}

CGUIAnimation::Clock g_clock = &SystemClock;

// Wraps the caller's pixels in a header without copying them. Null pixels give a null header,
// which makes HasImages false and skips the drawing.
IplImage* MakeHeader(unsigned char* pixels, int width, int height, int bitsPerPixel) {
    if (!pixels) return nullptr;
    IplImage* image = iplCreateImageHeader(bitsPerPixel / 8, 0, IPL_DEPTH_8U, "RGB", "RGB",
                                           IPL_DATA_ORDER_PIXEL, IPL_ORIGIN_BL, IPL_ALIGN_4BYTES, width,
                                           height, nullptr, nullptr, nullptr, nullptr);
    if (image) image->imageData = reinterpret_cast<char*>(pixels);
    return image;
}

} // namespace

CGUIAnimation::Clock CGUIAnimation::SetClock(Clock clock) {
    Clock previous = g_clock;
    g_clock = clock ? clock : &SystemClock;
    return previous;
}

uint32_t CGUIAnimation::Now() {
    return g_clock();
}

CGUIAnimation::CGUIAnimation()
    : m_mix(255), m_output(nullptr), m_effect(nullptr), m_plain(nullptr), m_width(0), m_height(0),
      m_bitsPerPixel(24), m_startTime(0), m_duration(500), m_stopping(0), m_stopLevel(0), m_lowLevel(180),
      m_restartPending(0) {}

CGUIAnimation::~CGUIAnimation() {
    FreeImages();
}

void CGUIAnimation::FreeImages() {
    // The headers are ours, the pixels are the caller's.
    for (IplImage** image : {&m_output, &m_effect, &m_plain}) {
        iplDeallocate(*image, IPL_IMAGE_HEADER);
        *image = nullptr;
    }
}

void CGUIAnimation::Start(unsigned char* output, unsigned char* effect, unsigned char* plain, int width,
                          int height, unsigned duration, int first, int second, int bitsPerPixel) {
    // During a fade-out the new arguments are not stored: the later restart runs with the present
    // images, effect and duration.
    if (m_stopping) {
        m_restartPending = 1;
        return;
    }
    FreeImages();
    m_output = MakeHeader(output, width, height, bitsPerPixel);
    m_effect = MakeHeader(effect, width, height, bitsPerPixel);
    m_plain = MakeHeader(plain, width, height, bitsPerPixel);
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_startTime = Now();
    // The plain copy is taken before Prepare, which reads it and may use the output buffer as
    // scratch space.
    if (HasImages()) std::memcpy(plain, output, static_cast<size_t>(ImageBytes()));
    // Comes before Prepare because derived effects build their image from these parameters.
    SetParameters(first, second);
    if (HasImages()) Prepare();
    m_duration = duration;
    m_stopping = 0;
}

bool CGUIAnimation::OnTimer() {
    // Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a clock of
    // 0x10 give 32.
    const uint32_t elapsed = Now() - m_startTime;
    bool done = Step(GetLevel(), elapsed);
    if (done) {
        m_stopping = 0;
        // A restart resets only the start time, so the ramp begins again at 0, and returning false
        // keeps the caller ticking.
        if (m_restartPending) {
            m_restartPending = 0;
            m_startTime = Now();
            done = false;
        }
    }
    return done;
}

void CGUIAnimation::Stop() {
    // Read first, because GetLevel depends on the start time and the stopping flag, which both
    // change below.
    m_stopLevel = GetLevel();
    m_startTime = Now();
    m_stopping = 1;
}

void CGUIAnimation::Reset() {
    m_stopping = 0;
    m_restartPending = 0;
}

bool CGUIAnimation::IsFullyShown() {
    return m_mix.GetWeight() >= 255;
}

// Ramp up over the duration, then a triangle pulse between 255 and the low level with period twice the
// duration; after Stop a fall from the stop level at 255 per duration. 64-bit products, so that long
// durations do not wrap; a duration of 0 is a step (full at once, empty at once after Stop).
int CGUIAnimation::GetLevel() {
    // With duration 500 and low level 180, 250 ms gives 127, 500 ms gives 255, 750 ms gives 218
    // and 1000 ms gives 180, after which the level climbs again. Stopped at level 200, it is 73
    // after 250 ms.
    const uint64_t elapsed = Now() - m_startTime;
    const uint64_t d = m_duration;
    if (m_stopping) {
        if (d == 0) return 0;
        const long long level = m_stopLevel - static_cast<long long>(elapsed * 255 / d);
        return level < 0 ? 0 : static_cast<int>(level);
    }
    if (d == 0) return 255;
    if (elapsed < d) return static_cast<int>(elapsed * 255 / d);
    // Unsigned, so the low level must lie within 0..255 for the pulse to stay in range.
    const uint64_t depth = static_cast<uint64_t>(255 - m_lowLevel);
    const uint64_t e = (elapsed - d) % (2 * d);
    if (e < d) return static_cast<int>(255 - depth * e / d);
    return static_cast<int>(depth * (e - d) / d + m_lowLevel);
}

bool CGUIAnimation::Step(int level, unsigned) {
    m_mix.SetWeight(level);
    if (HasImages()) {
        // Mix blends in place, so the output must hold a fresh effect image for each frame;
        // otherwise the previous frame would be blended again.
        std::memcpy(m_output->imageData, m_effect->imageData, static_cast<size_t>(ImageBytes()));
        m_mix.Mix(reinterpret_cast<unsigned char*>(m_output->imageData),
                  reinterpret_cast<const unsigned char*>(m_plain->imageData), m_width, m_height,
                  m_bitsPerPixel);
    }
    // A weight of 0 ends the effect only while stopping, so the first frame of the ramp does not
    // count as the end.
    return m_mix.GetWeight() <= 0 && m_stopping;
}

int CGUIAnimation::Stride() const {
    // Rounds up to a multiple of 4: a width of 5 at 24 bits is 15 bytes, padded to 16.
    return static_cast<int>((static_cast<long long>(m_width) * (m_bitsPerPixel / 8) + 3) & ~3LL);
}

long long CGUIAnimation::ImageBytes() const {
    return static_cast<long long>(Stride()) * m_height;
}

bool CGUIAnimation::HasImages() const {
    return m_output && m_effect && m_plain;
}

void CGUIAnimation::ShowPlain() {
    if (HasImages()) std::memcpy(m_output->imageData, m_plain->imageData, static_cast<size_t>(ImageBytes()));
}
