/*
 * Checks shaders from their text to the pixels they leave. Sources are decoded into materials,
 * then blitted onto a small target and read back, or painted as a quad over the opened screen.
 * Drawing needs a screen, so the tests that draw call OpenScreen first. The last test turns to
 * Painter, to its clipping and to vertices edited between two draws.
 */
#include "Engine/Os/BuiltinFiles.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/Screen.h"
#include "Props.h"
#include "Support/ExpectedLog.h"
#include "Support/Pictures.h"

#include <gmock/gmock.h>

using namespace Testing;

namespace {

constexpr Color magenta{1, 0, 1};

Ref<Material> MaterialOf(std::string_view source) {
    return MakeRef<Material>(Shader::Decode(source));
}

// The default pass of -1 runs all of the shader's passes in order, and a null material makes the
// blit a plain copy. Pixel (0, 0) of the result is at the bottom left.
Bitmap BlitWith(const Ref<Material>& material, const Ref<Texture>& source = nullptr,
                int pass = -1) {
    const auto target = MakeRef<RenderTexture>(2, 2);
    Graphics::Blit(source, target, material, pass);
    return target->Read();
}

/// Covers the screen, in pixels.
void PaintQuad(Geometry& quad, DrawState state) {
    const View view = View::OfPixels(Screen::GetTarget());
    // A unit quad centred on the origin, scaled by 64 and moved by 32, spans pixels 0 to 64 both
    // ways. The state is taken by value, so writing its matrix leaves the caller's untouched.
    state.objectToWorld = Matrix4x4::TRS({32, 32, 0}, {}, {64, 64, 1});
    Painter painter(view);
    painter.Clear(true, Color::Black());
    painter.Draw(quad, 0, 6, state);
}

} // namespace

TEST(Shader, EveryBuiltinOneCompilesWithAndWithoutClipping) {
    OpenScreen();
    Geometry quad = BuildPrimitive(PrimitiveType::Quad);
    for (const BuiltinFile& file : BuiltinFiles::List("Shaders/")) {
        if (file.path.ends_with(".shader")) {
            const Ref<Shader> shader = Shader::Find(ShaderSource::Parse(file.bytes).name);
            ASSERT_TRUE(shader) << file.path;
            PaintQuad(quad, {.material = MakeRef<Material>(shader)});
            PaintQuad(quad, {.material = MakeRef<Material>(shader), .clip = Rect{0, 0, 1, 1}});
        }
    }
}

