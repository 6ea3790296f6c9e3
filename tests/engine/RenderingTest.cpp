// Rendering: material values, shader globals and fog, textures, gradients, the screen, image
// effects and headless screenshots.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Storage.h"
#include "engine/draw/Canvas.h"
#include "support/PngRead.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Exercises the rendering types through their public calls, against the runtime that the fixture
// sets up for each test. Values are set and read back: materials, shader globals, fog, textures
// and gradients are checked without drawing a frame. The screenshot tests go further: they set a
// resolution, capture to a PNG under the data folder, then read the bytes back and check them with
// the two helpers below or with a decoder. Calls expected to fail run under a silenced LogCapture.
class RenderingTest : public testsupport::RuntimeTest {};

TEST_F(RenderingTest, MaterialsHoldValuesByNameAndCopiesAreIndependent) {
  Material m("Custom/Glow", "GlowGold");
  EXPECT_FALSE(m.HasProperty("_MainColor"));
  EXPECT_EQ(m.GetColor("_MainColor"), Color::Clear());
  // Reading a property that was never set gives a neutral value, Clear for a color and 0 for a
  // float, and does not fail.
  EXPECT_EQ(m.GetFloat("_Falloff"), 0);
  m.SetColor("_MainColor", {1, 0.8f, 0, 1});
  m.SetFloat("_Falloff", 200);
  m.setColor(Color::White());
  m.setMainTextureOffset({0.25f, 0});
  m.setRenderQueue(3100);
  EXPECT_TRUE(m.HasProperty("_MainColor"));
  EXPECT_TRUE(m.HasProperty("_Falloff"));
  // setColor is shorthand for the "_Color" property, so the value can be read by name as well.
  EXPECT_EQ(m.GetColor("_Color"), Color::White());
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0));
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));

  Material copy(m);
  copy.setName("clone_" + m.name());
  copy.SetFloat("_Falloff", 50);
  EXPECT_EQ(copy.name(), "clone_GlowGold");
  EXPECT_EQ(copy.shader(), "Custom/Glow");
  EXPECT_EQ(copy.renderQueue(), 3100);
  EXPECT_EQ(copy.GetColor("_MainColor"), Color(1, 0.8f, 0, 1));
  EXPECT_EQ(m.GetFloat("_Falloff"), 200);
  // A negative queue drops the override of 3100 that came with the copy, and the queue reads as
  // GeometryQueue again.
  copy.setRenderQueue(-1);
  EXPECT_EQ(copy.renderQueue(), Material::GeometryQueue);

  Material other("Unlit");
  other.CopyPropertiesFrom(m);
  // Only the values are taken over; the target keeps its own shader, where the copy constructor
  // above takes the shader too.
  EXPECT_EQ(other.shader(), "Unlit");
  EXPECT_EQ(other.GetFloat("_Falloff"), 200);
}

TEST_F(RenderingTest, ShaderGlobalsAndFogBelongToTheRuntime) {
  Shader::SetGlobalColor("_SkyGradientTopColor", {0.1f, 0.2f, 0.3f, 1});
  Shader::SetGlobalFloat("_SkyGradientOffset", 0.5f);
  RenderSettings::setFogColor({0.4f, 0.4f, 0.5f, 1});
  RenderSettings::setFog(true);
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0.5f);
  EXPECT_TRUE(Shader::HasGlobal("_SkyGradientOffset"));
  EXPECT_FALSE(Shader::HasGlobal("_FogSilhouetteColor"));
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.4f, 0.4f, 0.5f, 1));
  {
    RuntimeOptions opts;
    opts.dataDir = dataDir();
    // The static calls below now answer from this newer runtime, which starts with defaults: the
    // color set above reads as Clear and fog is off.
    Runtime fresh(opts);
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color::Clear());
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::dpi(), 320);
  }
}

