// The QPainter canvas: bounds, fonts and text placement on real pixels.
#include "draw/qt/qpainter_canvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "draw/frame.h"
#include "draw/qt/gui_application.h"

namespace kambrel {
namespace {

class QPainterCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    image_ = QImage(200, 200, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  QImage image_;
};

bool IsWhite(const QImage& im, int x, int y) { return im.pixel(x, y) == qRgb(255, 255, 255); }

// Rows of the image holding any non-white pixel: first and last.
std::pair<int, int> InkRows(const QImage& im) {
  int top = -1, bottom = -1;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (qGray(im.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return {top, bottom};
}

TEST_F(QPainterCanvasTest, RectangleRightAndBottomAreExclusive) {
  {
    QPainter p(&image_);
    TQPainterCanvas c(p);
    c.SetPenColor(kBlack);
    c.SetBrushColor(Rgb(255, 0, 0));
    c.SetBrushStyle(TBrushStyle::Solid);
    c.Rectangle(10, 10, 20, 20);
  }
  EXPECT_EQ(image_.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image_.pixel(19, 19), qRgb(0, 0, 0));
  EXPECT_EQ(image_.pixel(19, 15), qRgb(0, 0, 0));
  EXPECT_EQ(image_.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_TRUE(IsWhite(image_, 20, 15));
  EXPECT_TRUE(IsWhite(image_, 15, 20));
  EXPECT_TRUE(IsWhite(image_, 9, 9));
}

TEST_F(QPainterCanvasTest, OnePixelLinesAndEllipseBounds) {
  {
    QPainter p(&image_);
    TQPainterCanvas c(p);
    c.SetPenColor(kBlack);
    c.MoveTo(5, 50);
    c.LineTo(60, 50);
    c.SetBrushColor(kBlack);
    c.Ellipse(100, 100, 121, 121);
  }
  EXPECT_EQ(image_.pixel(30, 50), qRgb(0, 0, 0));
  EXPECT_TRUE(IsWhite(image_, 30, 49));
  EXPECT_TRUE(IsWhite(image_, 30, 51));
  EXPECT_EQ(image_.pixel(110, 110), qRgb(0, 0, 0));
  EXPECT_LT(qGray(image_.pixel(120, 110)), 128);
  EXPECT_TRUE(IsWhite(image_, 121, 110));
  EXPECT_TRUE(IsWhite(image_, 110, 121));
}

TEST_F(QPainterCanvasTest, BackDiagonalHatchLeavesTheGroundVisible) {
  {
    QPainter p(&image_);
    TQPainterCanvas c(p);
    c.SetPenColor(kWhite);
    c.SetBrushStyle(TBrushStyle::BackDiagonal);
    c.SetBrushColor(kBlack);
    c.Rectangle(0, 0, 100, 100);
  }
  int dark = 0, white = 0;
  for (int y = 10; y < 90; ++y)
    for (int x = 10; x < 90; ++x) (qGray(image_.pixel(x, y)) < 128 ? dark : white)++;
  EXPECT_GT(dark, 400);
  EXPECT_GT(white, 3200);
}

TEST_F(QPainterCanvasTest, ArialFallsBackToAMetricCompatibleFont) {
  QPainter p(&image_);
  TQPainterCanvas c(p);
  SetFont(c, 100, false, kBlack);
  const QString family = QFontInfo(c.CurrentFont()).family();
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans" || family == "Arimo")
      << family.toStdString();
  // Arial's advance widths, in units of 1/2048 em: "H" 1479, "i" 455, "m" 1706.
  EXPECT_NEAR(c.TextWidth("H"), 100 * 1479 / 2048.0, 1.0);
  EXPECT_NEAR(c.TextWidth("mi"), 100 * (1706 + 455) / 2048.0, 1.0);
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST_F(QPainterCanvasTest, CharacterHeightIsTheEmHeightAndTextHangsFromItsTopLeft) {
  {
    QPainter p(&image_);
    TQPainterCanvas c(p);
    SetFont(c, 100, false, kBlack);
    TextLeft(c, 20, 30, "H");
  }
  // Arial's ascent is 1854 of 2048 per em: the cell's top is at row 30, the
  // baseline 90.5 px lower. Capitals of Arial-like faces are about 0.69 to 0.72 em high.
  const auto [top, bottom] = InkRows(image_);
  EXPECT_NEAR(bottom + 1, 30 + 100 * 1854 / 2048.0, 1.5);
  EXPECT_GE(bottom + 1 - top, 66);
  EXPECT_LE(bottom + 1 - top, 74);
}

TEST_F(QPainterCanvasTest, TextBackgroundOnlyWithASolidBrush) {
  {
    QPainter p(&image_);
    TQPainterCanvas c(p);
    SetFont(c, 20, false, kBlack);
    c.SetBrushColor(Rgb(0, 255, 0));
    c.SetBrushStyle(TBrushStyle::None);
    c.TextOut(10, 10, "m");
    c.SetBrushStyle(TBrushStyle::Solid);
    c.TextOut(10, 100, "m");
  }
  int greenNone = 0, greenSolid = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      if (image_.pixel(x, y) == qRgb(0, 255, 0)) ++greenNone;
      if (image_.pixel(x, y + 90) == qRgb(0, 255, 0)) ++greenSolid;
    }
  EXPECT_EQ(greenNone, 0);
  EXPECT_GT(greenSolid, 50);
}

}  // namespace
}  // namespace kambrel
