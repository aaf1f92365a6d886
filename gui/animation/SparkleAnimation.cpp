#include "gui/animation/SparkleAnimation.h"

#include "gui/graphics/VQ_DIB.h"
#include "platform/WinModule.h"
#include "platform/ipl/Ipl.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kTextureCount = 3;
const char* const kTextureFiles[kTextureCount] = {"Palette\\blend1.jpg", "Palette\\blend2.jpg",
                                                  "Palette\\blend3.jpg"};

// The textures, their users and the lock that guards both.
struct SharedTextures {
    HANDLE mutex = ::CreateMutexA(NULL, FALSE, NULL);
    CVQ_DIB* textures[kTextureCount] = {nullptr, nullptr, nullptr};
    int users = 0;
    std::string folder;

    ~SharedTextures() {
        if (mutex) ::CloseHandle(mutex);
    }
};

SharedTextures& Shared() {
    static SharedTextures shared;
    return shared;
}

class TextureLock {
public:
    TextureLock() { ::WaitForSingleObject(Shared().mutex, INFINITE); }
    ~TextureLock() { ::ReleaseMutex(Shared().mutex); }
    TextureLock(const TextureLock&) = delete;
    TextureLock& operator=(const TextureLock&) = delete;
};

std::string ModuleFolder() {
    char path[MAX_PATH] = {0};
    DWORD length = ::GetModuleFileNameA(WinOwnModule(), path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

void LoadTextures(SharedTextures& shared) {
    std::string folder = shared.folder.empty() ? ModuleFolder() : shared.folder;
    // Without a folder the relative names would be read from the current directory.
    if (folder.empty()) return;
    for (int i = 0; i < kTextureCount; ++i) {
        if (shared.textures[i]) continue;
        CVQ_DIB* texture = new CVQ_DIB;
        if (!texture->Load((folder + kTextureFiles[i]).c_str(), 6) || texture->IsEmpty() ||
            texture->GetBitCount() < 24) {
            delete texture;
            texture = nullptr;
        }
        shared.textures[i] = texture;
    }
}

} // namespace

void CSparkleAnimation::SetTextureFolder(const std::string& folder) {
    TextureLock lock;
    Shared().folder = WithSeparator(folder);
}

std::string CSparkleAnimation::GetTextureFolder() {
    TextureLock lock;
    return Shared().folder.empty() ? ModuleFolder() : Shared().folder;
}

CSparkleAnimation::CSparkleAnimation(int variant)
    : m_drawState{255, 0}, m_x(0), m_y(0), m_lastMove(0), m_positioned(false), m_texture(nullptr) {
    m_lowLevel = 0;
    TextureLock lock;
    SharedTextures& shared = Shared();
    if (shared.users++ == 0) LoadTextures(shared);
    m_texture = shared.textures[variant == 2 ? 1 : variant == 3 ? 2 : 0];
}

CSparkleAnimation::~CSparkleAnimation() {
    TextureLock lock;
    SharedTextures& shared = Shared();
    if (--shared.users > 0) return;
    for (CVQ_DIB*& texture : shared.textures) {
        delete texture;
        texture = nullptr;
    }
}

bool CSparkleAnimation::Reposition() {
    if (!m_texture) return false;
    const int textureWidth = m_texture->GetWidth();
    const int textureHeight = std::abs(m_texture->GetHeight());
    if (textureWidth >= m_width || textureHeight >= m_height) return false;
    m_x = static_cast<int>(static_cast<float>(std::rand()) * (m_width - textureWidth) / 32767.0f);
    m_y = static_cast<int>(static_cast<float>(std::rand()) * (m_height - textureHeight) / 32767.0f);
    m_lastMove = Now();
    return true;
}

void CSparkleAnimation::Prepare() {
    m_positioned = Reposition();
}

bool CSparkleAnimation::Step(int level, unsigned) {
    if (!m_positioned || !HasImages()) return true;
    if (Now() - m_lastMove > 2 * m_duration) Reposition();
    ShowPlain();
    int v = level;
    if (level > 128) {
        m_drawState[0] = static_cast<unsigned char>(2 * level - 256);
        m_drawState[1] = 255;
        DrawTexture();
        v = 2 * level - 256;
    }
    return v < 5 && m_stopping;
}

// Lightens the picture by the texture times the weight: the black of the texture leaves the picture as
// it is, its glow appears with the weight. Picture rows run bottom-up, x and y count from the top left.
void CSparkleAnimation::DrawTexture() {
    const int weight = m_drawState[0];
    const int channels = m_bitsPerPixel / 8;
    const int textureChannels = m_texture->GetBitCount() / 8;
    const int textureWidth = m_texture->GetWidth();
    const int textureHeight = std::abs(m_texture->GetHeight());
    unsigned char* pixels = reinterpret_cast<unsigned char*>(m_output->imageData);
    for (int ty = 0; ty < textureHeight; ++ty) {
        const int y = m_y + ty;
        const BYTE* source = m_texture->GetScanLine(ty);
        if (y < 0 || y >= m_height || !source) continue;
        unsigned char* row = pixels + static_cast<long long>(m_height - 1 - y) * Stride();
        for (int tx = 0; tx < textureWidth; ++tx) {
            const int x = m_x + tx;
            if (x < 0 || x >= m_width) continue;
            unsigned char* p = row + static_cast<long long>(x) * channels;
            const BYTE* t = source + tx * textureChannels;
            for (int c = 0; c < std::min(3, channels); ++c)
                p[c] = static_cast<unsigned char>(std::min(255, p[c] + t[c] * weight / 255));
        }
    }
}
