#include "core/ui/UnitMPos.h"

#include "ui_UnitMPos.h"

#include "core/ScreenPoints.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/PointerPosition.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <algorithm>

TFormMPos *FormMPos = nullptr;

namespace {
const QColor kWhiteLayer(255, 255, 255, 120);
constexpr int kMarkerPen = 5;

ScreenScale scaleOf(const QScreen *screen)
{
    return ScreenScale{screen->geometry(), screen->devicePixelRatio()};
}

// The screen a window is on, as Qt maps its events.
QScreen *screenOf(const QWidget *widget)
{
    if (const QWindow *w = widget->window()->windowHandle(); w && w->screen())
        return w->screen();
    return widget->screen();
}

void cover(QWidget *window, QScreen *screen)
{
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    window->setWindowState(Qt::WindowFullScreen);
}
} // namespace

TFormMPos::TFormMPos(QWidget *parent) : QDialog(parent), ui(new Ui_TFormMPos)
{
    FormMPos = this;
    ui->setupUi(this);
    // A compositor may be missing, so the translucency is painted over a grab of the screen
    // instead of asked of the window system.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The picture follows the window's size, never the other way round.
    ui->Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->Image1->installEventFilter(this);
}

TFormMPos::~TFormMPos()
{
    dropSheets();
    if (FormMPos == this)
        FormMPos = nullptr;
}

int TFormMPos::ShowModal()
{
    takeScreens();
    const auto drop = qScopeGuard([this] { dropSheets(); });
    return exec();
}

void TFormMPos::takeScreens()
{
    dropSheets();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // Every grab comes before the first overlay is shown, so none of them shows an overlay.
    m_sheets.push_back(Sheet{ui->Image1, primary, primary->grabWindow(0)});
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen == primary)
            continue;
        auto *image = new QLabel(this, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        image->setObjectName(QStringLiteral("Image1_%1").arg(m_sheets.size()));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->installEventFilter(this);
        m_sheets.push_back(Sheet{image, screen, screen->grabWindow(0)});
    }
    cover(this, primary);
    for (size_t i = 1; i < m_sheets.size(); ++i)
        cover(m_sheets[i].image, m_sheets[i].screen);
}

void TFormMPos::dropSheets()
{
    for (size_t i = 1; i < m_sheets.size(); ++i)
        delete m_sheets[i].image;
    m_sheets.clear();
}

void TFormMPos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
    for (size_t i = 1; i < m_sheets.size(); ++i)
        m_sheets[i].image->show();
}

void TFormMPos::FormResize()
{
    if (!m_sheets.empty())
        drawSheet(m_sheets.front());
}

void TFormMPos::FormActivate()
{
    for (const Sheet &sheet : m_sheets)
        drawSheet(sheet);
}

void TFormMPos::drawSheet(const Sheet &sheet) const
{
    // Drawn in device pixels, so the circles sit on the pixels the automation clicks.
    const ScreenScale scale = scaleOf(screenOf(sheet.image));
    const QSize size = (QSizeF(sheet.image->size()) * scale.ratio).toSize();
    if (size.isEmpty())
        return;
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    if (!sheet.grab.isNull()) {
        QPixmap grab = sheet.grab;
        grab.setDevicePixelRatio(1);
        p.drawPixmap(0, 0, grab);
    }
    p.fillRect(bitmap.rect(), kWhiteLayer);
    p.setBrush(Qt::NoBrush);
    const std::pair<QRect, QColor> markers[] = {
        {rcALL, QColor(255, 0, 0)}, {rcCount, QColor(0, 0, 255)}, {rcFan, QColor(0, 255, 0)}};
    for (const auto &[box, colour] : markers) {
        p.setPen(QPen(colour, kMarkerPen));
        p.drawEllipse(QRectF(onScreenImage(scale, box)));
    }
    p.end();
    bitmap.setDevicePixelRatio(scale.ratio);
    sheet.image->setPixmap(QPixmap::fromImage(bitmap));
}

void TFormMPos::Image1MouseDown(const QLabel *image, const QMouseEvent &event)
{
    const QPoint at = pressDevicePoint(scaleOf(screenOf(image)), event.globalPosition(), devicePointerPosition());
    iX = at.x();
    iY = at.y();
    done(ModalResult::Ok);
}

bool TFormMPos::eventFilter(QObject *watched, QEvent *event)
{
    const auto sheet =
        std::find_if(m_sheets.begin(), m_sheets.end(), [watched](const Sheet &s) { return s.image == watched; });
    if (sheet == m_sheets.end())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Image1MouseDown(sheet->image, static_cast<QMouseEvent &>(*event));
        return true;
    case QEvent::Resize:
        if (sheet == m_sheets.begin())
            FormResize();
        else
            drawSheet(*sheet);
        break;
    case QEvent::KeyPress:
        // The other screens' windows take keys of their own; Escape ends the capture there too.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
