#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

typedef struct _TTF_Font TTF_Font;

// Draws the engine's draw list with an SDL renderer (a window's, hardware where there is one, or
// a software renderer onto a picture). Design points map into `viewport` pixels with the origin
// turned to the top-left. Images are decoded from the resource tree on first use and kept;
// texts are set in one TrueType face at their on-screen size, no wider than the engine's text
// metric, and kept while they are shown.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Clears the target to black and draws the list: `designSize` is the design area, shown in
    // `viewport` (pixels of the target).
    void draw(const engine::DrawList& list, const engine::Size& designSize, const engine::Rect& viewport);
    // The target's pixels as they stand.
    engine::Image readPixels(int width, int height) const;

    // What a missing image is drawn as: a translucent magenta box, so that a gap in the art shows.
    static constexpr std::uint32_t kMissingColour = 0xFF00FF80;

    std::size_t cachedTextureCount() const { return _textures.size(); }
    std::size_t cachedTextCount() const { return _texts.size(); }
    std::size_t cachedVariantCount() const { return _variants.size(); }

private:
    struct Texture {
        engine::RefPtr<engine::Texture2D> source;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Every pixel opaque: drawn without blending when nothing makes it translucent.
        bool opaque = false;
        // The decoded picture, kept on a software renderer to make the variants below.
        engine::Image pixels;
    };
    // A software renderer scales and tints slowly, pixel by pixel every frame: a picture shown at
    // another size or tinted gets a copy made once at that size and tint.
    struct Variant {
        SDL_Texture* texture = nullptr;
        unsigned int lastFrame = 0;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        unsigned int lastFrame = 0;
    };
    struct QuadLook {
        engine::Color4B colour = engine::Color4B::WHITE;
        engine::BlendFunc blend = engine::BlendFunc::ALPHA_PREMULTIPLIED;
        bool rotated = false;
        bool flippedX = false;
        bool flippedY = false;
    };
    struct Mapping {
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float left = 0.0f;
        float top = 0.0f;
        float designHeight = 0.0f;
    };

    const Texture* textureFor(engine::Texture2D* texture);
    const TextTexture* textFor(const engine::DrawText& text, int pixelSize, const engine::Color4B& colour);
    TTF_Font* fontOfSize(int pixelSize);
    // The pixel size at which the face sets the text no wider than the engine's text metric
    // measures it (`metricPixels`): the game lays its texts out by that metric, and a face wider
    // than it would reach past the boxes laid out for them.
    int fittedPixelSize(const engine::DrawText& text, int pixelSize, float metricPixels);
    void setClip(int clip, const engine::DrawList& list);
    void drawQuad(const engine::AffineTransform& transform, const engine::Rect& quad, SDL_Texture* texture,
                  const engine::Rect& source, const QuadLook& look);
    void drawImage(const engine::DrawItem& item, const Texture& texture);
    void drawColour(const engine::DrawItem& item);
    void drawPolygon(const engine::DrawItem& item, const engine::DrawList& list);
    void drawText(const engine::DrawItem& item, const engine::DrawList& list);
    // The quad's corners on the target: bottom-left, bottom-right, top-right, top-left of `rect`.
    void corners(const engine::AffineTransform& transform, const engine::Rect& rect, float xs[4], float ys[4]) const;
    void dropUnused();
    // The copy of `texture`'s `source` rectangle at width x height pixels, multiplied by `tint`.
    SDL_Texture* variantFor(const Texture& texture, const engine::Rect& source, int width, int height,
                            const engine::Color4B& tint);

    SDL_Renderer* _renderer;
    std::string _fontFile;
    bool _ttfReady = false;
    std::map<int, TTF_Font*> _fonts;
    std::unordered_map<const engine::Texture2D*, Texture> _textures;
    std::unordered_map<std::string, TextTexture> _texts;
    std::unordered_map<std::string, Variant> _variants;
    std::unordered_map<std::string, int> _fittedSizes;
    bool _software = false;
    Mapping _mapping;
    engine::Rect _viewport;
    // Reused by every polygon, so a frame of shapes allocates once.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _clip = -2;
    unsigned int _frame = 0;
};
