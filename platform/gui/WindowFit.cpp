#include "platform/gui/WindowFit.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class ContentFit : public QObject
{
public:
    explicit ContentFit(QWidget *window)
        : QObject(window), m_designed(window->size()), m_fixed(window->minimumSize() == window->maximumSize())
    {
        window->installEventFilter(this);
        apply(window);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the window is mapped, so the window system sees the final size at once; a window
        // grown now keeps its centre, where the caller may just have placed it.
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(watched);
            const QSize before = window->size();
            apply(window);
            const QSize growth = window->size() - before;
            if (!growth.isNull())
                window->move(window->pos() - QPoint(growth.width() / 2, growth.height() / 2));
        }
        return false;
    }

private:
    void apply(QWidget *window) const
    {
        QLayout *layout = window->layout();
        if (!layout)
            return;
        window->ensurePolished();
        layout->invalidate();
        const QSize need = layout->totalMinimumSize();
        if (m_fixed) {
            const QSize size = m_designed.expandedTo(need);
            if (window->minimumSize() != size || window->maximumSize() != size)
                window->setFixedSize(size);
            return;
        }
        const QSize least = window->minimumSize().expandedTo(need);
        if (window->minimumSize() != least)
            window->setMinimumSize(least);
        if (window->width() < least.width() || window->height() < least.height())
            window->resize(window->size().expandedTo(least));
    }

    const QSize m_designed;
    const bool m_fixed;
};

} // namespace

void fitToContent(QWidget *window)
{
    new ContentFit(window);
}
