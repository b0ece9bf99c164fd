// The help window's picture: the board in the middle of a game, with callouts.
#include "assets/drawings.h"
#include "forms/design.h"
#include "forms/qt/painting.h"
#include "game/board_places.h"
#include "game/frmRopewellControls.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <vector>

namespace assets::drawing {

namespace {

using forms::design::Place;
using forms::design::Segment;
using forms::qt::toQColor;
namespace places = board::places;

QFont calibriFont(double size, unsigned style = forms::design::Regular)
{
    return forms::qt::toQFont(forms::design::calibri(size, style));
}

// Draws the board's controls from their places in twips, at the windows' scale, with the board's top
// left corner at origin.
class BoardSketch {
public:
    BoardSketch(QPainter& painter, QPoint origin) : p_(painter), origin_(origin) {}

    QRect rect(const Place& at) const
    {
        return forms::qt::pixelRect(at.left, at.top, at.width, at.height).translated(origin_);
    }

    void fill(const QRect& r, const QColor& colour) { p_.fillRect(r, colour); }

    // Borders lie inside the rectangle, however wide.
    void frame(const QRect& r, int width, const QColor& colour = Qt::black)
    {
        p_.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        p_.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        p_.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        p_.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    }

    void filledBox(const QRect& r, const QColor& fillColour, int border)
    {
        fill(r, fillColour);
        frame(r, border);
    }

