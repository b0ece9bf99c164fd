// The built-in pictures: their sizes agree with what the model is told, the splash frames are exact to
// the pixel, and the help pictures show what they must where they must.
#include "assets/built_in_pictures.h"
#include "pictures.h"

#include <QColor>
#include <QTest>

#include <array>
#include <set>

using forms::PictureKey;

// Checks the built-in pictures pixel by pixel against sizes, colours and positions written down
// here, without opening a window. Tests take a PictureKey, turn it into a QImage through picture()
// and read that image. The splash frames have a formula for each pixel, so expectedSplashPixel()
// is compared with whole frames; the help background and icon are sampled at chosen points or have
// their pixels of one colour counted. Paired _data slots supply the rows, and the declaration
// below lets a PictureKey be a column in them.
Q_DECLARE_METATYPE(forms::PictureKey)

namespace {

QImage picture(PictureKey key)
{
    // Built at the first call, not before main, and shared by the tests after that.
    static const assets::BuiltInPictures builtIn;
    return builtIn.image(key);
}

// The splash shades, light to dark, and which shade each frame gives bars 1 to 7.
const std::array<QRgb, 7> kShades = {
    qRgb(0xBF, 0xBF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0x40, 0x40, 0xFF), qRgb(0x00, 0x00, 0xFF),
    qRgb(0x00, 0x00, 0xBF), qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x00, 0x40),
};
// Rows are frames, columns are bars, and the entries count from 1. Each frame moves the shades up
// by one bar, so the shade that leaves bar 1 comes back at bar 7 in the next frame.
const int kShadeOfBar[7][7] = {
    {1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 1}, {3, 4, 5, 6, 7, 1, 2}, {4, 5, 6, 7, 1, 2, 3},
    {5, 6, 7, 1, 2, 3, 4}, {6, 7, 1, 2, 3, 4, 5}, {7, 1, 2, 3, 4, 5, 6},
};

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kBlack = qRgb(0x00, 0x00, 0x00);

// What pixel (x, y) of splash frame k must be: bar j covers rows 32 (j - 1) to 32 (j - 1) + 24, its
// outermost pixels black; everything else is white ground.
QRgb expectedSplashPixel(int frame, int x, int y)
{
    // The last row, 216, gives bar 6 and row 24, so a picture 217 high stays within the seven
    // columns of the table.
    const int bar = y / 32;  // 0-based
    const int row = y % 32;
    // This comes before the border test: columns 0 and 168 are white in the gaps between bars, not
    // black.
    if (row > 24)
        return kWhite;
    if (row == 0 || row == 24 || x == 0 || x == 168)
        return kBlack;
    // Both tables count from 1, hence the two subtractions. Frame 3 at y = 70 has bar 2 and row 6;
    // the table gives shade 5, which is kShades[4], 0x0000BF.
    return kShades[std::size_t(kShadeOfBar[frame - 1][bar] - 1)];
}

// The area must lie inside the image. The match is exact and includes alpha, so a blended edge
// pixel of a letter does not count.
int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, so the loops include
    // them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

}  // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeAsTheModelIsTold_data();
    void sizeAsTheModelIsTold();
    void splashFrameNumbers();
    void splashFrameExact_data();
    void splashFrameExact();
    void helpBackgroundTopBandBlank();
    void helpBackgroundShowsTheBoard_data();
    void helpBackgroundShowsTheBoard();
    void helpBackgroundText_data();
    void helpBackgroundText();
    void helpIcon();
};

void tst_pictures::sizeAsTheModelIsTold_data()
{
    QTest::addColumn<PictureKey>("key");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");  // 24-bit pictures carry no transparency
    QTest::newRow("program icon") << pictures::ProgramIcon << QSize(32, 32) << false;
    QTest::newRow("reload arrow") << pictures::ReloadArrow << QSize(45, 37) << false;
    QTest::newRow("arrow left") << pictures::ArrowLeft << QSize(16, 16) << false;
    QTest::newRow("arrow right") << pictures::ArrowRight << QSize(16, 16) << false;
    for (int k = 1; k <= pictures::kSplashFrameCount; ++k)
        QTest::addRow("splash frame %d", k) << pictures::splashFrame(k) << QSize(169, 217) << true;
    QTest::newRow("help icon") << pictures::HelpIcon << QSize(16, 16) << false;
    QTest::newRow("help background") << pictures::HelpBackground << QSize(831, 529) << true;
}

void tst_pictures::sizeAsTheModelIsTold()
{
    QFETCH(PictureKey, key);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    // The size is stated twice, in the key and in the image itself; both must agree with the row.
    QCOMPARE(QSize(key.width, key.height), size);
    const QImage image = picture(key);
    QCOMPARE(image.size(), size);
    if (opaque)
        QVERIFY(!image.hasAlphaChannel());
}

