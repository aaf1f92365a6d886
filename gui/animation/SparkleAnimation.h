// A glow texture that appears at a random place of the picture in the upper half of the level. The
// three textures are shared by all sparkle effects of the process, loaded by the first one and freed
// with the last.
#pragma once

#include "gui/animation/GUIAnimation.h"

#include <string>

class CVQ_DIB;

class CSparkleAnimation : public CGUIAnimation {
public:
    // Variant 2 and 3 take texture 2 and 3, any other texture 1.
    explicit CSparkleAnimation(int variant = 1);
    ~CSparkleAnimation() override;

    // Chooses the texture's place.
    void Prepare() override;
    bool Step(int level, unsigned elapsed) override;

    // The folder the textures "Palette\blendN.jpg" are read from: the skin's folder, or (when empty, the
    // default) the folder of the module this code is linked into. Never the current directory.
    static void SetTextureFolder(const std::string& folder);
    static std::string GetTextureFolder();

private:
    bool Reposition();
    void DrawTexture();

    unsigned char m_drawState[2];
    int m_x;
    int m_y;
    uint32_t m_lastMove;
    bool m_positioned;
    CVQ_DIB* m_texture;
};
