#pragma once

namespace engine {

// The blend factors the game names, with their GL values so that recorded commands read the
// way a GL trace would.
constexpr unsigned int GL_ZERO = 0;
constexpr unsigned int GL_ONE = 1;
constexpr unsigned int GL_SRC_COLOR = 0x0300;
constexpr unsigned int GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned int GL_SRC_ALPHA = 0x0302;
constexpr unsigned int GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned int GL_DST_ALPHA = 0x0304;
constexpr unsigned int GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned int GL_DST_COLOR = 0x0306;
constexpr unsigned int GL_ONE_MINUS_DST_COLOR = 0x0307;

struct BlendFunc {
    unsigned int src = GL_ONE;
    unsigned int dst = GL_ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;
    // The default of textured nodes: their images carry premultiplied alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};


} // namespace engine
