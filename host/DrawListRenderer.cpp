/*
 * Paints an engine draw list through an SDL renderer. draw() works out the mapping from design
 * units, where y points up, to output pixels, where y points down, then walks the items in list
 * order, sets the clip of each and hands it to the drawing method for its kind. The mapping,
 * viewport and current clip are members that draw() sets first, so the drawing helpers work only
 * within it. Pictures, texts, fonts and software-scaled variants are cached between frames; the
 * frame counter ages texts and variants, which dropUnused() frees once they have gone unshown for
 * a while.
 */
#include "DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/TextMetrics.h"
#include "engine/platform/FileUtils.h"

namespace {

// Texts not shown for this many frames give their textures back.
constexpr unsigned int kTextKeepFrames = 120;
// Below this size drawText shows nothing, and fittedPixelSize stops shrinking here.
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 256;
// Software variants are made for pictures up to this many pixels a side; larger ones are drawn
// as they are.
constexpr int kMaxVariantSide = 4096;
// The face is wider than the engine's text metric: a text is first drawn narrower, down to this
// share of its set width, and set smaller only for what is left, so it keeps nearly its height.
constexpr float kNarrowest = 0.8f;
// Fitted text sizes kept before the list starts over.
constexpr std::size_t kMaxFittedSizes = 8192;

// The renderer's own pixel order: the software blitters' fast paths are for it.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// RGBA bytes (the decoded picture) to ARGB words.
std::vector<Uint32> toArgb(const engine::Image& image)
{
    const auto& bytes = image.getPixels();
    std::vector<Uint32> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The bytes 10 20 30 FF (hex) become the word FF102030.
        words[i] = (static_cast<Uint32>(bytes[i * 4 + 3]) << 24) | (static_cast<Uint32>(bytes[i * 4]) << 16) |
                   (static_cast<Uint32>(bytes[i * 4 + 1]) << 8) | bytes[i * 4 + 2];
    }
    return words;
}

SDL_BlendMode blendModeOf(const engine::BlendFunc& blend)
{
    // Additive blending adds the source onto what is there; every other pair the game uses is
    // one of the alpha blends.
    return blend.dst == engine::GL_ONE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColour(const engine::Color4B& c)
{
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Builds the cache key of a rendered text. Alpha is left out because textures are rendered opaque
// and faded when drawn. The colour channels go in as raw bytes, zero included, so the key must be
// handled as a std::string and not as a C string.
std::string textKey(const engine::DrawText& text, int pixelSize, const engine::Color4B& colour)
{
    std::string key;
    key.reserve(text.text.size() + 24);
    key += text.text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += '\x1f';
    key += std::to_string(static_cast<int>(text.outlineSize));
    key += static_cast<char>('0' + static_cast<int>(text.hAlignment));
    key += '\x1f';
    for (std::uint8_t channel : {colour.r, colour.g, colour.b, text.outlineColour.r, text.outlineColour.g,
                                 text.outlineColour.b}) {
        key += static_cast<char>(channel);
    }
    return key;
}

} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const std::string& fontFile)
    : _renderer(renderer), _fontFile(fontFile)
{
    // SDL_ttf may already have been started elsewhere, and TTF_Init returns 0 on success. If
    // neither holds, fontOfSize yields null and texts are skipped while everything else is still
    // drawn.
    _ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!_software) {
        // SDL reads this hint when a texture is created, so it has to be set before the first one.
        // The software renderer gets its smoothing from variantFor instead.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
}

// Must run while the SDL renderer still exists, because destroying a renderer also frees its
// textures and these pointers would then dangle.
DrawListRenderer::~DrawListRenderer()
{
    for (auto& entry : _textures) {
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
    }
    for (auto& entry : _texts) {
        SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& entry : _variants) {
        SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& entry : _fonts) {
        if (entry.second != nullptr) {
            TTF_CloseFont(entry.second);
        }
    }
}

