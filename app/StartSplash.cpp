#include "app/StartSplash.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

StartSplash::StartSplash(qint64 bytesToRead)
{
    if (bytesToRead < kBytesWorthASplash)
        return;
    QPixmap picture(360, 90);
    picture.fill(QApplication::palette().color(QPalette::Window));
    m_splash = std::make_unique<QSplashScreen>(picture);
    m_splash->setObjectName(QStringLiteral("StartSplash"));
    m_splash->showMessage(QStringLiteral("リストを読み込んでいます…"), Qt::AlignCenter,
                          QApplication::palette().color(QPalette::WindowText));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_splash->show();
    // Painted now: nothing else runs the event loop before the window appears.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

StartSplash::~StartSplash()
{
    if (!m_splash)
        return;
    QApplication::restoreOverrideCursor();
    m_splash->close();
}
