#include "core/ui/UnitLogview.h"

#include "ui_UnitLogview.h"

#include "core/ErrorGuard.h"
#include "core/LogFile.h"
#include "core/LogTrim.h"
#include "core/Program.h"
#include "core/TextLinesModel.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
#include "platform/gui/WindowFit.h"

#include <QStyledItemDelegate>

TFormLogview *FormLogview = nullptr;

namespace {
// Every line is one text line high; the first line's width stands for all (the view's uniform
// sizes), so it is the widest a line of the longest length can be.
class LineDelegate : public QStyledItemDelegate
{
public:
    LineDelegate(const TextLinesModel &lines, QObject *parent) : QStyledItemDelegate(parent), m_lines(lines) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize one = QStyledItemDelegate::sizeHint(option, index);
        const qsizetype longest = m_lines.lines().longest();
        const int wide = option.fontMetrics.horizontalAdvance(QChar(0x3042));
        const qint64 width = qint64(wide) * longest + one.height();
        return QSize(int(qMin<qint64>(width, QWIDGETSIZE_MAX)), one.height());
    }

private:
    const TextLinesModel &m_lines;
};
} // namespace

TFormLogview::TFormLogview(Program &program, QWidget *parent)
    : QDialog(parent), ui(new Ui_TFormLogview), m_program(program), m_lines(new TextLinesModel(this))
{
    FormLogview = this;
    ui->setupUi(this);
    fitToContent(this);
    ui->Memo1->setModel(m_lines);
    ui->Memo1->setItemDelegate(new LineDelegate(*m_lines, ui->Memo1));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModalResult(ui->Btn_Exit, this, ModalResult::Ok);
    setModalResult(ui->Btn_Clear, this, ModalResult::ClearLog);
    connect(ui->Btn_Del, &QPushButton::clicked, this, guarded(this, &TFormLogview::Btn_DelClick));
}

TFormLogview::~TFormLogview()
{
    if (FormLogview == this)
        FormLogview = nullptr;
}

int TFormLogview::ShowModal()
{
    return showModal(this);
}

void TFormLogview::showLines(TextLines lines)
{
    m_lines->setLines(std::move(lines));
    ui->Memo1->scrollToTop();
}

void TFormLogview::Btn_DelClick()
{
    const BusyCursor busy;
    LogFile &log = m_program.logFile();
    log.rewrite(keepLinesOfDay(log.readLines(), appPlatform().clock->localNow().date()));
    showLines(log.readLines());
}
