// Remap tables for iplRemap: a point mapping sampled on a coarse grid and interpolated in between; the
// fisheye lens is one such mapping.
#pragma once

struct IplImage;

class CVQ_IplEffectMaps {
public:
    CVQ_IplEffectMaps();
    // Frees both maps with their data.
    virtual ~CVQ_IplEffectMaps();
    CVQ_IplEffectMaps(const CVQ_IplEffectMaps&) = delete;
    CVQ_IplEffectMaps& operator=(const CVQ_IplEffectMaps&) = delete;

    virtual bool NeedsRebuild() { return false; }
    // Derives the mapping's constants from the size and strength.
    virtual void Prepare() {}
    // Where destination pixel (x, y) reads from.
    virtual void MapPoint(int x, int y, float* sx, float* sy) {
        (void)x;
        (void)y;
        (void)sx;
        (void)sy;
    }

    // Rebuilds when asked to or when the size or strength changed; otherwise keeps the maps.
    void Build(int width, int height, int strength);
    void Rebuild(int width, int height, int strength);
    // MapPoint, then with clamping the whole-pixel part held inside the picture.
    void MapClamped(int x, int y, float* sx, float* sy);

    // One-channel float images of the picture's size (null before a build of a usable size).
    IplImage* GetXMap() const { return m_xMap; }
    IplImage* GetYMap() const { return m_yMap; }
    void SetGridStep(int horizontal, int vertical);
    void SetClamp(bool clamp) { m_clamp = clamp ? 1 : 0; }

protected:
    int m_strength;
    int m_width;
    int m_height;
    int m_gridX;
    int m_gridY;
    int m_clamp;
    IplImage* m_xMap;
    IplImage* m_yMap;

private:
    void FreeMaps();
    void SampleGrid();
    void Interpolate(IplImage* map);
};

// A lens that magnifies the centre of the picture and keeps its corners in place.
class CVQ_IplFisheyeMaps : public CVQ_IplEffectMaps {
public:
    CVQ_IplFisheyeMaps();

    void Prepare() override;
    void MapPoint(int x, int y, float* sx, float* sy) override;

private:
    float m_radiusSquare;
    float m_centreX;
    float m_centreY;
    float m_scale;
};