    void line(const Segment& ends, int width, const QColor& colour = Qt::black)
    {
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(QPen(colour, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap));
        p_.drawLine(forms::qt::linePixel(ends.x1, ends.y1, width) + origin_,
                    forms::qt::linePixel(ends.x2, ends.y2, width) + origin_);
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    // A circle shape: the largest circle centred in its rectangle.
    void circle(const QRect& r, int border, const QColor& fillColour)
    {
        const double diameter = std::min(r.width(), r.height());
        QRectF c(0, 0, diameter, diameter);
        c.moveCenter(QRectF(r).center());
        c.adjust(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(QPen(Qt::black, border));
        p_.setBrush(fillColour);
        p_.drawEllipse(c);
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    void text(const QRect& r, const QString& caption, const QFont& font, const QColor& colour, int flags)
    {
        p_.setFont(font);
        p_.setPen(colour);
        p_.drawText(r, flags, caption);
    }

    // A button of graphical style: its own colour inside a raised edge.
    void button(const QRect& r, const QColor& fillColour, const QString& caption, const QFont& font)
    {
        QPalette edge;
        edge.setColor(QPalette::Light, Qt::white);
        edge.setColor(QPalette::Button, QColor(0xE3, 0xE3, 0xE3));
        edge.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
        edge.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        const QBrush brush(fillColour);
        qDrawWinButton(&p_, r, edge, false, &brush);
        text(r.adjusted(3, 3, -3, -3), caption, font, Qt::black, Qt::AlignCenter);
    }

private:
    QPainter& p_;
    QPoint origin_;
};

// The board as a game in progress shows it: theme "LUGARES" confirmed for "CASA DE CAMPO", C and A
// found, four misses on the gallows, a letter typed and not yet sent, one player (a free turn).
void drawBoardInPlay(QPainter& p, QPoint origin)
{
    BoardSketch b(p, origin);
    const QColor buttonBlue = toQColor(board::kButtonBlue);
    const QColor boxBlue = toQColor(board::kBoxBlue);
    const QColor lineBlue = toQColor(board::kLineBlue);
    const QColor beamBrown = toQColor(board::kWood);
    const QColor ropeOchre = toQColor(board::kRope);
    const int alignTopCentre = int(Qt::AlignTop | Qt::AlignHCenter);

    // Letter entry.
    b.fill(b.rect(places::txtLetter), boxBlue);
    b.text(b.rect(places::txtLetter), QStringLiteral("O"), calibriFont(30), Qt::black, Qt::AlignCenter);
    b.fill(b.rect(places::cmdMore), buttonBlue);
    b.text(b.rect(places::cmdMore), QStringLiteral("!"), calibriFont(20.25), Qt::black, alignTopCentre);
    b.fill(b.rect(places::cmdMore2), buttonBlue);
    b.text(b.rect(places::cmdMore2), QStringLiteral("+"), calibriFont(20.25), Qt::black, alignTopCentre);
    b.line(places::Line8, 1);
    b.frame(b.rect(places::Shape12), 1);
    b.frame(b.rect(places::Shape13), 1);

    // Strike row: the four misses so far.
    const std::array<const char*, 8> strikes = {"T", "R", "I", "L", "", "", "", ""};
    for (int k = 1; k <= int(strikes.size()); ++k) {
        const QRect cell = b.rect(places::strikeCell(k));
        b.fill(cell, boxBlue);
        b.text(cell, QString::fromLatin1(strikes[std::size_t(k - 1)]), calibriFont(27.75), Qt::black,
               alignTopCentre);
        b.frame(cell, 1);
    }

    // Turn display, for a game of one player.
    b.filledBox(b.rect(places::shpTurn), buttonBlue, 1);
    b.text(b.rect(places::lblPlayer), QStringLiteral("Turno libre"), calibriFont(24), Qt::black,
           alignTopCentre);

    // Theme row.
    b.filledBox(b.rect(places::Shape9), boxBlue, 1);
    b.text(b.rect(places::lblTema), QStringLiteral("Tema:"), calibriFont(18), toQColor(board::kThemeText),
           int(Qt::AlignTop | Qt::AlignLeft));

    // Letter board: the phrase fills the first row but its last cell; the spaces have no underline.
    b.frame(b.rect(places::Shape10), 1);
    const QString phrase = QStringLiteral("CASA DE CAMPO");
    const QString found = QStringLiteral("CA");
    for (int i = 0; i < phrase.size(); ++i) {
        const QChar c = phrase.at(i);
        if (c == QLatin1Char(' '))
            continue;
        if (found.contains(c))
            b.text(b.rect(places::letterCell(i + 1)), QString(c), calibriFont(21.75), Qt::black, alignTopCentre);
        b.line(places::letterUnderline(i + 1), 2);
    }

    b.text(b.rect(places::lblGame), QStringLiteral("JUGANDO..."), calibriFont(27.75, forms::design::Italic),
           toQColor(board::kCaptionBlue), int(Qt::AlignTop | Qt::AlignLeft));

    // Separators and the gallows' frame.
    b.line(places::Line1, 5, lineBlue);
    b.line(places::Line2, 5, lineBlue);
    b.frame(b.rect(places::Shape16), 1);

    // Gallows and the figure of four misses (head, body, arms), back to front.
    b.filledBox(b.rect(places::Plataforma), toQColor(board::kPlatform), 2);
    b.line(places::lnPalo1, 7, beamBrown);
    b.filledBox(b.rect(places::Palo1), beamBrown, 2);
    b.filledBox(b.rect(places::Palo2), beamBrown, 2);
    b.line(places::LnSoga1, 5, ropeOchre);
    b.line(places::prt2, 3);
    b.line(places::prt3, 3);
    b.filledBox(b.rect(places::prt8), toQColor(board::kFootBox), 2);
    b.line(places::prt4, 3);
    b.line(places::LnSoga2, 7, ropeOchre);
    b.circle(b.rect(places::prt1), 3, Qt::white);
    const QFont eyes =
        forms::qt::toQFont(forms::design::font(QStringLiteral("Comic Sans MS"), 12, forms::design::Bold));
    b.text(b.rect(places::prt7), QStringLiteral("- -"), eyes, Qt::black, alignTopCentre);

    // The text boxes and buttons lie above everything else.
    b.fill(b.rect(places::txtTheme), boxBlue);
    b.text(b.rect(places::txtTheme).adjusted(2, 0, 0, 0), QStringLiteral("LUGARES"), calibriFont(15.75),
           Qt::black, int(Qt::AlignVCenter | Qt::AlignLeft));
    b.button(b.rect(places::cmdOk), buttonBlue, QStringLiteral("OK"), calibriFont(15.75));
    b.button(b.rect(places::cmdConfirm), buttonBlue, QStringLiteral("OK"), calibriFont(12));
    b.frame(b.rect(places::Shape14), 1);
    b.button(b.rect(places::cmdNewGame), Qt::white, QStringLiteral("NUEVO JUEGO"), calibriFont(14.25));
    b.frame(b.rect(places::Shape15), 1);
}

// A box of black capitals joined to what it names by lines, each ending on a dot.
struct Callout {
    QRect box;
    const char* text;  // UTF-8, lines split by '\n'
    std::vector<QPolygon> leaders;
    std::vector<QPoint> ends;
};

void drawCallout(QPainter& p, const Callout& callout)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (const QPolygon& leader : callout.leaders)
        p.drawPolyline(leader);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::black);
    for (const QPoint& end : callout.ends)
        p.drawEllipse(QPointF(end) + QPointF(0.5, 0.5), 2.0, 2.0);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.fillRect(callout.box, Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(callout.box.adjusted(0, 0, -1, -1));
    p.setFont(calibriFont(8, forms::design::Bold));
    p.drawText(callout.box, Qt::AlignCenter, QString::fromUtf8(callout.text));
}

// The help window's picture: its top band stays blank for the help text that lies over it; the board
// follows at its own size, and the callouts stand in the strip between the two and in the rows of the
// letter board that the phrase leaves empty.

}  // namespace

QImage helpBackground()
{
    QImage image(831, 529, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QPoint board(7, 112);
    const QRect client(board, QSize(817, 353));
    p.fillRect(client.adjusted(-1, -1, 1, 1), QColor(0x80, 0x80, 0x80));
    p.fillRect(client, Qt::white);
    drawBoardInPlay(p, board);

    const std::array<Callout, 8> callouts = {{
        {QRect(4, 78, 80, 30), "ESCRIBE AQUÍ\nLA LETRA", {QPolygon({QPoint(40, 107), QPoint(40, 123)})},
         {QPoint(40, 123)}},
        {QRect(90, 78, 80, 30), "ADIVINA TODA\nLA PALABRA",
         {QPolygon({QPoint(98, 107), QPoint(98, 161), QPoint(88, 161)})}, {QPoint(88, 161)}},
        {QRect(176, 78, 62, 30), "CONFIRMA\nLA LETRA", {QPolygon({QPoint(195, 107), QPoint(195, 123)})},
         {QPoint(195, 123)}},
        {QRect(360, 78, 124, 30), "FILA DE LAS LETRAS\nEQUIVOCADAS",
         {QPolygon({QPoint(420, 107), QPoint(420, 115)}),
          QPolygon({QPoint(233, 119), QPoint(233, 115), QPoint(606, 115), QPoint(606, 119)})},
         {}},
        {QRect(640, 78, 100, 30), "MUESTRA DE QUIÉN\nES EL TURNO", {QPolygon({QPoint(700, 107), QPoint(700, 124)})},
         {QPoint(700, 124)}},
        {QRect(752, 300, 60, 30), "CONFIRMA\nEL TEMA", {QPolygon({QPoint(787, 300), QPoint(787, 219)})},
         {QPoint(787, 219)}},
        {QRect(580, 340, 124, 30), "INICIA UN JUEGO O\nUNA NUEVA PARTIDA", {QPolygon({QPoint(640, 369), QPoint(640, 414)})},
         {QPoint(640, 414)}},
        {QRect(262, 330, 124, 30), "INDICA LO QUE ESTÁ\nPASANDO EN EL JUEGO",
         {QPolygon({QPoint(300, 359), QPoint(300, 400)})}, {QPoint(300, 400)}},
    }};
    for (const Callout& callout : callouts)
        drawCallout(p, callout);
    return image;
}

}  // namespace assets::drawing
