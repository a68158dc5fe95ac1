/*
 * Checks textures and screen captures by reading pixels back. Contents are followed from files and
 * direct edits to what a blit shows, then temporary targets are tested for reuse and the screen
 * for the file it writes with a frame.
 */
#include "Engine/Os/Files.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "Props.h"
#include "Support/Directories.h"
#include "Support/Pictures.h"

using namespace Testing;

namespace {

// Stretches the texture over 4 by 4 pixels. The target is read before its release, since the pool
// may lend it out again after that.
Bitmap Sample(const Ref<Texture>& texture) {
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(4, 4);
    Graphics::Blit(texture, target);
    const Bitmap picture = target->Read();
    RenderTexture::ReleaseTemporary(target);
    return picture;
}

} // namespace

TEST(Texture2D, FilesKeepTheirWayUpAndDamagedOnesAreRefused) {
    Bitmap picture(16, 16, {255, 0, 0, 255});
    // The strip is 99 wide and starts at -5, so it is cut on both sides and turns rows 8 to 15
    // blue.
    picture.Paste(Bitmap(99, 8, {0, 0, 255, 255}), -5, 8);
    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg(95)}) {
        const Ref<Texture2D> texture = Texture2D::Decode(file);
        EXPECT_TRUE(PixelIs(texture->GetBitmap(), 15, 0, Color::Red(), 8));
        EXPECT_TRUE(PixelIs(texture->GetBitmap(), 0, 15, Color::Blue(), 8));
        // A file cut off after 60 bytes is refused, and the texture must keep its old size.
        EXPECT_FALSE(texture->LoadImage(file.substr(0, 60)));
        EXPECT_EQ(texture->GetWidth(), 16);
    }

    std::string huge = picture.EncodePng();
    // Bytes 16 to 19 of a PNG hold its width, highest byte first, so this turns 16 into 65552.
    huge[17] = 1;
    EXPECT_THROW(Texture2D::Decode(huge), std::invalid_argument);
}

TEST(Texture2D, ChangesReachThePictureAndResizingKeepsItsIdentity) {
    OpenScreen();
    const Ref<Texture2D> texture = MakeFourColors();
    EXPECT_TRUE(PixelIs(Sample(texture), 1, 0, Color::Red()));
    texture->filterMode = FilterMode::Bilinear;
    // The centre of pixel 1 lies 0.75 texels from the left. Texel centres are at 0.5 and 1.5, so
    // that is a quarter of the way from red to green.
    EXPECT_TRUE(PixelIs(Sample(texture), 1, 0, {0.75f, 0.25f, 0}));
    texture->SetPixel(1, 1, Color::Yellow());
    EXPECT_TRUE(PixelIs(Sample(texture), 3, 3, Color::Yellow()));

    texture->Resize(4, 1);
    EXPECT_THROW(texture->SetPixels(std::vector(3, Color::Blue())), std::invalid_argument);
    // 4 by 1 pixels need at least four colours. The surplus is ignored.
    texture->SetPixels(std::vector(9, Color::Blue()));
    EXPECT_TRUE(PixelIs(Sample(texture), 3, 3, Color::Blue()));
}

TEST(RenderTexture, ATemporaryReleasedTwiceIsStillLentOnce) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
    // The target lent in the line above was not released again, so this request must get another
    // one, even after the double release.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
}

TEST(Screen, CapturesTheFinishedFrameAtTheRenderResolution) {
    OpenScreen();
    // The camera clears with alpha 0, yet the file must hold opaque blue.
    AddFlatCamera()->backgroundColor = Color::Blue().WithAlpha(0);
    Screen::SetResolution(20, 10);
    Screen::CaptureToFile(ScratchDirectory() + "/shot.png");
    DrawFrame();
    const Bitmap shot = Bitmap::Decode(Files::Read(ScratchDirectory() + "/shot.png"));
    EXPECT_EQ(shot.GetWidth(), 20);
    EXPECT_TRUE(PixelIs(shot, 19, 9, Color::Blue()));
}
