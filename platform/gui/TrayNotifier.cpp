#include "platform/gui/TrayNotifier.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x2A, 0x1E));
        painter.drawRoundedRect(QRectF(size * 0.2, size * 0.08, size * 0.6, size * 0.84), size * 0.12, size * 0.12);
        QRadialGradient glow(QPointF(size / 2.0, size / 2.0), size * 0.3);
        glow.setColorAt(0, QColor(0xFF, 0xE0, 0x80));
        glow.setColorAt(1, QColor(0xF0, 0x90, 0x20));
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.22, size * 0.3);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

TrayNotifier::TrayNotifier() : m_icon(new QSystemTrayIcon(programIcon()))
{
    m_icon->setObjectName(QStringLiteral("TrayIcon1"));
    m_icon->setToolTip(QStringLiteral("Lanternwick"));
}

TrayNotifier::~TrayNotifier()
{
    delete m_icon;
}

void TrayNotifier::setVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void TrayNotifier::showBalloon()
{
    m_icon->showMessage(balloonTitle(), balloonText(), QSystemTrayIcon::Information);
}