void tst_pictures::splashFrameNumbers()
{
    // Every picture has an id of its own: the provider knows a picture by its id alone.
    std::set<int> ids = {pictures::ProgramIcon.id, pictures::ReloadArrow.id, pictures::ArrowLeft.id,
                         pictures::ArrowRight.id, pictures::HelpIcon.id, pictures::HelpBackground.id};
    for (int k = 1; k <= pictures::kSplashFrameCount; ++k)
        ids.insert(pictures::splashFrame(k).id);
    // The set drops duplicates, so two pictures sharing an id would leave fewer than 13.
    QCOMPARE(ids.size(), std::size_t(6 + 7));
    QVERIFY(!ids.count(0));
    // Frames count from 1 to 7; a number just outside either end gives the empty key, and the
    // empty key a null image.
    QVERIFY(pictures::splashFrame(0).isNone());
    QVERIFY(pictures::splashFrame(8).isNone());
    QVERIFY(picture(PictureKey{}).isNull());
}

void tst_pictures::splashFrameExact_data()
{
    QTest::addColumn<int>("frame");
    for (int k = 1; k <= pictures::kSplashFrameCount; ++k)
        QTest::addRow("frame %d", k) << k;
}

void tst_pictures::splashFrameExact()
{
    QFETCH(int, frame);
    const QImage image = picture(pictures::splashFrame(frame));
    // A wrong size ends the test here, before a taller image could index past the shade table.
    QCOMPARE(image.size(), QSize(169, 217));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expectedSplashPixel(frame, x, y);
            if (image.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(image.pixel(x, y)).name(), QColor(want).name())));
        }
}

void tst_pictures::helpBackgroundTopBandBlank()
{
    // The help text and its frame lie over this band.
    const QImage image = picture(pictures::HelpBackground);
    // Rows 0 to 75; the callouts checked in helpBackgroundText start at row 76.
    const QRect band(0, 0, image.width(), 76);
    QCOMPARE(countPixels(image, band, kWhite), band.width() * band.height());
}

void tst_pictures::helpBackgroundShowsTheBoard_data()
{
    // The board's top left corner lies at (7, 112) of the picture; its parts at their designed place.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("separator between gallows and play area") << QPoint(7 + 216, 112 + 200) << QColor(0, 0, 0xFF);
    QTest::newRow("separator under the strike row") << QPoint(7 + 500, 112 + 64) << QColor(0, 0, 0xFF);
    QTest::newRow("a free strike cell") << QPoint(7 + 436, 112 + 50) << QColor(0xC0, 0xC0, 0xFF);
    QTest::newRow("turn panel") << QPoint(7 + 612, 112 + 52) << QColor(0x80, 0x80, 0xFF);
    QTest::newRow("theme band") << QPoint(7 + 228, 112 + 100) << QColor(0xC0, 0xC0, 0xFF);
    QTest::newRow("platform") << QPoint(7 + 100, 112 + 320) << QColor(0x80, 0x40, 0x00);
    // This row and the next fix the stage of the game shown: the body is there, the left leg is
    // not.
    QTest::newRow("body drawn") << QPoint(7 + 128, 112 + 180) << QColor(Qt::black);
    QTest::newRow("no left leg yet") << QPoint(7 + 124, 112 + 248) << QColor(Qt::white);
}

void tst_pictures::helpBackgroundShowsTheBoard()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    const QImage image = picture(pictures::HelpBackground);
    QCOMPARE(QColor(image.pixel(at)), colour);
}

void tst_pictures::helpBackgroundText_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("a missed letter in strike cell 1") << QRect(7 + 226, 112 + 10, 37, 45) << QColor(Qt::black);
    QTest::newRow("status caption") << QRect(7 + 240, 112 + 288, 289, 41) << QColor(0, 0, 0xC0);
    // Rows 76 to 109, from the end of the blank band to just above the board, which starts at row
    // 112.
    QTest::newRow("callouts between the help text and the board") << QRect(0, 76, 831, 34) << QColor(Qt::black);
}

void tst_pictures::helpBackgroundText()
{
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QImage image = picture(pictures::HelpBackground);
    // Text is checked by amount, not shape: 20 pixels of the pure colour anywhere in the area are
    // enough.
    QVERIFY2(countPixels(image, area, colour.rgb()) >= 20, "too few pixels of the text's colour");
}

void tst_pictures::helpIcon()
{
    const QImage image = picture(pictures::HelpIcon);
    QCOMPARE(qAlpha(image.pixel(15, 15)), 0);  // round the bubble the window's title bar shows through
    const QColor bubble(image.pixel(3, 7));
    // Strong red and green with little blue make yellow; the bounds leave room for shading.
    QVERIFY(bubble.red() > 0xC0 && bubble.green() > 0xC0 && bubble.blue() < 0x60);
    const QColor mark(image.pixel(8, 7));
    // Lightness is the mean of the largest and smallest of red, green and blue, so a grey of 0x40
    // passes and the yellow around it, at least 0x60, does not.
    QVERIFY(mark.lightness() < 0x60);
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
