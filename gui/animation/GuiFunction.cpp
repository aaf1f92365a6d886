#include "gui/animation/GuiFunction.h"

#include <cmath>

CGuiFunction::CGuiFunction() : m_params{0, 8, {0, 0, 0, 0, 0, 0, 0, 0}} {}

bool CGuiFunction::Set(const GuiFunctionParams* params) {
    if (params) {
        m_params = *params;
        return m_params.type == 1;
    }
    m_params = GuiFunctionParams{3, 6, {1.0f, 0.2f, 1.0f, 0.8f, 0.0f, 0.0f, 0.0f, 0.0f}};
    return false;
}

float CGuiFunction::Evaluate(float x) const {
    switch (m_params.type) {
    case 1:
        return BezierFall(x);
    case 2:
        return FallAndRise(x);
    case 3:
        return BezierCurve(x);
    case 4:
        return Polyline(x);
    case 5:
        return m_params.p[0];
    default:
        return 0.0f;
    }
}

// A cubic Bezier from 1 to 0 with inner control values p0 and p1.
float CGuiFunction::BezierFall(float x) const {
    if (x < 0) return 1.0f;
    if (x > 1) return 0.0f;
    const float c = 1 - x;
    return c * c * c + 3 * x * c * c * m_params.p[0] + 3 * x * x * c * m_params.p[1];
}

// Falls from 1 towards p1 up to x = p0, then rises from 0 to p1 at x = 1.
float CGuiFunction::FallAndRise(float x) const {
    const float p0 = m_params.p[0];
    const float p1 = m_params.p[1];
    if (x <= 0) return 1.0f;
    if (x > 1) return 0.0f;
    if (x < p0) return 1 + (p1 - 1) * x / p0;
    if (p0 >= 1) return p1;
    return (x - p0) / (1 - p0) * p1;
}

// The Bezier curve through (0, p0), (p1, p2), (p3, p4), (1, p5), read as y for a given x: the curve
// parameter is searched with a step that shrinks and turns at each overshoot.
float CGuiFunction::BezierCurve(float x) const {
    const float* p = m_params.p;
    if (x > 1) return 0.0f;
    if (x < 0) return 1.0f;
    auto xAt = [p](float t) {
        const float u = 1 - t;
        return 3 * t * u * u * p[1] + 3 * t * t * u * p[3] + t * t * t;
    };
    float t = x;
    float step = 0.1f;
    bool upward = true;
    // Curves whose x does not rise through the whole range would search for ever: bounded.
    for (int round = 0; round < 1000 && std::fabs(xAt(t) - x) > 0.001f; ++round) {
        const float at = xAt(t);
        if ((upward && at > x) || (!upward && at < x)) {
            step /= -5.0f;
            upward = !upward;
        }
        t += step;
        if (t < 0) t = 0;
        if (t > 1) t = 1;
    }
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * t * u * u * p[2] + 3 * t * t * u * p[4] + t * t * t * p[5];
}

// Straight lines through (0, p0), (p1, p2), (p3, p4), (1, p5).
float CGuiFunction::Polyline(float x) const {
    const float* p = m_params.p;
    auto line = [x](float x0, float y0, float x1, float y1) {
        return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
    };
    if (x < 0) return p[0];
    if (x < p[1]) return line(0, p[0], p[1], p[2]);
    if (x < p[3]) return line(p[1], p[2], p[3], p[4]);
    if (x < 1) return line(p[3], p[4], 1, p[5]);
    return p[5];
}
