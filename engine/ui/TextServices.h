#pragma once
// The fonts and the glyph atlas the text components share. Fonts come from the
// content's "settings/fonts.json" (the built-in system fonts when the content
// has none); one library is kept per settings file for the whole run, so
// worlds with the same content share open faces. Main thread only.

#include "engine/render/Texture.h"

#include <cstdint>

namespace eng {

class FontLibrary;
class GlyphCache;

namespace TextServices {

FontLibrary& Fonts();
GlyphCache& Glyphs();
// The atlas as a shared texture for draw lists; a new copy when the atlas's
// pixels changed since the last call (bilinear, clamped).
TexturePtr AtlasTexture();
// The atlas itself, for drawing without a copy (valid until the next layout).
TextureView AtlasView();

} // namespace TextServices
} // namespace eng