// Loads a picture on its first use and keeps the result under the source pointer. A placeholder or
// a failed load is stored too, with a null texture, so the file is not tried again every frame and
// drawImage can mark the spot. Entries are not erased before the destructor, which variantFor
// relies on when it puts their address in its keys.
const DrawListRenderer::Texture* DrawListRenderer::textureFor(engine::Texture2D* source)
{
    auto found = _textures.find(source);
    if (found != _textures.end()) {
        return &found->second;
    }
    Texture texture;
    texture.source = source;
    if (!source->isPlaceholder()) {
        engine::Image image;
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(source->getPath());
        if (!path.empty() && image.initWithFile(path)) {
            texture.texture = SDL_CreateTexture(_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, image.getWidth(),
                                                image.getHeight());
            if (texture.texture != nullptr) {
                const std::vector<Uint32> words = toArgb(image);
                SDL_UpdateTexture(texture.texture, nullptr, words.data(), image.getWidth() * 4);
                SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
                texture.width = image.getWidth();
                texture.height = image.getHeight();
                // A picture with no see-through pixel lets drawImage switch blending off.
                texture.opaque = std::all_of(words.begin(), words.end(), [](Uint32 w) { return (w >> 24) == 0xFF; });
                if (_software) {
                    // The move comes last because the size and the pixels are read from the image
                    // above. Only the software path resamples from memory, so other renderers
                    // don't hold a second copy.
                    texture.pixels = std::move(image);
                }
            }
        }
    }
    return &_textures.emplace(source, std::move(texture)).first->second;
}

// Opens the face once per pixel size. A failed open is remembered as null, so callers must check
// the result, and that size is not tried again.
TTF_Font* DrawListRenderer::fontOfSize(int pixelSize)
{
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = _ttfReady && !_fontFile.empty() ? TTF_OpenFont(_fontFile.c_str(), pixelSize) : nullptr;
    _fonts[pixelSize] = font;
    return font;
}

// Returns the texture of a text set at the given pixel size, rendering it on a miss. Null means
// the font, the surface or the texture could not be made; nothing is cached then, so the next
// frame tries again.
const DrawListRenderer::TextTexture* DrawListRenderer::textFor(const engine::DrawText& text, int pixelSize,
                                                               const engine::Color4B& colour)
{
    const std::string key = textKey(text, pixelSize, colour);
    auto found = _texts.find(key);
    if (found != _texts.end()) {
        // Each use renews the frame stamp, which keeps dropUnused from freeing a text that is
        // still on screen.
        found->second.lastFrame = _frame;
        return &found->second;
    }
    TTF_Font* font = fontOfSize(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    const engine::Color4B opaque(colour.r, colour.g, colour.b, 255);
    // The outline is a setting of the shared font object, not of one call, so it is cleared before
    // the fill is rendered and again after the rim.
    TTF_SetFontOutline(font, 0);
    // Lines of a text are aligned among themselves as the text is in its box.
    TTF_SetFontWrappedAlign(font, text.hAlignment == engine::TextHAlignment::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                                  : text.hAlignment == engine::TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                     : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines only at newline characters.
    SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), sdlColour(opaque), 0);
    if (fill == nullptr) {
        return nullptr;
    }
    SDL_Surface* shown = fill;
    // The outline grows with the text: 2 units on a font size of 20, set at 40 pixels, gives 4
    // pixels. The lower bound of 1 keeps a zero font size from dividing by zero.
    const int outline = static_cast<int>(std::lround(text.outlineSize * pixelSize / std::max(1.0f, text.fontSize)));
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        const engine::Color4B rim(text.outlineColour.r, text.outlineColour.g, text.outlineColour.b, 255);
        SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), sdlColour(rim), 0);
        TTF_SetFontOutline(font, 0);
        // Without a rim surface the plain fill is still shown.
        if (back != nullptr) {
            // The outlined rendering is larger by the outline on every side, so the fill is moved
            // in by that much to sit in the middle of its rim.
            SDL_Rect at{outline, outline, fill->w, fill->h};
            SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fill, nullptr, back, &at);
            SDL_FreeSurface(fill);
            shown = back;
        }
    }
    TextTexture entry;
    entry.texture = SDL_CreateTextureFromSurface(_renderer, shown);
    entry.width = shown->w;
    entry.height = shown->h;
    entry.lastFrame = _frame;
    SDL_FreeSurface(shown);
    if (entry.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &_texts.emplace(key, entry).first->second;
}

