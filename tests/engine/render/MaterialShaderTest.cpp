/*
 * Tests the two things a draw looks up by name: the values stored in a material and the shaders in
 * a registry. Material values are kept under a name or its integer id, and a getter falls back
 * when the value is missing or of another kind. The registry tests build their own instances, so
 * what they register does not reach the shared one.
 */
#include "engine/render/MaterialData.h"
#include "engine/render/ShaderRegistry.h"

#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(MaterialData, StoresEachKindByNameOrId) {
    MaterialData m;
    const int size = MaterialData::PropertyToId("_Size");
    // Asking again for a known name must give the same id, since callers may keep ids and mix them
    // with names, as the SetFloat below does.
    EXPECT_EQ(MaterialData::PropertyToId("_Size"), size);
    EXPECT_EQ(MaterialData::PropertyName(size), "_Size");
    // An id that was never handed out gives an empty name and not an error.
    EXPECT_EQ(MaterialData::PropertyName(-5), "");
    m.SetFloat(size, 2.5f);
    m.SetVector("_ScreenResolution", {540, 960, 0, 0});
    m.SetColor("_ColorRGB", {0.1f, 0.2f, 0.3f, 0.4f});
    auto tex = std::make_shared<const Texture>(Bitmap(2, 2));
    m.SetTexture("Texture2", tex);
    EXPECT_EQ(m.GetFloat("_Size"), 2.5f);
    EXPECT_EQ(m.GetVector("_ScreenResolution"), Vector4(540, 960, 0, 0));
    EXPECT_EQ(m.GetColor("_ColorRGB"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Colours and vectors are both four floats, and a colour may be read as a vector without
    // conversion.
    EXPECT_EQ(m.GetVector("_ColorRGB"), Vector4(0.1f, 0.2f, 0.3f, 0.4f));  // colours read as vectors
    EXPECT_EQ(m.GetTexture("Texture2"), tex);
    EXPECT_EQ(m.Count(), 4u);

    // Missing or of another kind: the fallback.
    EXPECT_EQ(m.GetFloat("_Missing", -1.0f), -1.0f);
    EXPECT_EQ(m.GetFloat("_ScreenResolution", -1.0f), -1.0f);
    // _Size holds a float, so reading it as a colour gives the default, white, and not a converted
    // number.
    EXPECT_EQ(m.GetColor("_Size"), Color::White());
    EXPECT_EQ(m.GetTexture("_Size"), nullptr);
    // White is the neutral tint: a material without a main colour leaves the texture as it is.
    EXPECT_EQ(m.MainColor(), Color::White());

    // A new kind under the same name replaces the old value.
    m.SetFloat("_ColorRGB", 3.0f);
    EXPECT_EQ(m.GetFloat("_ColorRGB"), 3.0f);
    EXPECT_EQ(m.GetColor("_ColorRGB", Color::Black()), Color::Black());
    // Setting a null texture removes the entry instead of storing an empty one.
    m.SetTexture("Texture2", nullptr);
    EXPECT_FALSE(m.HasProperty("Texture2"));
    // Turning _ColorRGB into a float reused its entry, so the count goes from 4 to 3 through the
    // removed texture alone.
    EXPECT_EQ(m.Count(), 3u);
}

TEST(ShaderRegistry, HasTheBuiltInsAndFindsByName) {
    ShaderRegistry registry;
    struct Case {
        const char* name;
        Shader::Kind kind;
        BlendMode blend;
    };
    // Scenes refer to these shaders by name, so a changed name, kind or blend mode would alter or
    // break what they draw. The blur is the one entry that works on a whole image.
    const Case cases[] = {
        {"Sprites/Default", Shader::Kind::TextureTint, BlendMode::Alpha},
        {"UI/Default", Shader::Kind::TextureTint, BlendMode::Alpha},
        {"Sprites/Premultiplied", Shader::Kind::TextureTint, BlendMode::Premultiplied},
        {"Sprites/Additive", Shader::Kind::TextureTint, BlendMode::Additive},
        {"Sprites/Multiply", Shader::Kind::TextureTint, BlendMode::Multiply},
        {"Hidden/BlitCopy", Shader::Kind::TextureTint, BlendMode::Replace},
        {"Hidden/GaussianBlur", Shader::Kind::Image, BlendMode::Replace},
    };
    for (const Case& c : cases) {
        ShaderPtr s = registry.Find(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->Name(), c.name);
        EXPECT_EQ(s->GetKind(), c.kind) << c.name;
        EXPECT_EQ(s->Blend(), c.blend) << c.name;
    }
    // An unknown name gives null, with no substitute shader, so callers have to check.
    EXPECT_EQ(registry.Find("Lumivex/Nope"), nullptr);
    EXPECT_EQ(&ShaderRegistry::Shared(), &ShaderRegistry::Shared());
}

TEST(ShaderRegistry, RegisteringAgainReplacesAndBadShadersAreRefused) {
    rtest::LogCapture log;
    ShaderRegistry registry;
    auto first = Shader::MakePixel("Game/Glow", BlendMode::Additive, [](const PixelInput& in) { return in.texel; });
    auto second = Shader::MakeTextureTint("Game/Glow", BlendMode::Alpha);
    registry.Register(first);
    EXPECT_EQ(registry.Find("Game/Glow"), first);
    registry.Register(second);
    EXPECT_EQ(registry.Find("Game/Glow"), second);
    // The first registration is silent; the single warning comes from replacing it.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    registry.Register(nullptr);
    registry.Register(Shader::MakeTextureTint("", BlendMode::Alpha));
    // A null shader and one without a name are each logged as an error, and neither stops the
    // calls after it.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    const auto names = registry.Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Replacing must not leave a second entry under the same name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Game/Glow"), 1);
    // A pixel shader without a function falls back to the fast path.
    EXPECT_EQ(Shader::MakePixel("X", BlendMode::Alpha, nullptr)->GetKind(), Shader::Kind::TextureTint);
    // Parsing gives a mode for a known lower-case word and an empty result for an unknown one, so
    // a mistyped mode is not taken for a default.
    EXPECT_EQ(ParseBlendMode("multiply"), BlendMode::Multiply);
    EXPECT_FALSE(ParseBlendMode("screen"));
}
