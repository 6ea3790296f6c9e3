// The PNG writer: pictures come back pixel for pixel, whatever mix of runs and changes they hold.
#include "engine/draw/Png.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/draw/Canvas.h"
#include "support/PngRead.h"

namespace {

using engine::draw::Canvas;
using engine::draw::Pack;

// The asserts leave this function at the first difference, so a broken picture gives one message
// with its place instead of one for every pixel. Alpha is not compared, as the decoded image holds
// three bytes a pixel.
void ExpectSame(const Canvas& canvas, const testsupport::RgbImage& image) {
  ASSERT_EQ(image.width, canvas.width());
  ASSERT_EQ(image.height, canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const auto p = canvas.At(x, y);
      const std::uint8_t* q = image.At(x, y);
      ASSERT_EQ(q[0], engine::draw::RedOf(p)) << x << "," << y;
      ASSERT_EQ(q[1], engine::draw::GreenOf(p)) << x << "," << y;
      ASSERT_EQ(q[2], engine::draw::BlueOf(p)) << x << "," << y;
    }
}

struct PngCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int width, height;
  int pattern;  // 0 flat, 1 stripes, 2 noise, 3 long runs with single odd pixels
};

class PngRoundTrip : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTrip, ThePictureComesBackPixelForPixel) {
  const PngCase& c = GetParam();
  Canvas canvas(c.width, c.height);
  // A fixed seed, so the noise repeats from run to run.
  engine::Prng random(7);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      engine::draw::Argb p = Pack(10, 20, 30);
      // Bands five pixels wide that swap colours on every row: in row 0 x 0 to 4 is green and 5 to
      // 9 red, in row 1 the other way round. In a picture two pixels wide each row is a single
      // colour.
      if (c.pattern == 1) p = (x / 5 + y) % 2 ? Pack(200, 20, 20) : Pack(20, 200, 20);
      if (c.pattern == 2) p = Pack(random.NextU32() & 255, random.NextU32() & 255, random.NextU32() & 255);
      // 301 is 7 * 43, so in row 0 the odd pixels are at x 0, 43, 86 and so on. Only rows
      // divisible by 7 have any; the others are one unbroken run.
      if (c.pattern == 3) p = (x * 7 + y * 3) % 301 == 0 ? Pack(255, 255, 0) : Pack(0, 0, 128);
      canvas.pixels()[y * c.width + x] = p;
    }
  const auto file = engine::draw::EncodePng(canvas);
  const auto image = testsupport::DecodePng(file);
  ASSERT_TRUE(image.has_value());
  ExpectSame(canvas, *image);
  // Flat frames stay small: runs are copies, not literals.
  if (c.pattern == 0) {
    // For 640 x 360 the bound is 230400 / 20 + 200 = 11720 bytes, against 691200 bytes of raw
    // colour. The 200 covers the fixed parts of the file, which are all that counts for the single
    // pixel.
    EXPECT_LT(file.size(), static_cast<std::size_t>(c.width * c.height) / 20 + 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngRoundTrip,
                         ::testing::Values(PngCase{"OnePixel", 1, 1, 0}, PngCase{"Flat", 640, 360, 0},
                                           PngCase{"Stripes", 97, 31, 1}, PngCase{"Noise", 64, 48, 2},
                                           PngCase{"LongRunsWithOddPixels", 1000, 20, 3},
                                           PngCase{"TwoWideColumn", 2, 50, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