// Finds a pixel size, at most the given one, at which the widest line of the text fits
// metricPixels. The answer is cached by text, starting size and rounded width, since measuring
// with the font on every frame would be slow.
int DrawListRenderer::fittedPixelSize(const engine::DrawText& text, int pixelSize, float metricPixels)
{
    std::string key = text.text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += '\x1f';
    key += std::to_string(std::lround(metricPixels));
    auto found = _fittedSizes.find(key);
    if (found != _fittedSizes.end()) {
        return found->second;
    }
    if (_fittedSizes.size() > kMaxFittedSizes) {
        // Starting over loses only measurements, which are taken again when next needed.
        _fittedSizes.clear();
    }
    // Measures the widest line, splitting at newlines and skipping empty lines. A missing font
    // gives 0, which ends the fitting loop with the size unchanged.
    auto widthAt = [&](int size) {
        TTF_Font* font = fontOfSize(size);
        int widest = 0;
        std::size_t from = 0;
        while (font != nullptr && from <= text.text.size()) {
            // With no further newline, find returns npos, and the minimum turns that into the end
            // of the text; from then steps past the end and the loop stops.
            const std::size_t end = std::min(text.text.find('\n', from), text.text.size());
            int w = 0, h = 0;
            if (end > from && TTF_SizeUTF8(font, text.text.substr(from, end - from).c_str(), &w, &h) == 0) {
                widest = std::max(widest, w);
            }
            from = end + 1;
        }
        return static_cast<float>(widest);
    };
    int fitted = pixelSize;
    // Two steps reach it: the face's width grows nearly in proportion to its size.
    for (int step = 0; step < 3 && fitted > kMinTextPixels; ++step) {
        const float width = widthAt(fitted);
        // One pixel of excess is accepted, so rounding alone does not make a text smaller.
        if (width <= metricPixels + 1.0f || width <= 0.0f) {
            break;
        }
        // Scales the size by the share that fits: 40 pixels measuring 220 wide with 200 allowed
        // gives 36. Taking at least one off makes each pass progress even when the rounding would
        // not. Whatever is still too wide after the last pass is squeezed by drawText.
        fitted = std::max(kMinTextPixels, std::min(fitted - 1, static_cast<int>(fitted * metricPixels / width)));
    }
    _fittedSizes.emplace(key, fitted);
    return fitted;
}

// Frees texts and variants unused for more than kTextKeepFrames frames: one last shown in frame
// 100 survives frame 220 and goes in frame 221. Pictures and fonts are left alone.
void DrawListRenderer::dropUnused()
{
    auto drop = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastFrame + kTextKeepFrames < _frame) {
                SDL_DestroyTexture(it->second.texture);
                // Erasing invalidates the iterator, so the loop goes on from the one erase returns
                // and steps forward only when it keeps an entry.
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(_texts);
    drop(_variants);
}