TEST_F(RenderingTest, TexturesAreWrittenPixelByPixel) {
  auto t = Texture2D::Create(4, 2);
  t->SetPixel(1, 0, Color(1, 0, 0, 1));
  t->SetPixel(9, 9, Color::White());  // outside: ignored
  EXPECT_TRUE(t->hasUnappliedChanges());
  t->Apply();
  EXPECT_FALSE(t->hasUnappliedChanges());
  EXPECT_EQ(t->applyCount(), 1);
  EXPECT_EQ(t->GetPixel(1, 0), Color(1, 0, 0, 1));
  // With the default wrap mode a coordinate is taken modulo the size: on a 4 by 2 texture, 5
  // becomes 1 and 2 becomes 0, which is the red pixel.
  EXPECT_EQ(t->GetPixel(5, 2), Color(1, 0, 0, 1));  // repeats
  t->setWrapMode(TextureWrapMode::Clamp);
  // Clamp moves an outside coordinate to the nearest edge, so x = -3 reads column 0.
  EXPECT_EQ(t->GetPixel(-3, 0), t->GetPixel(0, 0));
  EXPECT_TRUE(t->Resize(64, 2));
  EXPECT_EQ(t->width(), 64);
  // Resizing drops the old pixels: (1, 0) was red before and reads Clear now.
  EXPECT_EQ(t->GetPixel(1, 0), Color::Clear());
  LogCapture log;
  log.Silence();
  // A zero side is refused and the old size stays, while the constructor below pulls bad sides
  // into 1 to MaxSize instead. Together they log three errors.
  EXPECT_FALSE(t->Resize(0, 2));
  EXPECT_EQ(t->width(), 64);
  Texture2D tooBig(-5, 100000);
  EXPECT_EQ(tooBig.width(), 1);
  EXPECT_EQ(tooBig.height(), Texture2D::MaxSize);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(RenderingTest, GradientsBlendOrStepBetweenKeys) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0.3f), Color::White());
  // Given latest first on purpose, to show that SetKeys sorts by time: red at 0 must come out in
  // front of blue at 1.
  const GradientColorKey colors[] = {{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}};
  const GradientAlphaKey alphas[] = {{1, 0}, {0, 0.5f}};
  g.SetKeys(colors, alphas);
  EXPECT_EQ(g.colorKeys().front().time, 0);  // sorted
  const Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
  EXPECT_NEAR(mid.a, 0, 1e-6f);
  // Alpha has its own keys, 1 at time 0 and 0 at 0.5, so 0.25 lies halfway between them and gives
  // 0.5.
  EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-6f);
  // Times outside the keys hold the end values: red with alpha 1 before the first, blue with alpha
  // 0 after the last.
  EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
  g.setMode(GradientMode::Fixed);
  // Fixed mode takes the next key at or after the time without blending. At 0.2 that is the color
  // key at 1.0 and the alpha key at 0.5.
  EXPECT_EQ(g.Evaluate(0.2f), Color(0, 0, 1, 0));
}

TEST_F(RenderingTest, AnImageEffectIsAppliedWhileEnabledOnAnEnabledCamera) {
  SceneObject& o = SceneObject::Create("Main Camera");
  auto& fx = o.AddComponent<ImageEffect>();
  fx.setMaterial(Material::Create("Hidden/Tint"));
  EXPECT_FALSE(fx.isApplied());  // no camera
  auto& cam = o.AddComponent<Camera>();
  // The camera was added after the effect, so the effect must not settle once and for all at
  // creation whether it has one.
  EXPECT_TRUE(fx.isApplied());
  fx.material()->SetFloat("_TintValue", 1);
  fx.setEnabled(false);
  EXPECT_FALSE(fx.isApplied());
  fx.setEnabled(true);
  cam.setEnabled(false);
  EXPECT_FALSE(fx.isApplied());
}

