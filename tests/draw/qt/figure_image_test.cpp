// The figures as PNG and SVG files.
#include "draw/qt/figure_image.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "draw/frame.h"
#include "draw/qt/png_encoder.h"

namespace kambrel {
namespace {

TResults DefaultResults(int tip) {
  TInput in;
  SetDefaults(in, kBeamKinds[tip]);
  TResults r;
  std::vector<std::string> lines;
  RunCalculation(in, r, lines);
  return r;
}

QImage Decode(const std::string& png) {
  QImage im;
  im.loadFromData(QByteArray::fromStdString(png), "PNG");
  return im;
}

TEST(FigureImage, PngIsTwiceTheCanvasSize) {
  SetDecimalSeparator(',');
  const TResults r = DefaultResults(0);
  ASSERT_TRUE(r.Ok) << r.Msg;
  const QImage section = Decode(RenderFigurePng(r, 0));
  EXPECT_EQ(section.size(), QSize(2800, 2000));
  const QImage shear = Decode(RenderFigurePng(r, 3));
  ASSERT_EQ(shear.size(), QSize(3600, 1280));
  // White background, something drawn: the title's ink in the top left corner.
  EXPECT_EQ(shear.pixel(3599, 1279), qRgb(255, 255, 255));
  int dark = 0;
  for (int y = 8; y < 8 + 2 * 40; ++y)
    for (int x = 16; x < 600; ++x)
      if (qGray(shear.pixel(x, y)) < 100) ++dark;
  EXPECT_GT(dark, 500);
}

// The encoder is lossless: every pixel comes back, colour ramps (whose Sub
// differences wrap below zero) and odd sizes included, and so does the density.
TEST(PngEncoder, PixelsAndDensityComeBackExactly) {
  for (const QSize size : {QSize(1, 1), QSize(37, 5), QSize(256, 3)}) {
    QImage im(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        im.setPixel(x, y, qRgb((x * 7 + y) % 256, 255 - x % 256, (x * x + 3 * y) % 256));
    im.setDotsPerMeterX(7559);
    im.setDotsPerMeterY(3780);
    const std::string png = EncodePng(im);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    const QImage back = Decode(png);
    ASSERT_EQ(back.size(), size);
    EXPECT_EQ(back.dotsPerMeterX(), 7559);
    EXPECT_EQ(back.dotsPerMeterY(), 3780);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        ASSERT_EQ(back.pixel(x, y), im.pixel(x, y)) << x << "," << y;
  }
}

TEST(FigureImage, SvgHasTheCanvasViewBoxAndTheTexts) {
  SetDecimalSeparator(',');
  const TResults r = DefaultResults(1);
  ASSERT_TRUE(r.Ok) << r.Msg;
  const std::string svg = RenderFigureSvg(r, 5);
  EXPECT_NE(svg.find("viewBox=\"0 0 1800 640\""), std::string::npos);
  EXPECT_NE(svg.find("Reakcije ležajeva"), std::string::npos);
  const std::string section = RenderFigureSvg(r, 0);
  EXPECT_NE(section.find("viewBox=\"0 0 1400 1000\""), std::string::npos);
  EXPECT_NE(section.find("Mjere u mm"), std::string::npos);
}

TEST(FigureImage, WriteFigureFileReportsWhatFails) {
  SetDecimalSeparator(',');
  const TResults r = DefaultResults(2);
  ASSERT_TRUE(r.Ok) << r.Msg;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string error = "stale";
  const std::string png = dir.filePath("6.png").toStdString();
  ASSERT_TRUE(WriteFigureFile(r, 6, png, false, error)) << error;
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(3600, 1280));
  const std::string svg = dir.filePath("6.svg").toStdString();
  ASSERT_TRUE(WriteFigureFile(r, 6, svg, true, error)) << error;
  QFile f(QString::fromStdString(svg));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("<svg"));

  const std::string missing = dir.filePath("no/such/folder/1.png").toStdString();
  EXPECT_FALSE(WriteFigureFile(r, 1, missing, false, error));
  EXPECT_EQ(error,
            "Datoteka \"" + missing + "\" ne može se zapisati: datoteka ili mapa ne postoji.");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Writes the seven PNGs of each default kind for looking at them:
//   test_draw_qt --gtest_also_run_disabled_tests --gtest_filter=*WriteDefaultFigures*
// into $KAMBREL_FIGURES_DIR (default /tmp/kambrel-figures)/<kind>/<figure>.png.
TEST(FigureImage, DISABLED_WriteDefaultFigures) {
  SetDecimalSeparator(',');
  const char* env = std::getenv("KAMBREL_FIGURES_DIR");
  const QString root = env ? QString::fromLocal8Bit(env) : QStringLiteral("/tmp/kambrel-figures");
  for (int tip = 0; tip < 3; ++tip) {
    const TResults r = DefaultResults(tip);
    ASSERT_TRUE(r.Ok) << r.Msg;
    const QString dir = root + "/" + QString::number(tip);
    ASSERT_TRUE(QDir().mkpath(dir));
    for (int index = 0; index < kFigureCount; ++index) {
      std::string error;
      const QString file = dir + "/" + QString::number(index) + ".png";
      EXPECT_TRUE(WriteFigureFile(r, index, file.toStdString(), false, error)) << error;
    }
  }
}

}  // namespace
}  // namespace kambrel