// Returns a region of a picture already scaled to width by height pixels and multiplied by the
// tint, so the software renderer can copy it one to one. It needs the decoded pixels that
// textureFor keeps for that renderer, and both sizes must be above zero. The tint's alpha is
// ignored here; drawImage applies it, so fading a picture makes no new variants. The result may be
// null.
SDL_Texture* DrawListRenderer::variantFor(const Texture& texture, const engine::Rect& source, int width, int height,
                                          const engine::Color4B& tint)
{
    char key[96];
    // The address of the cache entry stands for the picture. Size and tint are part of the key, so
    // a picture that changes size on screen gets a new variant for each pixel size it passes
    // through.
    std::snprintf(key, sizeof key, "%p:%d:%d:%d:%d:%d:%d:%u", static_cast<const void*>(&texture),
                  static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                  static_cast<int>(source.size.width), static_cast<int>(source.size.height), width, height,
                  (static_cast<unsigned>(tint.r) << 16) | (static_cast<unsigned>(tint.g) << 8) | tint.b);
    auto found = _variants.find(key);
    if (found != _variants.end()) {
        found->second.lastFrame = _frame;
        return found->second.texture;
    }
    const engine::Image& from = texture.pixels;
    std::vector<Uint32> words(static_cast<std::size_t>(width) * height);
    // Each target pixel averages the source pixels it covers (a box filter), weighted by alpha.
    const float stepX = source.size.width / static_cast<float>(width);
    // A region 100 pixels high shown at 40 gives a step of 2.5: row 0 averages source rows 0 and
    // 1, row 1 averages rows 2 to 4.
    const float stepY = source.size.height / static_cast<float>(height);
    const auto& bytes = from.getPixels();
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(source.origin.y + y * stepY);
        // When enlarging, the step is below 1 and both ends can fall on the same row; the maximum
        // makes sure at least one source row is read.
        const int y1 = std::max(y0 + 1, static_cast<int>(source.origin.y + (y + 1) * stepY));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(source.origin.x + x * stepX);
            const int x1 = std::max(x0 + 1, static_cast<int>(source.origin.x + (x + 1) * stepX));
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            // The bounds checks cut off a region that reaches past the picture's right or bottom
            // edge. A target pixel that finds no source pixel keeps a count of 0 and stays fully
            // transparent.
            for (int sy = y0; sy < y1 && sy < from.getHeight(); ++sy) {
                for (int sx = x0; sx < x1 && sx < from.getWidth(); ++sx) {
                    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(sy) * from.getWidth() + sx) * 4];
                    const float alpha = p[3];
                    // Weighting by alpha keeps the hidden colour of transparent pixels out of the
                    // edges: one opaque red and one clear pixel average to full red at alpha 128,
                    // not to a darkened red.
                    r += p[0] * alpha;
                    g += p[1] * alpha;
                    b += p[2] * alpha;
                    a += alpha;
                    ++count;
                }
            }
            Uint32 word = 0;
            if (count > 0 && a > 0.0f) {
                auto channel = [&](float sum, std::uint8_t t) {
                    // Dividing by the summed alpha undoes the weighting, then the tint scales the
                    // result; a tint channel of 255 leaves it unchanged.
                    return static_cast<Uint32>(std::lround(sum / a * t / 255.0f));
                };
                word = (static_cast<Uint32>(std::lround(a / count)) << 24) | (channel(r, tint.r) << 16) |
                       (channel(g, tint.g) << 8) | channel(b, tint.b);
            }
            words[static_cast<std::size_t>(y) * width + x] = word;
        }
    }
    Variant variant;
    variant.texture = SDL_CreateTexture(_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    variant.lastFrame = _frame;
    if (variant.texture != nullptr) {
        SDL_UpdateTexture(variant.texture, nullptr, words.data(), width * 4);
    }
    // A failed texture is cached as null as well, and drawImage then falls back to drawQuad.
    _variants.emplace(key, variant);
    return variant.texture;
}

// Gives the output positions of a rectangle's corners in the order bottom-left, bottom-right,
// top-right, top-left, as seen in design space. Callers depend on this order: for an unmirrored
// upright item, ys[3] is the top edge and ys[0] the bottom.
void DrawListRenderer::corners(const engine::AffineTransform& t, const engine::Rect& rect, float xs[4],
                               float ys[4]) const
{
    const engine::Vec2 points[4] = {
        engine::Vec2(rect.getMinX(), rect.getMinY()), engine::Vec2(rect.getMaxX(), rect.getMinY()),
        engine::Vec2(rect.getMaxX(), rect.getMaxY()), engine::Vec2(rect.getMinX(), rect.getMaxY())};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 world = t.apply(points[i]);
        xs[i] = _mapping.left + world.x * _mapping.scaleX;
        // Turns y over: with a design height of 640, a scale of 2 and top 0, y 640 lands on 0 and
        // y 0 on 1280.
        ys[i] = _mapping.top + (_mapping.designHeight - world.y) * _mapping.scaleY;
    }
}