// Reads four bytes as a big-endian number, the order PNG uses. Each byte is widened to unsigned
// before the shift, as a byte of 0x80 or more shifted by 24 would overflow a signed int. The
// caller must make sure that at + 3 is inside the buffer.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Computes the CRC-32 that PNG chunks carry, bit by bit and without a table, so the check does not
// lean on the engine's own encoder.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // The subtraction turns the low bit into a mask, all ones for 1 and zero for 0, so the
    // polynomial is mixed in only when the bit shifted out was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

TEST_F(RenderingTest, AScreenshotIsAPngOfTheBackgroundAtTheSuperSize) {
  SceneObject& o = SceneObject::Create("Main Camera");
  o.setTag("MainCamera");
  o.AddComponent<Camera>().setBackgroundColor({1, 0, 0, 1});
  Screen::SetResolution(100, 60, true);
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("Captures/screenshot1.png", 2));
  EXPECT_EQ(ScreenCapture::captureCount(), 1);
  const auto bytes = Storage::ReadAll(dataDir() / "Captures" / "screenshot1.png");
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::uint8_t>& b = *bytes;
  const std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes are the 8 of the signature and the 25 of a whole IHDR chunk. Asserting this first
  // keeps the fixed reads at 16 and 20 inside the buffer.
  ASSERT_GT(b.size(), 33u);
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), b.begin()));
  EXPECT_EQ(Read32(b, 16), 200u);  // IHDR width
  EXPECT_EQ(Read32(b, 20), 120u);  // IHDR height
  // Every chunk's CRC is right and the file ends with IEND.
  std::size_t at = 8;
  std::string last;
  // A chunk takes at least 12 bytes: length, type and CRC, four each.
  while (at + 12 <= b.size()) {
    const std::uint32_t length = Read32(b, at);
    // Must stop the test when it fails, because the CRC read below trusts this length.
    ASSERT_LE(at + 12 + length, b.size());
    last.assign(b.begin() + static_cast<long>(at) + 4, b.begin() + static_cast<long>(at) + 8);
    // The CRC covers the type and the data but not the length field, hence the start at + 4 and
    // the size length + 4.
    EXPECT_EQ(Read32(b, at + 8 + length), Crc32(b.data() + at + 4, length + 4)) << last;
    at += 12 + length;
  }
  EXPECT_EQ(at, b.size());
  EXPECT_EQ(last, "IEND");
  // 200 by 120 is 24000 pixels, so a file under 4000 bytes shows that the flat background was
  // compressed.
  EXPECT_LT(b.size(), 4000u);

  LogCapture log;
  log.Silence();
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/etc/evil.png"));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../outside.png"));
  // Neither the absolute path nor the one climbing out of the data folder was counted as a
  // capture.
  EXPECT_EQ(ScreenCapture::captureCount(), 1);
}

}  // namespace

// With a window, a capture is the painted frame at the super size, not the background alone.
TEST_F(RenderingTest, AScreenshotWithAPainterSavesWhatItPaints) {
  Screen::SetResolution(40, 30, true);
  // The canvas is measured in super-sized pixels, so the painter has to multiply its own lengths
  // by scale: 10 at scale 3 fills pixels 0 to 29.
  Rendering().capturePainter = [](draw::Canvas& canvas, float scale) {
    canvas.Clear(draw::Pack(0, 0, 255));
    canvas.FillRect(0, 0, 10 * scale, 10 * scale, draw::Pack(255, 0, 0));
  };
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("painted.png", 3));
  // Cleared ahead of the asserts below, which leave the test at once when they fail.
  Rendering().capturePainter = nullptr;
  const auto bytes = Storage::ReadAll(dataDir() / "painted.png");
  ASSERT_TRUE(bytes.has_value());
  const auto image = testsupport::DecodePng(*bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 120);
  EXPECT_EQ(image->height, 90);
  EXPECT_EQ(image->At(29, 29)[0], 255);  // inside the 30 x 30 red corner
  EXPECT_EQ(image->At(30, 30)[2], 255);  // blue beyond it
  EXPECT_EQ(image->At(30, 30)[0], 0);
}
