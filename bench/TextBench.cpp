// Text layout and glyph rasterisation costs.

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

// Built on first use and shared by the benchmarks here, while each of them makes its own
// GlyphCache.
FontLibrary& Fonts() {
    static FontLibrary fonts;  // the built-in system fonts
    return fonts;
}

const char* kLatin =
    "The strip slides up and the next panel comes alive: words split apart, a character speaks in a bubble, "
    "and a small puzzle waits to be solved before the story lets you scroll on. <color=#FFCC00>Tap</color> the "
    "<link=id_01>lantern</link> to light the way, then drag the kite string gently to the left.";
// UTF-8 bytes written as escapes. A hex escape takes in every hex digit that follows it, so a
// plain character such as "a" must not be put directly after one; split the literal there.
const char* kCjk =
    "\xE5\xB0\x8F\xE5\xB7\xB7\xE7\x9A\x84\xE5\xB0\xBD\xE5\xA4\xB4\xE6\x9C\x89\xE4\xB8\x80\xE7\x9B\x8F\xE7\x81\xAF"
    "\xEF\xBC\x8C\xE9\xA3\x8E\xE7\xAD\x9D\xE5\x9C\xA8\xE5\xA4\x9C\xE7\xA9\xBA\xE4\xB8\xAD\xE8\xBD\xBB\xE8\xBD\xBB"
    "\xE6\x91\x87\xE6\x99\x83\xE3\x80\x82\xE3\x80\x8C\xE4\xBD\xA0\xE5\x9B\x9E\xE6\x9D\xA5\xE4\xBA\x86\xE3\x80\x8D"
    "\xE5\xA5\xB9\xE8\xAF\xB4\xE3\x80\x82\xE3\x81\x82\xE3\x82\x8A\xE3\x81\x8C\xE3\x81\xA8\xE3\x81\x86\xED\x95\x9C"
    "\xEA\xB5\xAD\xEC\x96\xB4";

// Common settings, so that the paragraph benchmarks differ only in their text and in what they
// change afterwards.
TextSettings Paragraph(const char* text) {
    TextSettings s;
    s.text = text;
    s.fontSize = 24;
    s.size = {400, 300};
    s.alignment = TextAlignment::MiddleCenter;
    return s;
}

void BM_TextLayoutLatinParagraph(benchmark::State& state) {
    GlyphCache cache;
    const TextSettings s = Paragraph(kLatin);
    // The cache is local, and the library may call this function several times while it settles
    // the iteration count, so each call has to warm its own.
    TextGenerator::Generate(s, Fonts(), cache);  // warm the atlas
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::Generate(s, Fonts(), cache));
    // Items are bytes of the source string, with the markup tags counted, not glyphs drawn.
    state.SetItemsProcessed(state.iterations() * (int64_t)s.text.size());
}
BENCHMARK(BM_TextLayoutLatinParagraph);

void BM_TextLayoutCjkParagraph(benchmark::State& state) {
    GlyphCache cache;
    const TextSettings s = Paragraph(kCjk);
    TextGenerator::Generate(s, Fonts(), cache);
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::Generate(s, Fonts(), cache));
}
BENCHMARK(BM_TextLayoutCjkParagraph);

void BM_TextBestFit(benchmark::State& state) {
    GlyphCache cache;
    TextSettings s = Paragraph(kLatin);
    // These must be set before the warm-up call below, so that it asks for the same glyph sizes as
    // the timed calls.
    s.autoSize = true;
    s.minSize = 8;
    s.maxSize = 72;
    TextGenerator::Generate(s, Fonts(), cache);
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::Generate(s, Fonts(), cache));
}
BENCHMARK(BM_TextBestFit);

void BM_TextPreferredSize(benchmark::State& state) {
    GlyphCache cache;
    const TextSettings s = Paragraph(kLatin);
    // Passes the same 400 that Paragraph puts first in size, and warms the cache with the very
    // call that is timed.
    TextGenerator::PreferredSize(s, 400, Fonts(), cache);
    for (auto _ : state) benchmark::DoNotOptimize(TextGenerator::PreferredSize(s, 400, Fonts(), cache));
}
BENCHMARK(BM_TextPreferredSize);

void BM_TextMeshFromLayout(benchmark::State& state) {
    GlyphCache cache;
    // The layout is made once, outside the loop, so only turning it into a mesh is timed.
    const TextLayout layout = TextGenerator::Generate(Paragraph(kLatin), Fonts(), cache);
    for (auto _ : state) benchmark::DoNotOptimize(TextMesh::FromLayout(layout));
}
BENCHMARK(BM_TextMeshFromLayout);

// A cold cache: every printable ASCII glyph rasterised and packed at one size.
void BM_GlyphCacheRasteriseAscii(benchmark::State& state) {
    const FontFace face = Fonts().GetFace("DejaVuSans", false, false);
    std::vector<uint32_t> glyphs;
    // Codes 33 to 126 give 94 glyphs; the space at 32 is left out. Indices are looked up here to
    // keep that cost out of the loop.
    for (char32_t c = 33; c < 127; ++c) glyphs.push_back(face.font->GlyphIndex(c));
    for (auto _ : state) {
        // A new cache each iteration makes it start cold; its construction and destruction are
        // timed too.
        GlyphCache cache;
        for (uint32_t g : glyphs) benchmark::DoNotOptimize(cache.Glyph(face, (float)state.range(0), g));
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)glyphs.size());
}
// Each Arg is a separate run, read as state.range(0) and passed as the glyph size.
BENCHMARK(BM_GlyphCacheRasteriseAscii)->Arg(16)->Arg(32)->Arg(64);

} // namespace
