// Byte-wise cross-fade of two pixel buffers of the same format.
#pragma once

// Mixes a source buffer into a destination buffer.
class CGuiVidMixEff {
public:
    virtual ~CGuiVidMixEff() {}
    // Rows are width x (bitsPerPixel / 8) bytes padded to 4.
    virtual void Mix(unsigned char* destination, const unsigned char* source, int width, int height,
                     int bitsPerPixel) = 0;
};

class CGuiFadeMix : public CGuiVidMixEff {
public:
    explicit CGuiFadeMix(int weight) : m_a(weight), m_b(255 - weight) {}

    int GetWeight() const { return m_a; }
    void SetWeight(int weight) { m_a = weight; }

    // Every byte becomes (source x (255 - a)) >> 8 plus (destination x a) >> 8, a held to 0 .. 255.
    void Mix(unsigned char* destination, const unsigned char* source, int width, int height,
             int bitsPerPixel) override;

private:
    int m_a;
    int m_b;
};