TEST(Shader, FaultyDirectivesAreRefusedWithTheirLine) {
    // Each source comes with a part of the message it must cause. Lines count from one. The last
    // two faults are about something absent, so no line number is looked for.
    const std::pair<const char*, const char*> cases[] = {
        {"@shader A\n@float _X one", "line 2: expected a number"},
        {"@shader A\n@color _C 1 1 1 1 1", "line 2: unexpected \"1\""},
        {"@shader A\n@pass\n@blend screen", "line 3: \"screen\" is not one of"},
        {"@shader A\n@pass\nvoid main() {}", "line 3: code in a pass"},
        {"@shader A\n@cull off", "line 2: @cull means nothing"},
        {"@shader A\n@pass\n@vertex", "no @fragment"},
        {"@pass\n@fragment", "@shader and a name"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([text = source] { Shader::Decode(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(Shader, AMissingOrBrokenOneDrawsMagentaAndSaysWhereOnce) {
    OpenScreen();
    EXPECT_TRUE(PixelIs(BlitWith(Material::WithShader("Nowhere")), 0, 0, magenta));

    // The line is counted from the top of the whole source, where "nonsense" stands fifth, not
    // from the start of the fragment code, where it would be second.
    ExpectError("Shader \"Broken\" does not compile: 0:5");
    const auto broken = MaterialOf("@shader Broken\n@pass\n@fragment\nvoid main() {\nnonsense;}");
    EXPECT_TRUE(PixelIs(BlitWith(broken), 0, 0, magenta));
    // The second blit must be magenta again without another log entry, as only one error is
    // announced above.
    EXPECT_TRUE(PixelIs(BlitWith(broken), 0, 0, magenta));
}

TEST(Shader, UniformsComeFromTheMaterialThenTheDefaultsThenTheGlobals) {
    OpenScreen();
    const auto material = MaterialOf(R"(@shader Mix
        @float _Red 0.2
        @float _Green 0.4
        @pass
        @fragment
        uniform float _Blue;
        void main() { o_Color = vec4(_Red, _Green, _Blue, 1.0); })");
    material->SetFloat(PropertyId("_Red").GetNumber(), 1);
    // The globals offer 0.6 for all three, so each channel shows which source won: _Red has the
    // material's 1, _Green the default 0.4, and _Blue the global, since no @float line gives it a
    // default.
    for (const char* name : {"_Red", "_Green", "_Blue"}) {
        Shader::GetGlobals().SetFloat(name, 0.6f);
    }
    EXPECT_TRUE(PixelIs(BlitWith(material), 0, 0, {1, 0.4f, 0.6f}));
    // A new material of the same shader, found by its name, has no _Red of its own and falls back
    // to 0.2.
    EXPECT_TRUE(PixelIs(BlitWith(Material::WithShader("Mix")), 0, 0, {0.2f, 0.4f, 0.6f}));
}

TEST(Shader, ABlitRunsOnePassOrAllAndKeepsRowZeroAtTheBottom) {
    OpenScreen();
    const auto material = MaterialOf(R"(@shader Two
        @texture _MainTex white
        @pass
        @fragment
        void main() { o_Color = texture(_MainTex, v_Uv); }
        @pass
        @blend additive
        @fragment
        void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); })");
    const Ref<Texture> source = MakeFourColors();
    EXPECT_TRUE(PixelIs(BlitWith(material, source, 0), 0, 0, Color::Red()));
    // The pass writes alpha 1 but 0 is expected: additive blending leaves the target's alpha
    // alone, and a new target starts from zero.
    EXPECT_TRUE(PixelIs(BlitWith(material, source, 1), 0, 0, Color::Green().WithAlpha(0)));
    // Red from the first pass plus green from the second gives yellow, so both must have run on
    // the same target.
    EXPECT_TRUE(PixelIs(BlitWith(material, source), 0, 0, Color::Yellow()));
    EXPECT_TRUE(PixelIs(BlitWith(nullptr, source), 0, 1, Color::Blue()));
    EXPECT_THROW(BlitWith(material, source, 2), std::out_of_range);

    // Pixel 0 samples at u = 0.25. The offset moves that to 0.75, into the green right-hand
    // column.
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_TRUE(PixelIs(BlitWith(material, source, 0), 0, 0, Color::Green()));
}

TEST(Shader, ToLinearDecodesOnlySrgbTextures) {
    OpenScreen();
    const auto material = MaterialOf(R"(@shader Decode
        @texture _MainTex white
        @pass
        @fragment
        uniform bool _MainTex_Srgb;
        void main() { o_Color = ToLinear(texture(_MainTex, v_Uv), _MainTex_Srgb); })");
    // 124 / 255 is about 0.486, which the sRGB curve decodes to about 0.2. The second texture is
    // created as linear, so the same bytes must come through as 0.486.
    const Bitmap grey(1, 1, {124, 124, 124, 255});
    EXPECT_TRUE(PixelIs(BlitWith(material, MakeRef<Texture2D>(grey)), 0, 0, {0.2f, 0.2f, 0.2f}));
    const auto numbers = MakeRef<Texture2D>(grey, TextureFormat::RGBA32, false, true);
    EXPECT_TRUE(PixelIs(BlitWith(material, numbers), 0, 0, grey.At(0, 0).ToColor()));
}

TEST(Shader, TheGamesUiShaderGreysPicturesButNotGlyphsUnderABlackTint) {
    OpenScreen();
    Geometry quad = BuildPrimitive(PrimitiveType::Quad);
    // Recolours all four vertices on every call, so no tint is left over from the call before.
    const auto paint = [&](Color tint, const Ref<Texture>& texture) {
        for (Vertex& vertex : quad.EditVertices(0, 4)) {
            vertex.color = Color32::From(tint);
        }
        PaintQuad(quad, {Material::WithShader("Custom/UI/Default(DIY)"), texture});
        return Screen::Capture();
    };
    const Bitmap red(1, 1, {255, 0, 0, 255});
    EXPECT_TRUE(PixelIs(paint(Color::Black(), MakeRef<Texture2D>(red)), 9, 9, {0.3f, 0.3f, 0.3f}));
    // A tint of 7 in 255 no longer counts as black: it multiplies the red picture as usual and
    // gives 7 / 255 red instead of grey.
    const Color darkest{7 / 255.0f, 7 / 255.0f, 7 / 255.0f};
    EXPECT_TRUE(PixelIs(paint(darkest, MakeRef<Texture2D>(red)), 9, 9, {darkest.r, 0, 0}));
    // The same opaque red pixel, but stored as Alpha8 like a glyph, must stay black under a black
    // tint.
    const auto glyph = MakeRef<Texture2D>(red, TextureFormat::Alpha8);
    EXPECT_TRUE(PixelIs(paint(Color::Black(), glyph), 9, 9, Color::Black()));
}

TEST(Painter, ClipsInTheSpaceOfTheVerticesAndUploadsPartialEdits) {
    OpenScreen();
    Geometry quad = BuildPrimitive(PrimitiveType::Quad);
    // The clip is in the quad's own units, which run from -0.5 to 0.5. x from 0 to 0.25 becomes
    // pixels 32 to 47, and y from 0 upward becomes 32 to 63, where the quad itself ends.
    const DrawState state{.material = Material::WithShader("Unlit"), .clip = Rect{0, 0, 0.25f, 1}};
    PaintQuad(quad, state);
    const Bitmap picture = Screen::Capture();
    EXPECT_TRUE(PixelIs(picture, 32, 32, Color::White()));
    EXPECT_TRUE(PixelIs(picture, 47, 63, Color::White()));
    for (const auto& [x, y] : {std::pair{31, 32}, {32, 31}, {48, 32}}) {
        EXPECT_TRUE(PixelIs(picture, x, y, Color::Black()));
    }

    // Edits only the top right corner of a quad that has already been drawn. The opposite corner
    // must stay white, as its vertex was not touched.
    quad.EditVertices(3, 1)[0].color = {255, 0, 0, 255};
    // The new state carries only the material, so this draw is unclipped and reaches the corners.
    PaintQuad(quad, {state.material});
    EXPECT_TRUE(PixelIs(Screen::Capture(), 63, 63, Color::Red()));
    EXPECT_TRUE(PixelIs(Screen::Capture(), 0, 0, Color::White()));
}
