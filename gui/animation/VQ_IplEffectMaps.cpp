#include "gui/animation/VQ_IplEffectMaps.h"

#include "platform/ipl/Ipl.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

float& At(IplImage* map, int x, int y) {
    return reinterpret_cast<float*>(map->imageData + static_cast<long long>(y) * map->widthStep)[x];
}

// The first sample of each block of step along a length, and the last position when it is not one.
std::vector<int> SamplePositions(int length, int step) {
    std::vector<int> positions;
    for (int p = 0; p < length; p += step)
        positions.push_back(p);
    if (positions.back() != length - 1) positions.push_back(length - 1);
    return positions;
}

} // namespace

CVQ_IplEffectMaps::CVQ_IplEffectMaps()
    : m_strength(0), m_width(0), m_height(0), m_gridX(10), m_gridY(10), m_clamp(1), m_xMap(nullptr),
      m_yMap(nullptr) {}

CVQ_IplEffectMaps::~CVQ_IplEffectMaps() {
    FreeMaps();
}

void CVQ_IplEffectMaps::FreeMaps() {
    iplDeallocate(m_xMap, IPL_IMAGE_ALL);
    iplDeallocate(m_yMap, IPL_IMAGE_ALL);
    m_xMap = nullptr;
    m_yMap = nullptr;
}

void CVQ_IplEffectMaps::SetGridStep(int horizontal, int vertical) {
    m_gridX = std::max(1, horizontal);
    m_gridY = std::max(1, vertical);
}

void CVQ_IplEffectMaps::Build(int width, int height, int strength) {
    if (NeedsRebuild() || width != m_width || height != m_height || strength != m_strength || !m_xMap)
        Rebuild(width, height, strength);
}

void CVQ_IplEffectMaps::Rebuild(int width, int height, int strength) {
    if (width != m_width || height != m_height || !m_xMap || !m_yMap) {
        FreeMaps();
        m_width = width;
        m_height = height;
        if (width <= 0 || height <= 0) return;
        for (IplImage** map : {&m_xMap, &m_yMap}) {
            *map =
                iplCreateImageHeader(1, 0, IPL_DEPTH_32F, "GRAY", "GRAY", IPL_DATA_ORDER_PIXEL, IPL_ORIGIN_TL,
                                     IPL_ALIGN_4BYTES, width, height, nullptr, nullptr, nullptr, nullptr);
            iplAllocateImageFP(*map, 0, 0.0f);
        }
        if (!m_xMap || !m_yMap || !m_xMap->imageData || !m_yMap->imageData) {
            FreeMaps();
            return;
        }
    }
    m_strength = strength;
    Prepare();
    iplSetFP(m_xMap, -1.0f);
    iplSetFP(m_yMap, -1.0f);
    SampleGrid();
    if (m_gridX == 1 && m_gridY == 1) return;
    Interpolate(m_xMap);
    Interpolate(m_yMap);
}

void CVQ_IplEffectMaps::MapClamped(int x, int y, float* sx, float* sy) {
    MapPoint(x, y, sx, sy);
    if (!m_clamp) return;
    *sx = std::max(0.0f, std::trunc(std::min(*sx, static_cast<float>(m_width - 1))));
    *sy = std::max(0.0f, std::trunc(std::min(*sy, static_cast<float>(m_height - 1))));
}

void CVQ_IplEffectMaps::SampleGrid() {
    for (int y : SamplePositions(m_height, m_gridY))
        for (int x : SamplePositions(m_width, m_gridX)) {
            float sx = 0, sy = 0;
            MapClamped(x, y, &sx, &sy);
            At(m_xMap, x, y) = sx;
            At(m_yMap, x, y) = sy;
        }
}

// Fills the pixels between the samples, linearly in each direction. Each block of rows (columns) runs
// from one sampled row (column) to the next; the last block ends on the last row (column), which is
// sampled, so every sample keeps its value.
void CVQ_IplEffectMaps::Interpolate(IplImage* map) {
    for (int y0 = 0; y0 < m_height; y0 += m_gridY) {
        const bool lastRows = m_height - y0 <= m_gridY;
        const int k = lastRows ? (m_height - 1) % m_gridY : m_gridY;
        const int rows = lastRows ? m_height - y0 : m_gridY;
        for (int x0 = 0; x0 < m_width; x0 += m_gridX) {
            const bool lastColumns = m_width - x0 <= m_gridX;
            const int span = lastColumns ? (m_width - 1) % m_gridX : m_gridX;
            const int columns = lastColumns ? m_width - x0 : m_gridX;
            const float topLeft = At(map, x0, y0);
            const float topRight = At(map, x0 + span, y0);
            const float bottomLeft = At(map, x0, y0 + k);
            const float bottomRight = At(map, x0 + span, y0 + k);
            for (int i = 0; i < rows; ++i) {
                const float f = k > 0 ? static_cast<float>(i) / k : 0.0f;
                const float left = i == 0 ? topLeft : topLeft + (bottomLeft - topLeft) * f;
                const float right = i == 0 ? topRight : topRight + (bottomRight - topRight) * f;
                for (int c = 0; c < columns; ++c)
                    At(map, x0 + c, y0 + i) = span > 0 ? left + (right - left) * c / span : left;
            }
        }
    }
}

CVQ_IplFisheyeMaps::CVQ_IplFisheyeMaps() : m_radiusSquare(0), m_centreX(0), m_centreY(0), m_scale(1) {}

void CVQ_IplFisheyeMaps::Prepare() {
    m_scale = 1.0f;
    m_centreX = m_width * 0.5f;
    m_centreY = m_height * 0.5f;
    if (m_strength == 0) {
        m_radiusSquare = 0;
    } else {
        const int sumOfSquares = m_height * m_height + m_width * m_width;
        m_radiusSquare =
            (sumOfSquares * 0.25f + 1.0f) * (99.0f / static_cast<float>(m_strength * m_strength) + 1.0f);
    }
    float m = 0, unused = 0;
    MapPoint(0, 0, &m, &unused);
    m_scale = m_centreX / (m_centreX - m);
}

void CVQ_IplFisheyeMaps::MapPoint(int x, int y, float* sx, float* sy) {
    const float dx = x - m_centreX;
    const float dy = y - m_centreY;
    float k = 0;
    if (m_radiusSquare >= 1) {
        const float d2 = dy * dy + dx * dx;
        k = -2.0f * std::sqrt(d2 / (m_radiusSquare - d2));
    }
    const float x1 = x - k * dx;
    const float y1 = y - k * dy;
    *sx = (x1 - m_centreX) * m_scale + m_centreX;
    *sy = (y1 - m_centreY) * m_scale + m_centreY;
}