// Limits drawing to the viewport and, for an index of 0 or more, also to that box of the list.
// Nothing is sent to SDL while the clip stays the same, so code that changes SDL's clip by other
// means has to reset _clip as well.
void DrawListRenderer::setClip(int clip, const engine::DrawList& list)
{
    if (clip == _clip) {
        return;
    }
    _clip = clip;
    SDL_Rect area{static_cast<int>(_mapping.left), static_cast<int>(_mapping.top),
                  static_cast<int>(std::lround(_viewport.size.width)), static_cast<int>(std::lround(_viewport.size.height))};
    if (clip >= 0) {
        const engine::Rect& box = list.clips()[static_cast<std::size_t>(clip)];
        const float left = _mapping.left + box.getMinX() * _mapping.scaleX;
        const float right = _mapping.left + box.getMaxX() * _mapping.scaleX;
        const float top = _mapping.top + (_mapping.designHeight - box.getMaxY()) * _mapping.scaleY;
        const float bottom = _mapping.top + (_mapping.designHeight - box.getMinY()) * _mapping.scaleY;
        // Rounds outwards so that partly covered edge pixels still show: 10.4 to 20.2 becomes 10
        // to 21, a width of 11.
        SDL_Rect inner{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                       static_cast<int>(std::ceil(right) - std::floor(left)),
                       static_cast<int>(std::ceil(bottom) - std::floor(top))};
        SDL_Rect both;
        if (!SDL_IntersectRect(&area, &inner, &both)) {
            // A box wholly outside the viewport leaves an empty area, so its items draw nothing.
            both = SDL_Rect{area.x, area.y, 0, 0};
        }
        area = both;
    }
    SDL_RenderSetClipRect(_renderer, &area);
}

