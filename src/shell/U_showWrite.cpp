/*
 * A fixed-size white dialog offering two answers about the handwriting pad at start-up, over a
 * backdrop it paints itself. The constructor places three labels and two gradient buttons at fixed
 * pixel positions and wires each click to a handler. Each handler passes "1" or "0" to
 * writeHandSetting with the services' paths, then starts or closes the pad, and ends the dialog
 * with accept() or reject(), so a caller running exec() gets a different result for each answer.
 * paintEvent redraws the bands, writing square, pencil and dotted separators beneath the child
 * widgets on every repaint.
 */
#include "shell/U_showWrite.h"

#include "shell/Fonts.h"
#include "shell/Periphery.h"
#include "shell/Services.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// The new label is parented to the dialog, which deletes it. The colour string goes into the style
// sheet unchanged, so it must be a valid style-sheet colour such as "#0b4f8a".
QLabel *label(const char *name, const QString &text, QWidget *parent, const QFont &font,
              const char *color)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(color)));
    return l;
}

// The button face is a vertical gradient from the top colour to the bottom colour. Hover shows the
// flat top colour and pressing shows the flat bottom colour, so the three states look different.
// The three colour arguments fill %1, %2 and %3 in that order.
QPushButton *button(const char *name, const QString &text, QWidget *parent, const char *top,
                    const char *bottom, const char *border)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(windowsFont(QStringLiteral("宋体"), 16, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: white; border: 1px solid %3; border-radius: 6px;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
            "QPushButton:hover { background: %1; }"
            "QPushButton:pressed { background: %2; }")
            .arg(QLatin1String(top), QLatin1String(bottom), QLatin1String(border)));
    return b;
}

// A dotted separator across the window.
void dottedLine(QPainter &p, int y, int left, int right)
{
    p.setPen(QPen(QColor(0x9f, 0xb8, 0xd6), 1, Qt::DotLine));
    p.drawLine(left, y, right, y);
}

} // namespace

Tfrm_showwrite::Tfrm_showwrite(Services &services, QWidget *parent)
    : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("frm_showwrite"));
    setWindowTitle(QStringLiteral("Kelvano——手写板启动设置"));
    // A fixed border with the system menu and its close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The label and button geometries and the square at x 432 assume this size: the square's right
    // edge at 486 and the separators ending at 487 both fit inside a width of 507.
    setFixedSize(507, 289);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // With autoFillBackground, the white Window colour is filled in before paintEvent draws over
    // it.
    setAutoFillBackground(true);

    Label1 = label("Label1", QStringLiteral("手写板"), this,
                   windowsFont(QStringLiteral("黑体"), 24, true), "#0b4f8a");
    Label1->setGeometry(28, 18, 90, 36);
    Label2 = label("Label2", QStringLiteral("软件的“设置”中也可以打开手写板。"), this,
                   windowsFont(QStringLiteral("宋体"), 14), "#5b6b7d");
    Label2->setGeometry(124, 30, 300, 22);
    lblinfo = label("lblinfo", QStringLiteral("每次运行软件，是否开启“鼠标手写识字”的功能？"), this,
                    windowsFont(QStringLiteral("楷体_GB2312"), 20, true), "#1d3557");
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setWordWrap(true);
    lblinfo->setGeometry(24, 96, 459, 72);

    Button1 =
        button("Button1", QStringLiteral("我不用鼠标写字"), this, "#9aa5b1", "#6f7b88", "#5f6a76");
    Button1->setGeometry(40, 222, 180, 42);
    btnkey =
        button("btnkey", QStringLiteral("开启鼠标写字"), this, "#3d9be9", "#1f6fc0", "#175a9e");
    btnkey->setGeometry(287, 222, 180, 42);
    // As the default button, btnkey is triggered by Enter, so pressing Enter chooses to open the
    // pad.
    btnkey->setDefault(true);
    // Both connections use the dialog as their context, so they are dropped when the dialog is
    // destroyed.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnkey, &QPushButton::clicked, this, [this] { btnkeyClick(); });
}

void Tfrm_showwrite::btnkeyClick()
{
    // The order is: store the answer, start the pad, then end the dialog with QDialog::Accepted.
    writeHandSetting(m_services.paths, QStringLiteral("1"));
    startHandPad(m_services);
    accept();
}

void Tfrm_showwrite::Button1Click()
{
    // reject() gives the same result as the close box, but the close box writes no setting and
    // leaves the pad alone. A caller therefore cannot tell this button from closing the window by
    // exec()'s result alone.
    writeHandSetting(m_services.paths, QStringLiteral("0"));
    closeHandPad(m_services.programs);
    reject();
}

// The background picture: a sky-blue band at the top, a writing square with its
// 田字格 guide and a pen on the right, under the labels.
void Tfrm_showwrite::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky gradient runs from y 0 to 72, so the band has faded to white just above the first
    // dotted line at y 76.
    QLinearGradient sky(0, 0, 0, 72);
    sky.setColorAt(0, QColor(0xe3, 0xf1, 0xfd));
    sky.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 0, width(), 72), sky);
    // The ground band starts at y 196, four pixels above the second separator at 200, and runs to
    // the bottom edge under the buttons at y 222.
    QLinearGradient ground(0, 196, 0, height());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(0xef, 0xf6, 0xec));
    p.fillRect(QRect(0, 196, width(), height() - 196), ground);

    // The writing square in the top right corner.
    const QRectF square(432, 10, 54, 54);
    p.setPen(QPen(QColor(0xd9, 0x4f, 0x3d), 1.6));
    p.setBrush(Qt::white);
    p.drawRect(square);
    p.setPen(QPen(QColor(0xd9, 0x4f, 0x3d, 150), 1, Qt::DashLine));
    // The dashed centre lines cross at 459, 37 and split the 54-pixel square into the four cells
    // of the guide.
    p.drawLine(square.center().x(), square.top(), square.center().x(), square.bottom());
    p.drawLine(square.left(), square.center().y(), square.right(), square.center().y());
    // A character being written: 人 in two strokes.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The stroke coordinates are absolute window positions that lie inside the square, which spans
    // x 432 to 486 and y 10 to 64.
    QPainterPath stroke1(QPointF(460, 20));
    stroke1.quadTo(458, 42, 440, 56);
    QPainterPath stroke2(QPointF(459, 36));
    stroke2.quadTo(468, 50, 480, 56);
    // The brush is still white from the square, and without this reset drawPath would fill the
    // area enclosed by each curved stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke1);
    p.drawPath(stroke2);
    // A pencil resting against the square.
    p.save();
    // The pencil is drawn in a local frame: the origin at 470, 70 is where the body meets the tip.
    // Rotating by -40 degrees tilts the body, which runs along +x, up to the right, and the tip at
    // -9 then points down-left.
    p.translate(470, 70);
    p.rotate(-40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xb9, 0x42));
    p.drawRect(QRectF(0, -4, 40, 8));
    p.setBrush(QColor(0xf2, 0xd8, 0xb0));
    QPolygonF tip{QPointF(0, -4), QPointF(0, 4), QPointF(-9, 0)};
    p.drawPolygon(tip);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawPolygon(QPolygonF{QPointF(-6, -1.4), QPointF(-6, 1.4), QPointF(-9, 0)});
    p.setBrush(QColor(0xe5, 0x7b, 0x8b));
    p.drawRect(QRectF(40, -4, 6, 8));
    // restore() undoes the translate and rotate, so the dotted lines below are drawn in window
    // coordinates.
    p.restore();

    dottedLine(p, 76, 20, width() - 20);
    dottedLine(p, 200, 20, width() - 20);
}
