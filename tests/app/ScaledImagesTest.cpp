// The toolbar's images and the window's icon on scaled screens: at one device pixel to a pixel
// the toolbar shows the strip's own pixels, as it always did; at 1.5 and 2 it draws its shapes
// afresh, so diagonals and curves get finer steps than a blown-up image has.
//
// This program runs on a screen scaled by 2, as a user sets it with QT_SCALE_FACTOR.

#include "tests/app/ShellFixture.h"

#include "app/AboutDlg.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/CaseName.h"

#include <QAction>
#include <QBitmap>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Read when the test main makes the application, which is after this.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

constexpr QSize kImage(16, 15);

// The strip as the toolbar loads it: its button-face grey made transparent.
QImage StripImage(int index) {
    QPixmap strip(QStringLiteral(":/ravo/images/toolbar128.png"));
    strip.setMask(strip.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
    return strip.copy(index * kImage.width(), 0, kImage.width(), kImage.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The image drawn from the shapes alone, straight from the drawing, at `scale`.
QImage ShapesImage(int index, qreal scale) {
    QSvgRenderer shapes(QStringLiteral(":/ravo/images/toolbar128.svg"));
    const QSize size = kImage * scale;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shapes.setViewBox(QRectF(index * kImage.width(), 0, kImage.width(), kImage.height()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    shapes.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// Blocks of 2 x 2 device pixels, on the grid of the pixels, whose four pixels differ: a picture
// blown up from its pixels has none; one drawn at 2 has them along every slanted edge.
int MixedBlocks(const QImage& image, const QRect& rect) {
    int mixed = 0;
    for (int y = rect.top(); y + 1 <= rect.bottom(); y += 2) {
        for (int x = rect.left(); x + 1 <= rect.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p) {
                ++mixed;
            }
        }
    }
    return mixed;
}

struct ButtonImageCase {
    const char* name;
    UINT id;
    int index;       // in the strip
    int slantedMin;  // mixed 2 x 2 blocks at least, at 2
};

class ButtonImageTest : public ::testing::TestWithParam<ButtonImageCase> {};

TEST_P(ButtonImageTest, AtOneItIsTheStripsOwnPixels) {
    ShellFrame shell;
    const QIcon icon = shell.Action(GetParam().id)->icon();
    const QImage shown =
        icon.pixmap(kImage, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, StripImage(GetParam().index));
}

TEST_P(ButtonImageTest, AtTwoAndAtOneAndAHalfItIsDrawnFromItsShapes) {
    ShellFrame shell;
    const QIcon icon = shell.Action(GetParam().id)->icon();
    for (qreal scale : {2.0, 1.5}) {
        const QPixmap pixmap = icon.pixmap(kImage, scale);
        EXPECT_EQ(pixmap.size(), kImage * scale) << scale;
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), scale) << "shown at the image's own size";
        const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shapes = ShapesImage(GetParam().index, scale);
        EXPECT_LE(LargestChannelDifference(drawn, shapes), 2) << scale;
    }
}

// The button as the scaled screen shows it, with the image its action has now.
QImage ButtonAtTwo(QToolButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_P(ButtonImageTest, TheToolbarAtTwoShowsTheDrawingWithoutBlockyEdges) {
    ASSERT_TRUE(kScaledScreen);
    ShellFrame shell;
    shell.Window().show();
    ASSERT_DOUBLE_EQ(shell.Window().devicePixelRatio(), 2.0);
    QAction* action = shell.Action(GetParam().id);
    auto* button = qobject_cast<QToolButton*>(shell.ToolBar()->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    const QIcon own = action->icon();
    const QImage shown = ButtonAtTwo(*button);

    const QImage drawn = ShapesImage(GetParam().index, 2);
    QPixmap drawnPixmap = QPixmap::fromImage(drawn);
    drawnPixmap.setDevicePixelRatio(2);
    action->setIcon(QIcon(drawnPixmap));
    EXPECT_LE(LargestChannelDifference(shown, ButtonAtTwo(*button)), 2)
        << "the button shows the shapes drawn at 2";
    action->setIcon(QIcon(QPixmap::fromImage(StripImage(GetParam().index))));
    const QImage blownUpButton = ButtonAtTwo(*button);
    action->setIcon(own);

    const QImage strip = StripImage(GetParam().index);
    const QImage blownUp = strip.scaled(strip.size() * 2, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
    EXPECT_EQ(MixedBlocks(blownUp, blownUp.rect()), 0) << "the measure: blown up has none";
    EXPECT_GE(MixedBlocks(drawn, drawn.rect()), GetParam().slantedMin);
    if (GetParam().slantedMin > 0) {
        EXPECT_NE(shown, blownUpButton);
    }
}

// New has the fold's diagonal, About the curves of the question mark; the steps and the tree
// are drawn with upright edges only, as sharp blown up as drawn.
const ButtonImageCase kButtonImages[] = {
    {"New", ID_FILE_NEW, 0, 4},
    {"Result", ID_VIEW_RESULT, 1, 0},
    {"Tree", ID_VIEW_TREE, 2, 0},
    {"About", ID_APP_ABOUT, 3, 12},
};
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonImageTest, ::testing::ValuesIn(kButtonImages),
                         NameOfCase());

struct IconScaleCase {
    const char* name;
    qreal scale;
    int side;     // the logical size asked for
    int pixels;   // the image that fits it
};

class WindowIconTest : public ::testing::TestWithParam<IconScaleCase> {};

TEST_P(WindowIconTest, EachScaleGetsTheImageMadeForItsSize) {
    ShellFrame shell;
    const IconScaleCase& c = GetParam();
    const QPixmap pixmap = shell.Window().windowIcon().pixmap(QSize(c.side, c.side), c.scale);
    ASSERT_EQ(pixmap.size(), QSize(c.pixels, c.pixels));
    const QImage made(QStringLiteral(":/ravo/images/ravo-%1.png").arg(c.pixels));
    const QImage madeFor32(QStringLiteral(":/icons/128.png"));
    const QImage& expected = c.pixels == 32 ? madeFor32 : made;
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
}

const IconScaleCase kIconScales[] = {
    {"TitleBarAtOne", 1.0, 16, 16},
    {"TitleBarAtOneAndAHalf", 1.5, 16, 24},
    {"TitleBarAtTwo", 2.0, 16, 32},
    {"AboutBoxAtOne", 1.0, 32, 32},
    {"AboutBoxAtOneAndAHalf", 1.5, 32, 48},
    {"AboutBoxAtTwo", 2.0, 32, 64},
};
INSTANTIATE_TEST_SUITE_P(Scales, WindowIconTest, ::testing::ValuesIn(kIconScales), NameOfCase());

TEST(AboutBoxIcon, OnTheScaledScreenItIsTheImageMadeForTwiceItsSize) {
    QImage shown;
    qreal ratio = 0;
    CAboutDlg about;
    RunModal(about, [&](QDialog& box) {
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) continue;
            shown = label->pixmap().toImage();
            ratio = label->pixmap().devicePixelRatio();
            EXPECT_EQ(label->size(), QSize(32, 32)) << "the classic icon size on the screen";
        }
        box.accept();
    });
    EXPECT_DOUBLE_EQ(ratio, 2.0);
    const QImage made(QStringLiteral(":/ravo/images/ravo-64.png"));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              made.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