// Draws a region of a texture on a transformed rectangle. Colour, alpha and blend mode are stored
// on the texture and stay after the call, so they are set anew each time. Upright quads become a
// plain copy; turned, skewed or stored-turned ones become two triangles.
void DrawListRenderer::drawQuad(const engine::AffineTransform& t, const engine::Rect& quad, SDL_Texture* texture,
                                const engine::Rect& source, const QuadLook& look)
{
    SDL_SetTextureColorMod(texture, look.colour.r, look.colour.g, look.colour.b);
    SDL_SetTextureAlphaMod(texture, look.colour.a);
    SDL_SetTextureBlendMode(texture, blendModeOf(look.blend));
    float xs[4], ys[4];
    corners(t, quad, xs, ys);
    if (t.b == 0.0f && t.c == 0.0f && !look.rotated) {
        // Upright quads take the renderer's own copy: the fast path of the software renderer.
        const SDL_Rect from{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                            static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
        const float left = std::min(xs[0], xs[1]);
        const float top = std::min(ys[0], ys[3]);
        // A mirrored transform swaps the corners, so the box takes the smaller coordinate and the
        // absolute size, and the mirroring is passed on as a flip.
        const SDL_FRect to{left, top, std::fabs(xs[1] - xs[0]), std::fabs(ys[3] - ys[0])};
        int flip = SDL_FLIP_NONE;
        // A negative scale and a flip flag cancel each other out, hence the inequality: only one
        // of the two mirrors the picture.
        if ((t.a < 0.0f) != look.flippedX) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if ((t.d < 0.0f) != look.flippedY) {
            flip |= SDL_FLIP_VERTICAL;
        }
        SDL_RenderCopyExF(_renderer, texture, &from, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    int width = 0, height = 0;
    // SDL_RenderGeometry takes texture coordinates from 0 to 1, so the pixel region has to be
    // divided by the texture's size.
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (width <= 0 || height <= 0) {
        return;
    }
    // A frame stored turned takes the texture's region with its sides swapped.
    const float regionWidth = look.rotated ? source.size.height : source.size.width;
    const float regionHeight = look.rotated ? source.size.width : source.size.height;
    float u0 = source.origin.x / width, u1 = (source.origin.x + regionWidth) / width;
    float v0 = source.origin.y / height, v1 = (source.origin.y + regionHeight) / height;
    // Texture coordinates of the quad's corners: bottom-left, bottom-right, top-right, top-left.
    SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    if (look.rotated) {
        // The frame lies in the texture turned a quarter clockwise, so the quad's top-left corner
        // reads the region's top-right one. A frame of 30 by 50 covers 50 by 30 there.
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    }
    // Swapping between the quad's corners, after the turn is worked out, flips the picture as it
    // is seen, whichever way it is stored.
    if (look.flippedX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (look.flippedY) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{xs[i], ys[i]};
        vertices[i].color = SDL_Color{255, 255, 255, 255};
        vertices[i].tex_coord = uv[i];
    }
    // Vertex colours multiply like the colour mod of the fast path.
    for (SDL_Vertex& v : vertices) {
        v.color = sdlColour(look.colour);
    }
    // Both triangles share the diagonal from bottom-left to top-right.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6);
}

// Draws a picture by one of three ways: a coloured box if it has no texture, a pixel-aligned copy
// for upright pictures on the software renderer, and drawQuad for the rest.
void DrawListRenderer::drawImage(const engine::DrawItem& item, const Texture& texture)
{
    if (texture.texture == nullptr) {
        // A missing image still shows where it is and how large.
        engine::DrawItem missing = item;
        missing.kind = engine::DrawItem::Kind::COLOUR;
        const std::uint32_t c = kMissingColour;
        // kMissingColour holds red in its highest byte and alpha in its lowest. The alpha is
        // scaled by the item's own, so the box fades along with the item.
        missing.colour = engine::Color4B(c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF,
                                         static_cast<std::uint8_t>((c & 0xFF) * item.colour.a / 255));
        // Equal end colours keep this box out of drawColour's gradient path.
        missing.colourEnd = missing.colour;
        drawColour(missing);
        return;
    }
    const engine::AffineTransform& t = item.transform;
    // Variants are built from the region exactly as it lies in the picture, so turned, mirrored or
    // flipped items cannot use them.
    const bool upright = t.b == 0.0f && t.c == 0.0f && t.a > 0.0f && t.d > 0.0f && !item.rotated && !item.flippedX &&
                         !item.flippedY;
    if (upright && _software && !texture.pixels.isEmpty()) {
        float xs[4], ys[4];
        corners(t, item.rect, xs, ys);
        const int left = static_cast<int>(std::lround(xs[0]));
        const int top = static_cast<int>(std::lround(ys[3]));
        // The size is the difference of the rounded edges, not a rounded size, so neighbours
        // sharing an edge meet without a gap: 10.4 to 20.6 covers 10 to 21, and the next picture
        // starts at 21.
        const int width = static_cast<int>(std::lround(xs[1])) - left;
        const int height = static_cast<int>(std::lround(ys[0])) - top;
        const engine::Rect& source = item.textureRect;
        const bool scaled = width != static_cast<int>(source.size.width) || height != static_cast<int>(source.size.height);
        const bool tinted = item.colour.r != 255 || item.colour.g != 255 || item.colour.b != 255;
        // Pictures that round to no pixels are skipped, which also keeps variantFor from dividing
        // by zero.
        if (width <= 0 || height <= 0) {
            return;
        }
        SDL_Texture* shown = texture.texture;
        SDL_Rect from{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                      static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
        if ((scaled || tinted) && width <= kMaxVariantSide && height <= kMaxVariantSide) {
            shown = variantFor(texture, source, width, height, item.colour);
            // The variant contains just the wanted region, so it is copied from its own origin.
            from = SDL_Rect{0, 0, width, height};
        }
        if (shown != nullptr) {
            // Opaque pixels at full alpha cover what is below, so a plain copy gives the same
            // picture with less work. Additive items must still blend.
            const bool solid = texture.opaque && item.colour.a == 255 && blendModeOf(item.blend) == SDL_BLENDMODE_BLEND;
            SDL_SetTextureBlendMode(shown, solid ? SDL_BLENDMODE_NONE : blendModeOf(item.blend));
            SDL_SetTextureAlphaMod(shown, item.colour.a);
            if (shown == texture.texture) {
                SDL_SetTextureColorMod(shown, item.colour.r, item.colour.g, item.colour.b);
            } else {
                // A variant already has the tint in its pixels; applying it again would darken it
                // twice.
                SDL_SetTextureColorMod(shown, 255, 255, 255);
            }
            const SDL_Rect to{left, top, width, height};
            SDL_RenderCopy(_renderer, shown, &from, &to);
            return;
        }
    }
    QuadLook look;
    look.colour = item.colour;
    look.blend = item.blend;
    look.rotated = item.rotated;
    look.flippedX = item.flippedX;
    look.flippedY = item.flippedY;
    drawQuad(item.transform, item.rect, texture.texture, item.textureRect, look);
}

// Fills a rectangle with one colour or a vertical gradient. An upright single colour is a plain
// fill; a turned box or a gradient takes two triangles, with SDL blending the colours between the
// corners.
void DrawListRenderer::drawColour(const engine::DrawItem& item)
{
    float xs[4], ys[4];
    corners(item.transform, item.rect, xs, ys);
    const SDL_BlendMode mode = blendModeOf(item.blend);
    if (item.transform.b == 0.0f && item.transform.c == 0.0f && item.colour == item.colourEnd) {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
        SDL_SetRenderDrawColor(_renderer, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
        const SDL_FRect box{std::min(xs[0], xs[1]), std::min(ys[0], ys[3]), std::fabs(xs[1] - xs[0]),
                            std::fabs(ys[3] - ys[0])};
        SDL_RenderFillRectF(_renderer, &box);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{xs[i], ys[i]};
        // The gradient runs from the top (corners 2 and 3) to the bottom (corners 0 and 1).
        vertices[i].color = sdlColour(i >= 2 ? item.colour : item.colourEnd);
        vertices[i].tex_coord = SDL_FPoint{0.0f, 0.0f};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, kIndices, 6);
}

// Draws the item's points as a fan of triangles around the first one, which fills convex outlines
// correctly. Fewer than three points enclose nothing.
void DrawListRenderer::drawPolygon(const engine::DrawItem& item, const engine::DrawList& list)
{
    if (item.count < 3) {
        return;
    }
    // The vectors are members so that their memory is reused from one polygon to the next.
    _vertices.clear();
    _indices.clear();
    for (std::uint32_t i = 0; i < item.count; ++i) {
        const engine::Vec2 world = item.transform.apply(list.points()[item.first + i]);
        SDL_Vertex v;
        v.position = SDL_FPoint{_mapping.left + world.x * _mapping.scaleX,
                                _mapping.top + (_mapping.designHeight - world.y) * _mapping.scaleY};
        v.color = sdlColour(item.colour);
        v.tex_coord = SDL_FPoint{0.0f, 0.0f};
        _vertices.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(item.count); ++i) {
        // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
        _indices.insert(_indices.end(), {0, i, i + 1});
    }
    SDL_SetRenderDrawBlendMode(_renderer, blendModeOf(item.blend));
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

// Sets a text at the pixel size it appears at, fits it to the width the engine's metric gave it,
// and places it in its box. Sizes in pixels are divided by the scale to return to node units,
// because drawQuad applies the transform and mapping again.
void DrawListRenderer::drawText(const engine::DrawItem& item, const engine::DrawList& list)
{
    const engine::DrawText& text = list.textOf(item);
    const engine::AffineTransform& t = item.transform;
    // Pixels per point of the node: the text is set at the size it shows at.
    const float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c) * _mapping.scaleX * _mapping.scaleY);
    // The scale is the square root of the area factor, so rotation does not affect it: a node
    // scale of 1.5 on a mapping of 2 gives 3, and a font size of 20 is set at 60 pixels.
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    if (pixelSize < kMinTextPixels || scale <= 0.0f) {
        return;
    }
    // Texts larger than the face's largest size are set at that size and drawn larger.
    const int setSize = std::min(pixelSize, kMaxTextPixels);
    // A text needing 512 pixels is set at 256 and drawn with a factor of 2.
    const float sizeFactor = static_cast<float>(pixelSize) / static_cast<float>(setSize);
    const float metricPixels = engine::TextMetrics::measure(text.text, text.fontSize).width * scale / sizeFactor;
    // Full alpha here and the item's alpha in the look below let a fading text keep using one
    // texture.
    const engine::Color4B opaque(item.colour.r, item.colour.g, item.colour.b, 255);
    // For a metric width of 200 the face may run to 250 pixels before a smaller size is chosen;
    // the width limit below then squeezes it to 200, which is the 0.8 share.
    const int fittedSize = fittedPixelSize(text, setSize, metricPixels / kNarrowest);
    const TextTexture* shown = textFor(text, fittedSize, opaque);
    if (shown == nullptr) {
        return;
    }
    const float metricWidth = metricPixels * sizeFactor / scale;
    const float width = std::min(shown->width * sizeFactor / scale, std::max(metricWidth, 1.0f));
    const float height = shown->height * sizeFactor / scale;
    // A text set smaller stays on the middle of the line it was laid out for.
    const float fullHeight = height * static_cast<float>(setSize) / static_cast<float>(fittedSize);
    // Placement uses the height the text would have had without fitting, so its line does not move
    // when a smaller size is chosen.
    const engine::Rect& box = item.rect;
    float x = box.getMinX();
    if (text.hAlignment == engine::TextHAlignment::CENTER) {
        x = box.getMidX() - width / 2.0f;
    } else if (text.hAlignment == engine::TextHAlignment::RIGHT) {
        x = box.getMaxX() - width;
    }
    // y is the bottom edge of the text, as design space points up; top alignment is the default.
    float y = box.getMaxY() - fullHeight;
    if (text.vAlignment == engine::TextVAlignment::CENTER) {
        y = box.getMidY() - fullHeight / 2.0f;
    } else if (text.vAlignment == engine::TextVAlignment::BOTTOM) {
        y = box.getMinY();
    }
    // Splits the height lost by fitting evenly: 40 reduced to 30 moves the text up by 5.
    y += (fullHeight - height) / 2.0f;
    QuadLook look;
    // Fill and rim colours are already in the texture, so white leaves them as they are.
    look.colour = engine::Color4B(255, 255, 255, item.colour.a);
    look.blend = item.blend;
    drawQuad(t, engine::Rect(x, y, width, height), shown->texture,
             engine::Rect(0.0f, 0.0f, static_cast<float>(shown->width), static_cast<float>(shown->height)), look);
}

// Renders one frame into the viewport. It does not present the frame; that is left to the caller.
// The clear covers the whole target, and setClip confines each item to the viewport, so the
// surroundings stay black.
void DrawListRenderer::draw(const engine::DrawList& list, const engine::Size& designSize, const engine::Rect& viewport)
{
    ++_frame;
    _viewport = viewport;
    _mapping.left = viewport.origin.x;
    _mapping.top = viewport.origin.y;
    // An empty design size falls back to a scale of 1 instead of dividing by zero.
    _mapping.scaleX = designSize.width > 0.0f ? viewport.size.width / designSize.width : 1.0f;
    _mapping.scaleY = designSize.height > 0.0f ? viewport.size.height / designSize.height : 1.0f;
    _mapping.designHeight = designSize.height;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // No clip index has this value, so the first item sets its clip instead of trusting a number
    // left from the last frame.
    _clip = -2;
    for (const engine::DrawItem& item : list.items()) {
        setClip(item.clip, list);
        switch (item.kind) {
        case engine::DrawItem::Kind::IMAGE:
            if (item.texture) {
                drawImage(item, *textureFor(item.texture.get()));
            }
            break;
        case engine::DrawItem::Kind::COLOUR:
            drawColour(item);
            break;
        case engine::DrawItem::Kind::POLYGON:
            drawPolygon(item, list);
            break;
        case engine::DrawItem::Kind::TEXT:
            drawText(item, list);
            break;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Runs after the loop, when the stamps of everything shown in this frame are up to date.
    dropUnused();
}

// Copies the rendered pixels, from the target's top-left corner, into an image. Call it after
// draw() and before presenting, since SDL does not keep the back buffer's content after that.
// RGBA32 means the byte order R, G, B, A on every machine, the same order toArgb reads.
engine::Image DrawListRenderer::readPixels(int width, int height) const
{
    engine::Image image(width, height, 0);
    if (!image.isEmpty()) {
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), width * 4);
    }
    return image;
}
